#include "ui/UiResources.h"

#include <QLocale>
#include <QtGlobal>

#include <clocale>

// Resources live in a static library; the linker drops their initialiser
// unless something references it, so the program calls this once at start.
void tavroInitResources() { Q_INIT_RESOURCE(resources); }

void tavroPrepareApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    tavroInitResources();
}
