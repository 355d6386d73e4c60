#include "ui/UiResources.h"

#include <QtGlobal>

// Resources live in a static library; the linker drops their initialiser
// unless something references it, so the program calls this once at start.
void tavroInitResources() { Q_INIT_RESOURCE(resources); }
