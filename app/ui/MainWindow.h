#pragma once

#include <QMainWindow>

class QTabWidget;

namespace orx::ui {

// The main window: one tab control with the seven input pages.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    QTabWidget* pages_;
};

} // namespace orx::ui
