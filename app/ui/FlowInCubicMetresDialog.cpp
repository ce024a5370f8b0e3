#include "app/ui/FlowInCubicMetresDialog.h"

#include "app/pages/ControlNames.h"
#include "app/pages/TerminalRowRules.h"
#include "app/ui/Layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orx::ui {

namespace fd = pages::flowdialog;

FlowInCubicMetresDialog::FlowInCubicMetresDialog(model::DesignState& state,
                                                 model::Prompter& prompter,
                                                 model::NumberFormat format, QWidget* parent)
    : QDialog(parent)
    , state_(state)
    , prompter_(prompter)
    , format_(format)
    , view_(this)
    , rules_(state, prompter, this) {
    setObjectName(QString::fromUtf8(fd::kWindow.data(), fd::kWindow.size()));
    setWindowTitle(QStringLiteral("Air flow rate in m3/h"));

    auto* label =
        new QLabel(QStringLiteral("Required supply air flow rate in space   [m3/h]"), this);
    auto* box = new QLineEdit(this);
    box->setObjectName(objectNameOf(fd::kFlowBox));
    box->setAlignment(Qt::AlignRight);
    label->setBuddy(box);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(objectNameOf(fd::kOkButton));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(objectNameOf(fd::kCancelButton));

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
        pages::PageContext context{state_, view_, prompter_, format_};
        if (pages::acceptFlowInCubicMetres(context)) {
            accept();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace orx::ui
