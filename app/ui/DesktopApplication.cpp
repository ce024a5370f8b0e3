#include "app/ui/DesktopApplication.h"

#include "app/ui/MainWindow.h"
#include "app/ui/SplashWindow.h"
#include "forms/ui/QtPrompter.h"
#include "model/DesignState.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <exception>
#include <iostream>

namespace orx::app::ui {

using forms::ui::kProgramCaption;
using forms::ui::QtPrompter;

std::optional<DesktopOptions> parseDesktopArguments(const QStringList& arguments, QString& error) {
    DesktopOptions options;
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("--no-splash")) {
            options.splash = false;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else if (options.project) {
            error = QStringLiteral("only one project can be opened, not also %1").arg(argument);
            return std::nullopt;
        } else {
            options.project = argument;
        }
    }
    return options;
}

model::NumberFormat numberFormatFor(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80) {
        return model::NumberFormat(point.at(0).toLatin1());
    }
    return model::NumberFormat('.');
}

int runDesktop(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kProgramCaption));
    // The desktop entry orx.desktop names the program and its icon to the
    // window manager; the icon of the installed theme wins over the one
    // built in.
    QGuiApplication::setDesktopFileName(QStringLiteral("orx"));
    QIcon icon;
    for (const char* size : {"32", "64", "256"}) {
        icon.addFile(QStringLiteral(":/orx/icons/orx-%1.png").arg(QLatin1String(size)));
    }
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("orx"), icon));

    QString error;
    const auto options = parseDesktopArguments(QApplication::arguments().mid(1), error);
    if (!options) {
        std::cerr << "orx: " << error.toStdString() << "\n"
                  << "usage: orx [--no-splash] [FILE.orx], or orx --help\n";
        return 2;
    }

    try {
        model::DesignState state;
        QtPrompter prompter;
        std::optional<SplashWindow> splash;
        if (options->splash) {
            splash.emplace();
            splash->show();
            splash->repaint();
        }
        MainWindow window(state, prompter, numberFormatFor(QLocale::system()));
        prompter.setOwner(&window);
        if (options->project) {
            window.openProjectAtStart(*options->project);
        }
        StartupSequence startup(splash ? &*splash : nullptr, &window,
                                options->splash ? StartupSequence::kSplashTime
                                                : std::chrono::milliseconds(0));
        startup.start();
        return QApplication::exec();
    } catch (const std::exception& failure) {
        QMessageBox::critical(nullptr, QString::fromUtf8(kProgramCaption),
                              QString::fromStdString(failure.what()));
        return 1;
    }
}

} // namespace orx::app::ui
