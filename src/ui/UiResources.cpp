#include "ui/UiResources.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

#include <clocale>

// Resources live in a static library; the linker drops their initialiser
// unless something references it, so the program calls this once at start.
void tavroInitResources() { Q_INIT_RESOURCE(resources); }

void tavroPrepareCore() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCoreApplication::setApplicationName(QStringLiteral("tavro12"));

    // Every text of the program is Portuguese; Qt's dialogs speak the same,
    // on any machine. Without the translations installed they stay English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_pt_BR"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

void tavroPrepareApplication() {
    tavroPrepareCore();
    tavroInitResources();
    // No application display name: Qt would append it to every window
    // title that does not already end with it, and the main window's title
    // names the program itself, then the file.
    // The desktop matches the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavro12"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/tavro12.svg")));
}
