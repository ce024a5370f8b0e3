#pragma once

#include <QApplication>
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

} // namespace orx::testing::ui
