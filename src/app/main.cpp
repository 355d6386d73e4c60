// Program entry: splash, number format, main window, message loop. A project
// file named on the command line opens once the window is up.

#include "ui/UMain.h"
#include "ui/USplash.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QThread>

#include <exception>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("tavro12");
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));

    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(tavro::ui::TfrmMain::kCaption);
    opcoes.addHelpOption();
    opcoes.addVersionOption();
    opcoes.addPositionalArgument("projeto", "Arquivo .tvp a abrir.", "[projeto.tvp]");
    opcoes.process(app);
    const QStringList arquivos = opcoes.positionalArguments();

    auto splash = std::make_unique<tavro::ui::TSplashScreen>();
    splash->show();
    splash->raise();

    std::unique_ptr<tavro::ui::TfrmMain> window;
    try {
        tavroPrepareApplication();
        splash->repaint();
        QCoreApplication::processEvents();
        QThread::msleep(200);
        QGuiApplication::setApplicationDisplayName(tavro::ui::TfrmMain::kCaption);
        window = std::make_unique<tavro::ui::TfrmMain>();
        window->show();
        splash->hide();
    } catch (const std::exception& e) {
        splash.reset();
        QMessageBox::critical(nullptr, tavro::ui::TfrmMain::kCaption, e.what());
        return 1;
    } catch (...) {
        splash.reset();
        QMessageBox::critical(nullptr, tavro::ui::TfrmMain::kCaption, "Erro desconhecido");
        return 1;
    }
    splash.reset();
    // A file that cannot be opened says so over the window, which starts
    // with the default design.
    if (!arquivos.isEmpty()) window->AbreArquivo(arquivos.first());
    return QApplication::exec();
}
