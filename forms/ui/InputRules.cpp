#include "forms/ui/InputRules.h"

#include "forms/ChangeTracking.h"
#include "forms/ui/WidgetFormView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <exception>

namespace orx::forms::ui {

InputRules::InputRules(model::DesignState& state, model::Prompter& prompter, QObject* parent)
    : QObject(parent)
    , state_(state)
    , prompter_(prompter) {}

void InputRules::onLeave(QWidget* box, Rule rule) {
    leaveRules_.insert(box, std::move(rule));
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, [this, box] { leaveRules_.remove(box); });
}

void InputRules::onClick(QAbstractButton* button, Action action, Tracking tracking) {
    connect(button, &QAbstractButton::clicked, this, [this, tracking, action = std::move(action)] {
        if (stopped_ || !settle()) {
            return;
        }
        const Rule asRule = [&action] {
            action();
            return true;
        };
        if (tracking == Tracking::edit) {
            runTracked(asRule);
        } else {
            runGuarded(asRule);
        }
    });
}

namespace {

// After its rule accepted the text, the box counts as filled again.
void settled(QObject* control) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setModified(false);
    }
}

} // namespace

bool InputRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !stopped_ && depth_ == 0) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            // A text box counts as left only when the user edited it since
            // the program last filled it: a page shown again writes its
            // boxes' values rounded for display, and Qt gives the focus back
            // to the box last used there, so leaving that box untouched must
            // not store the rounded text.
            leaveRules_.contains(watched) && WidgetFormView::editedByUser(watched)) {
            if (leftBox_ && leftBox_ != watched) {
                // Two boxes left before the queue ran: the earlier one first.
                settle();
            }
            leftBox_ = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, &InputRules::runQueuedRule);
        }
    }
    return QObject::eventFilter(watched, event);
}

void InputRules::runQueuedRule() {
    settle();
}

bool InputRules::settle() {
    if (!leftBox_ || stopped_) {
        leftBox_ = nullptr;
        return true;
    }
    QWidget* box = leftBox_;
    leftBox_ = nullptr;
    return runLeaveRule(box);
}

bool InputRules::runLeaveRule(QWidget* box) {
    const auto rule = leaveRules_.find(box);
    if (rule == leaveRules_.end()) {
        return true;
    }
    const Rule toRun = rule.value();
    const QPointer<QWidget> left(box);
    // A refused box stays edited, so leaving it again without a change runs
    // its rule again.
    const bool accepted = runTracked(toRun);
    if (accepted && left) {
        settled(left);
    }
    return accepted;
}

bool InputRules::commitFocusedBox() {
    if (!settle()) {
        return false;
    }
    QWidget* focused = QApplication::focusWidget();
    if (stopped_ || !leaveRules_.contains(focused) || !WidgetFormView::editedByUser(focused)) {
        return true;
    }
    return runLeaveRule(focused);
}

bool InputRules::run(const Rule& rule) {
    if (stopped_ || !settle()) {
        return false;
    }
    return runTracked(rule);
}

bool InputRules::showPage(const Action& show) {
    if (stopped_ || !settle()) {
        return false;
    }
    // Showing a page refills its boxes from the design state; it is not an
    // edit of the user's and does not mark the project.
    runGuarded([&show] {
        show();
        return true;
    });
    return true;
}

bool InputRules::runGuarded(const Rule& rule) {
    bool accepted = false;
    ++depth_;
    try {
        accepted = rule();
    } catch (const std::exception& failure) {
        prompter_.error(failure.what());
    }
    --depth_;
    return accepted;
}

bool InputRules::runTracked(const Rule& rule) {
    const forms::ProjectSnapshot before(state_);
    const bool accepted = runGuarded(rule);
    before.markModifiedIfChanged(state_);
    return accepted;
}

} // namespace orx::forms::ui
