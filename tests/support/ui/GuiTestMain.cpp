#include <QApplication>
#include <gtest/gtest.h>

// The main of a GUI test program: one application object for all its tests,
// offscreen unless told otherwise, so that listing and running the tests
// needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
