#include "ui/UiResources.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavroInitResources();
    return 0;
}
