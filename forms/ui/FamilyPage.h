#pragma once

#include "forms/ui/TerminalFamilyPage.h"

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace orx::forms::ui {

// The base of a family's page part: it keeps the main window's rules and
// context that the family's controls run with, and builds the controls that
// every family's page has in the same way.
class FamilyPage : public TerminalFamilyPage, public QObject {
protected:
    explicit FamilyPage(TerminalPageSetup& setup);

    // The rule of a box, run with the main window's context.
    using BoxRule = bool (*)(PageContext&);

    // A number box of a page and the rule that runs when the user leaves it.
    struct RuledBox {
        const char* label;
        model::FieldId box;
        BoxRule rule;
    };

    // Runs rule whenever the user leaves box.
    void onLeave(QLineEdit* box, BoxRule rule);

    // Appends a number row to grid for each box, in the order given.
    void addRuledRows(QGridLayout* grid, std::initializer_list<RuledBox> boxes, QWidget* parent);

    // Runs choose with the index the user picked from list, as a tracked
    // action of the user.
    void onActivated(QComboBox* list, std::function<void(int)> choose);

    // A group box named group with an option button for each caption of
    // texts, named by the field of the same place in fields, laid out in
    // direction; clicking the i-th button runs choose(i).
    QGroupBox* optionGroup(const QString& title, model::FieldId group,
                           std::span<const std::string_view> texts,
                           std::span<const model::FieldId> fields, std::function<void(int)> choose,
                           QWidget* parent, Qt::Orientation direction = Qt::Horizontal);

    // Opens a placement view over the main window.
    using ShowView = void (*)(const model::DesignState&, const model::NumberFormat&, QWidget*);

    // A button named field that opens show's view, when mayShow (which tells
    // the user what is missing) allows it.
    QPushButton* placementButton(const QString& text, model::FieldId field, BoxRule mayShow,
                                 ShowView show, QWidget* parent);

    // The selection area of a page: grid in a group box titled title at the
    // top of area; the column layout of area is returned for what follows.
    static QVBoxLayout* groupedSelection(QWidget* area, const QString& title, QGridLayout* grid);

    // A label named field for the pictures of the page, at least width x
    // height (sizes on a 120-dpi screen), that keeps a picture in its middle.
    static QLabel* pictureLabel(model::FieldId field, int width, int height, QWidget* parent);

    // A horizontal slider named field, ticks below it every tickInterval,
    // whose moves by the user run move; moves the program makes within
    // placeSliders run nothing.
    QSlider* ruledSlider(model::FieldId field, int tickInterval, void (*move)(PageContext&, int),
                         QWidget* parent);

    // Runs place, which sets the page's sliders from the design state,
    // without running the sliders' rules.
    void placeSliders(const std::function<void()>& place);

    InputRules& rules_;
    PageContext context_;
    QWidget* mainWindow_;

private:
    bool placingSliders_ = false;
};

} // namespace orx::forms::ui
