#pragma once

#include "model/FormView.h"

#include <QString>
#include <span>
#include <string_view>
#include <vector>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orx::forms::ui {

// Helpers that give every page of the program the same look: labels left,
// number boxes of one width right-aligned beside them, buttons of one width.

QString objectNameOf(std::string_view name);
QString objectNameOf(model::FieldId field);

// A size given for a 120-dpi screen, on the screen of widget.
int scaledToScreen(const QWidget* widget, int pixelsAt120Dpi);

// Places a window in the middle of the free area of its screen, as every
// window of the program opens.
void centreOnScreen(QWidget* window);

// Appends "label  [box]" as a row of grid; the box is named field.
QLineEdit* addNumberRow(QGridLayout* grid, const QString& label, model::FieldId field,
                        QWidget* parent);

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
