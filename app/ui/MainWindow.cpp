#include "app/ui/MainWindow.h"

#include "model/ProductIdentity.h"

#include <QTabWidget>

namespace orx::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), pages_(new QTabWidget(this)) {
    setObjectName("TForm7");
    setWindowTitle(QString::fromUtf8(model::kProgramTitle));
    const char* captions[] = {"Project Data",   "Space Definition", "Grilles", "Diffusers",
                              "Variable Diffusers", "Slot Diffusers", "Nozzles"};
    int index = 0;
    for (const char* caption : captions) {
        auto* page = new QWidget(pages_);
        page->setObjectName(QString("TabSheet%1").arg(index++));
        pages_->addTab(page, QString::fromUtf8(caption));
    }
    setCentralWidget(pages_);
    resize(1018, 737);
}

} // namespace orx::ui
