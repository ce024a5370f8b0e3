#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QSettings>
#include <gtest/gtest.h>

// The main of a GUI test program: one application object for all its tests,
// offscreen unless told otherwise, so that listing and running the tests
// needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The desktop remembers its last folder and recent projects in the
    // user's settings; the tests keep theirs in a folder of this run.
    const orx::testing::TempFolder settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings.path().string()));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
