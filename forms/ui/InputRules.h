#pragma once

#include "model/DesignState.h"
#include "model/Prompter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace orx::forms::ui {

// Runs the rule of each input box when the user leaves it, and the action of
// each button, the same way in every window of the program.
//
// Leaving a box queues its rule instead of running it inside the focus
// change, because the rule may open a message box, which takes the focus
// itself: focus changes while a rule or action runs, and those caused by
// another window becoming active or a popup opening, do not count as leaving.
// A text box counts as left only when the user edited it since the program
// last filled it, so a box refilled by a page shown again is never stored
// back from its rounded display; a refused box counts as edited until its
// rule accepts it. A button clicked after typing runs the left box's rule
// first, exactly once, and is ignored when that rule refused the box (the
// focus is back in it). Every rule and action is tracked: when it changes what Save Project
// would write, the project is marked modified. An exception escaping a rule
// is shown in the error box.
class InputRules : public QObject {
    Q_OBJECT
public:
    // A box's rule: false when it refused the box with a message.
    using Rule = std::function<bool()>;
    using Action = std::function<void()>;

    InputRules(model::DesignState& state, model::Prompter& prompter, QObject* parent = nullptr);

    // Runs rule whenever the user leaves box.
    void onLeave(QWidget* box, Rule rule);
    // Whether an action is the user's edit, which marks the project modified
    // when it changes it, or a project command (New, Open, Save), which sets
    // the mark itself.
    enum class Tracking { edit, projectCommand };

    // Runs action when button is clicked, after the rule of a box just left.
    void onClick(QAbstractButton* button, Action action, Tracking tracking = Tracking::edit);

    // Runs a user's action that is not a click or a leave (a list or an
    // option changed), tracked and guarded like the others.
    bool run(const Rule& rule);
    // Runs what shows a page: the queued rule of a left box first; false,
    // without running show, when that rule refused its box.
    bool showPage(const Action& show);

    // Runs the rule of a left box whose rule is still queued; false when it
    // refused the box.
    bool settle();
    // Settles, then runs the rule of the box that has the focus as if it were
    // left (the window is about to close); false when a rule refused.
    bool commitFocusedBox();

    // No rule runs any more (the window is closing for good).
    void stop() { stopped_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool runTracked(const Rule& rule);
    bool runLeaveRule(QWidget* box);
    bool runGuarded(const Rule& rule);
    void runQueuedRule();

    model::DesignState& state_;
    model::Prompter& prompter_;
    QHash<QObject*, Rule> leaveRules_;
    QPointer<QWidget> leftBox_;
    int depth_ = 0;
    bool stopped_ = false;
};

} // namespace orx::forms::ui
