#pragma once

#include "forms/ui/InputRules.h"
#include "forms/ui/WidgetFormView.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"

#include <QDialog>

namespace orx::app::ui {

// "Air flow rate in m3/h": the flow in the space typed in m3/h.
// OK stores it in l/s and closes; Cancel closes without a change.
class FlowInCubicMetresDialog : public QDialog {
    Q_OBJECT
public:
    FlowInCubicMetresDialog(model::DesignState& state, model::Prompter& prompter,
                            model::NumberFormat format, QWidget* parent = nullptr);

private:
    model::DesignState& state_;
    model::Prompter& prompter_;
    model::NumberFormat format_;
    forms::ui::WidgetFormView view_;
    forms::ui::InputRules rules_;
};

} // namespace orx::app::ui
