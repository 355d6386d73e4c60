// Program entry. With a report or a picture asked for on the command line the
// program writes it without a window and ends; otherwise splash, main window
// and message loop, with the project named on the command line opened once
// the window is up.

#include "ui/LinhaDeComando.h"
#include "ui/OpcoesDaPrevisao.h"
#include "ui/OtimizaNaLinhaDeComando.h"
#include "ui/SemJanela.h"
#include "ui/TfrmMain.h"
#include "ui/USplash.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

using tavro::ui::LinhaDeComando;

void Escreve(std::FILE* saida, const QString& texto) {
    std::fputs(texto.toLocal8Bit().constData(), saida);
    std::fflush(saida);
}

int AbreJanela(const LinhaDeComando& pedido) {
    auto splash = std::make_unique<tavro::ui::TSplashScreen>();
    splash->show();
    splash->raise();

    std::unique_ptr<tavro::ui::TfrmMain> window;
    try {
        splash->repaint();
        QCoreApplication::processEvents();
        QThread::msleep(200);
        window = std::make_unique<tavro::ui::TfrmMain>();
        window->MostraNaTela();
        splash->hide();
    } catch (const std::exception& e) {
        splash.reset();
        QMessageBox::critical(nullptr, tavro::ui::TfrmMain::kCaption, e.what());
        return tavro::ui::kSaidaFalha;
    } catch (...) {
        splash.reset();
        QMessageBox::critical(nullptr, tavro::ui::TfrmMain::kCaption, "Erro desconhecido");
        return tavro::ui::kSaidaFalha;
    }
    splash.reset();
    // A file that cannot be opened says so over the window, which starts
    // with the default design.
    if (!pedido.projeto.isEmpty()) window->AbreArquivo(pedido.projeto);
    return QApplication::exec();
}

// Runs that write a file and end keep standard error for their one line of
// failure: Qt's notes about the environment (no runtime folder, no session
// bus ...) are left out; its real errors still come through.
QtMessageHandler tratadorDoQt = nullptr;

void SoErrosDoQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo != QtCriticalMsg && tipo != QtFatalMsg) return;
    if (tratadorDoQt)
        tratadorDoQt(tipo, contexto, texto);
    else
        Escreve(stderr, qFormatLogMessage(tipo, contexto, texto) + QLatin1Char('\n'));
}

const char* const kSemTela = "use --pdf/--png/--previsao ou xvfb-run";

// The window needs a display. Without one Qt prints its own English lines and
// aborts; the user gets one line in his language and a plain failure status.
// A platform chosen by the user (QT_QPA_PLATFORM, -platform) is his to know.
QString SemTela(const QStringList& argumentos) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};
    for (const QString& a : argumentos)
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform") ||
            a.startsWith(QLatin1String("-platform=")) || a.startsWith(QLatin1String("--platform=")))
            return {};
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString::fromUtf8("sem tela: nenhuma tela gráfica para a janela (DISPLAY e "
                                 "WAYLAND_DISPLAY vazias); ") +
               QLatin1String(kSemTela);
#else
    Q_UNUSED(argumentos);
#endif
    return {};
}

// While the window's application object starts: a display that is named but
// cannot be reached ends the run the same way, instead of Qt's abort.
void SemTelaAoIniciar(QtMsgType tipo, const QMessageLogContext&, const QString&) {
    if (tipo != QtFatalMsg) return;
    const QString onde =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
            ? QString::fromUtf8("tela \"%1\"").arg(QString::fromLocal8Bit(qgetenv("DISPLAY")))
            : QString::fromUtf8("plataforma \"%1\"")
                  .arg(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")));
    Escreve(stderr, QString::fromUtf8("tavro12: sem tela: a janela não pôde ser aberta na %1; %2\n")
                        .arg(onde, QLatin1String(kSemTela)));
    std::_Exit(tavro::ui::kSaidaFalha);
}

} // namespace

int main(int argc, char** argv) {
    QStringList brutos;
    for (int i = 0; i < argc; ++i)
        brutos << QString::fromLocal8Bit(argv[i]);

    // The arguments are read before anything needs a window system, without
    // the options the window's application object would take for itself: a
    // mistake, the help and the version need no display, and a run that
    // writes a file and ends is set up without one. A plain application
    // object lends the reading its Portuguese texts and goes again.
    LinhaDeComando pedido;
    {
        int soONome = 1;
        QCoreApplication leitura(soONome, argv);
        QCoreApplication::setApplicationName("tavro12");
        QCoreApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));
        pedido = tavro::ui::InterpretaLinhaDeComando(tavro::ui::SemOpcoesDoQt(brutos));
    }
    switch (pedido.acao) {
    case LinhaDeComando::Acao::Ajuda:
    case LinhaDeComando::Acao::Versao:
        Escreve(stdout, pedido.texto);
        return tavro::ui::kSaidaOk;
    case LinhaDeComando::Acao::Erro:
        Escreve(stderr, QStringLiteral("tavro12: ") + pedido.texto + QLatin1Char('\n'));
        return tavro::ui::kSaidaUsoIncorreto;
    case LinhaDeComando::Acao::Pdf:
    case LinhaDeComando::Acao::Png:
    case LinhaDeComando::Acao::Otimiza:
    case LinhaDeComando::Acao::Automatico:
    case LinhaDeComando::Acao::Previsao:
    case LinhaDeComando::Acao::Janela:
        break;
    }

    // A run that writes a file and ends needs no display: it goes on the
    // offscreen platform, unless the user chose a platform himself.
    const bool semJanela = pedido.acao != LinhaDeComando::Acao::Janela;
    if (semJanela && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (semJanela) tratadorDoQt = qInstallMessageHandler(SoErrosDoQt);

    // The runs that need no picture go on the form without a window: no
    // display, no widgets, no platform plugin.
    if (pedido.acao == LinhaDeComando::Acao::Otimiza ||
        pedido.acao == LinhaDeComando::Acao::Automatico) {
        QCoreApplication nucleo(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));
        tavroPrepareCore();
        QString linha;
        const tavro::ui::ResultadoSemJanela r =
            tavro::ui::ExecutaOtimizacaoSemJanela(pedido, linha);
        if (r.status != tavro::ui::kSaidaOk)
            Escreve(stderr, QStringLiteral("tavro12: ") + r.erro + QLatin1Char('\n'));
        else
            Escreve(stdout, linha);
        return r.status;
    }
    if (pedido.acao == LinhaDeComando::Acao::Previsao) {
        QCoreApplication nucleo(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));
        tavroPrepareCore();
        const tavro::ui::ResultadoDaPrevisao r = tavro::ui::ExecutaPrevisao(pedido);
        if (r.status != tavro::ui::kSaidaOk) {
            Escreve(stderr, QStringLiteral("tavro12: ") + r.erro + QLatin1Char('\n'));
            return r.status;
        }
        // Bytes as made: a decimal point and plain ASCII whatever the locale.
        std::fwrite(r.csv.constData(), 1, static_cast<std::size_t>(r.csv.size()), stdout);
        std::fflush(stdout);
        return tavro::ui::kSaidaOk;
    }
    // A report or a picture: fonts to measure and paint with, no widgets.
    if (semJanela) {
        QGuiApplication pintura(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));
        tavroPrepareCore();
        tavroInitResources();
        const tavro::ui::ResultadoSemJanela r = tavro::ui::ExecutaSemJanela(pedido);
        if (r.status != tavro::ui::kSaidaOk)
            Escreve(stderr, QStringLiteral("tavro12: ") + r.erro + QLatin1Char('\n'));
        return r.status;
    }
    if (const QString semTela = SemTela(brutos); !semTela.isEmpty()) {
        Escreve(stderr, QStringLiteral("tavro12: ") + semTela + QLatin1Char('\n'));
        return tavro::ui::kSaidaFalha;
    }
    const QtMessageHandler anterior = qInstallMessageHandler(SemTelaAoIniciar);
    QApplication app(argc, argv);
    qInstallMessageHandler(anterior);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRO_VERSION));
    tavroPrepareApplication();
    return AbreJanela(pedido);
}
