#include "app/ui/DesktopApplication.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SplashWindow.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orx::app::ui {
namespace {

using namespace std::chrono_literals;

TEST(Splash, StaysUpFiveSecondsByTheClock) {
    auto now = std::chrono::steady_clock::time_point{};
    SplashWindow splash;
    QWidget mainWindow;
    StartupSequence startup(&splash, &mainWindow, StartupSequence::kSplashTime,
                            [&now] { return now; });
    startup.start();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), QSize(705, 482));
    EXPECT_EQ(splash.objectName(), "TSplashForm");

    now += 4999ms;
    startup.checkElapsed();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(mainWindow.isVisible());

    now += 1ms;
    startup.checkElapsed();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(startup.isFinished());
}

TEST(Splash, TheTimerEndsItWhileTheEventLoopRuns) {
    SplashWindow splash;
    QWidget mainWindow;
    StartupSequence startup(&splash, &mainWindow, 30ms);
    QSignalSpy finished(&startup, &StartupSequence::finished);
    startup.start();
    EXPECT_FALSE(mainWindow.isVisible());
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(splash.isVisible());
}

TEST(Logo, TheLargerBitmapFromHundredTwentyDpi) {
    EXPECT_EQ(MainWindow::logoFor(96).file, "halvik 135x59.bmp");
    EXPECT_EQ(MainWindow::logoFor(119).file, "halvik 135x59.bmp");
    EXPECT_EQ(MainWindow::logoFor(120).file, "halvik 166x72.bmp");
    EXPECT_EQ(MainWindow::logoFor(144).size, QSize(166, 72));
}

TEST(NumberFormat, TheSystemLocaleGivesTheSeparator) {
    EXPECT_EQ(numberFormatFor(QLocale(QLocale::German, QLocale::Germany)).decimalSeparator(), ',');
    EXPECT_EQ(numberFormatFor(QLocale(QLocale::English, QLocale::UnitedStates)).decimalSeparator(),
              '.');
}

TEST(DesktopArguments, ANoSplashFlagAndOneProject) {
    QString error;
    const auto plain = parseDesktopArguments({}, error);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->splash);
    EXPECT_FALSE(plain->project);

    const auto both = parseDesktopArguments({"office.orx", "--no-splash"}, error);
    ASSERT_TRUE(both);
    EXPECT_FALSE(both->splash);
    EXPECT_EQ(both->project, "office.orx");

    EXPECT_FALSE(parseDesktopArguments({"--splash-time=1"}, error));
    EXPECT_TRUE(error.contains("--splash-time=1"));
    EXPECT_FALSE(parseDesktopArguments({"a.orx", "b.orx"}, error));
}

} // namespace
} // namespace orx::app::ui
