#include "app/ui/DesktopApplication.h"

#include "app/ui/MainWindow.h"

#include <QApplication>

namespace orx::ui {

int runDesktop(int argc, char** argv) {
    QApplication application(argc, argv);
    MainWindow window;
    window.show();
    return QApplication::exec();
}

} // namespace orx::ui
