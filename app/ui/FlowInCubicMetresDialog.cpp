#include "app/ui/FlowInCubicMetresDialog.h"

#include "app/pages/MainWindowControls.h"
#include "app/pages/TerminalRowRules.h"
#include "forms/ui/Layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orx::app::ui {

using pages::kFlowDialogBox;
using pages::kFlowDialogCancelButton;
using pages::kFlowDialogName;
using pages::kFlowDialogOkButton;

using forms::ui::objectNameOf;
using forms::ui::scaledToScreen;

FlowInCubicMetresDialog::FlowInCubicMetresDialog(model::DesignState& state,
                                                 model::Prompter& prompter,
                                                 model::NumberFormat format, QWidget* parent)
    : QDialog(parent)
    , state_(state)
    , prompter_(prompter)
    , format_(format)
    , view_(this)
    , rules_(state, prompter, this) {
    setObjectName(QString::fromUtf8(kFlowDialogName.data(), kFlowDialogName.size()));
    setWindowTitle(QStringLiteral("Air flow rate in m3/h"));

    auto* label =
        new QLabel(QStringLiteral("Required supply air flow rate in space   [m3/h]"), this);
    auto* box = new QLineEdit(this);
    box->setObjectName(objectNameOf(kFlowDialogBox));
    box->setAlignment(Qt::AlignRight);
    label->setBuddy(box);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(objectNameOf(kFlowDialogOkButton));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(objectNameOf(kFlowDialogCancelButton));

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    setMinimumWidth(scaledToScreen(this, 596));
    box->setFocus();

    rules_.onClick(ok, [this] {
        forms::PageContext context{state_, view_, prompter_, format_};
        if (pages::acceptFlowInCubicMetres(context)) {
            accept();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace orx::app::ui
