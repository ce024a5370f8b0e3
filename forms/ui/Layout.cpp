#include "forms/ui/Layout.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace orx::forms::ui {

namespace {
constexpr int kReferenceDpi = 120;
}

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString objectNameOf(std::string_view name) {
    return qtText(name);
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

QLineEdit* addShownRow(QGridLayout* grid, const QString& label, model::FieldId field,
                       QWidget* parent) {
    QLineEdit* box = addNumberRow(grid, label, field, parent);
    setShownOnly(box);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

int addListRow(QGridLayout* grid, const QString& label, QComboBox* list, QWidget* parent,
               int columnSpan) {
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(list, row, 1, 1, columnSpan);
    return row;
}

QPushButton* makeButton(const QString& text, model::FieldId field, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectNameOf(field));
    button->setAutoDefault(false);
    return button;
}

void setShownOnly(QLineEdit* box, bool shownOnly) {
    box->setReadOnly(shownOnly);
    const QPalette normal = QApplication::palette(box);
    QPalette palette = box->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base,
                         normal.color(group, shownOnly ? QPalette::Window : QPalette::Base));
    }
    box->setPalette(palette);
}

std::vector<QWidget*> tabStopsIn(const QWidget* area) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        // A widget that hands its focus to another (a tab widget to its tab
        // bar) is reached through that one.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) {
            stops.push_back(widget);
        }
    }
    return stops;
}

void chainTabOrder(std::span<QWidget* const> widgets) {
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

} // namespace orx::forms::ui
