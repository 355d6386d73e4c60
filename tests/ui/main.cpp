// The ui tests need one application object for the whole run, and settings of
// their own: a window must not start from the air a user of this machine
// last set, nor leave its own behind for him.

#include "ui/UiResources.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configuracao;
    if (!configuracao.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracao.path()));
    QApplication app(argc, argv);
    tavroPrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
