#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace orx::testing::ui {

// Runs action on the modal window once one is open. The click that opens it
// blocks in the modal loop, so the action is queued beforehand; the test goes
// on when the modal loop returns.
inline void whenModalOpens(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start(10);
}

// The object name of the modal window that action opens; the window is
// closed again at once.
inline QString modalOpenedBy(const std::function<void()>& action) {
    QString opened;
    whenModalOpens([&opened](QWidget* modal) {
        opened = modal->objectName();
        modal->close();
    });
    action();
    QApplication::processEvents();
    return opened;
}

} // namespace orx::testing::ui
