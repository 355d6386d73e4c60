// The ui tests need one application object for the whole run.

#include "ui/UiResources.h"

#include <QApplication>
#include <gtest/gtest.h>


int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavroPrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
