#pragma once

#include "model/FormView.h"

#include <QString>
#include <span>
#include <string_view>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orx::forms::ui {

// Helpers that give every page of the program the same look: labels left,
// number boxes of one width right-aligned beside them, buttons of one width.

QString objectNameOf(std::string_view name);
QString objectNameOf(model::FieldId field);

// A text of the program (UTF-8) as Qt shows it.
QString qtText(std::string_view text);

// Gives widget the name of field and returns it, for building named
// controls in one expression.
template <typename Widget> Widget* named(Widget* widget, model::FieldId field) {
    widget->setObjectName(objectNameOf(field));
    return widget;
}

// A size given for a 120-dpi screen, on the screen of widget.
int scaledToScreen(const QWidget* widget, int pixelsAt120Dpi);

// Places a window in the middle of the free area of its screen, as every
// window of the program opens.
void centreOnScreen(QWidget* window);

// Appends "label  [box]" as a row of grid; the box is named field.
QLineEdit* addNumberRow(QGridLayout* grid, const QString& label, model::FieldId field,
                        QWidget* parent);

// Appends "label  [box]" for a box that only shows a value that follows
// from the other boxes: shown-only and passed over by the Tab key.
QLineEdit* addShownRow(QGridLayout* grid, const QString& label, model::FieldId field,
                       QWidget* parent);

// Appends "label  [list]" as a row of grid, the list over columnSpan
// columns; returns the row.
int addListRow(QGridLayout* grid, const QString& label, QComboBox* list, QWidget* parent,
               int columnSpan = 1);

// The width of a number box: room for a value like "-12345.678".
int numberBoxWidth(const QWidget* widget);

QPushButton* makeButton(const QString& text, model::FieldId field, QWidget* parent);

// A box that only shows a value (a result, or what follows from other
// boxes) is read-only and says so: the window's colour behind its text, as
// on every page of the program. false gives the box back to the user.
void setShownOnly(QLineEdit* box, bool shownOnly = true);

// The widgets of area that the Tab key stops at, in the order they were
// built, which is the order the page is read in.
std::vector<QWidget*> tabStopsIn(const QWidget* area);

// The Tab key goes through widgets in the given order.
void chainTabOrder(std::span<QWidget* const> widgets);

} // namespace orx::forms::ui
