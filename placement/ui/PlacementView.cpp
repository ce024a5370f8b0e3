#include "placement/ui/PlacementView.h"

#include "forms/ui/QtPrompter.h"
#include "results/ui/DrawingPainter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace orx::placement::ui {

using results::ui::renderDrawing;

namespace {

constexpr int kClientWidth = 1018;
constexpr int kClientHeight = 737;
constexpr int kPanelHeight = 36;

} // namespace

PlacementView::PlacementView(const QString& objectName, const results::Drawing& drawing,
                             const QString& title, const std::vector<std::string>& values,
                             QWidget* owner)
    : QDialog(owner) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Placement"));
    setFixedSize(kClientWidth, kClientHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFixedSize(kImageWidth, kImageHeight);
    const qreal ratio = devicePixelRatioF();
    QImage picture =
        renderDrawing(drawing, QSize(qRound(kImageWidth * ratio), qRound(kImageHeight * ratio)));
    picture.setDevicePixelRatio(ratio);
    image->setPixmap(QPixmap::fromImage(picture));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFixedHeight(kPanelHeight);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 0, 4, 0);
    row->setSpacing(18);
    int labelNumber = 1;
    if (!title.isEmpty()) {
        auto* caption = new QLabel(title, panel);
        caption->setObjectName(QStringLiteral("Label%1").arg(labelNumber++));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        row->addWidget(caption);
    }
    for (const std::string& value : values) {
        auto* label = new QLabel(QString::fromStdString(value), panel);
        label->setObjectName(QStringLiteral("Label%1").arg(labelNumber++));
        row->addWidget(label);
    }
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), panel);
    close->setObjectName(QStringLiteral("Button1"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    layout->addWidget(image);
    layout->addWidget(panel);
}

void showPlacementView(PlacementViewFactory create, const model::DesignState& state,
                       const model::NumberFormat& format, QWidget* owner) {
    const std::unique_ptr<PlacementView> view(create(state, format, owner));
    if (!view) {
        forms::ui::QtPrompter(owner).information("Inconsistency in placement !", "Information");
        return;
    }
    view->exec();
}

} // namespace orx::placement::ui
