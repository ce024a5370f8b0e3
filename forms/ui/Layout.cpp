#include "forms/ui/Layout.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orx::forms::ui {

namespace {
constexpr int kReferenceDpi = 120;
}

QString objectNameOf(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString objectNameOf(model::FieldId field) {
    return objectNameOf(field.name);
}

int scaledToScreen(const QWidget* widget, int pixelsAt120Dpi) {
    return pixelsAt120Dpi * widget->logicalDpiY() / kReferenceDpi;
}

int numberBoxWidth(const QWidget* widget) {
    return widget->fontMetrics().horizontalAdvance(QStringLiteral("-12345.6789")) +
           widget->fontMetrics().averageCharWidth() * 2;
}

QLineEdit* addNumberRow(QGridLayout* grid, const QString& label, model::FieldId field,
                        QWidget* parent) {
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    auto* caption = new QLabel(label, parent);
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectNameOf(field));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(numberBoxWidth(box));
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QPushButton* makeButton(const QString& text, model::FieldId field, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectNameOf(field));
    button->setAutoDefault(false);
    return button;
}

} // namespace orx::forms::ui
