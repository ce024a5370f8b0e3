#pragma once

#include "model/FormView.h"

#include <QString>
#include <string_view>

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

// Appends "label  [box]" as a row of grid; the box is named field.
QLineEdit* addNumberRow(QGridLayout* grid, const QString& label, model::FieldId field,
                        QWidget* parent);

// The width of a number box: room for a value like "-12345.678".
int numberBoxWidth(const QWidget* widget);

QPushButton* makeButton(const QString& text, model::FieldId field, QWidget* parent);

} // namespace orx::forms::ui
