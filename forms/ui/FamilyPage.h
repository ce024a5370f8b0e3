#pragma once

#include "forms/ui/Layout.h"
#include "forms/ui/TerminalFamilyPage.h"

#include <QComboBox>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QBoxLayout;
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
public:
    // Opens the window the page was set up with.
    void openResults(PageContext& context, QWidget* owner) override;

    // A family's page part, which buildFamilyPage then builds.
    explicit FamilyPage(TerminalPageSetup& setup);

protected:
    // The rule of a box, run with the main window's context.
    using BoxRule = bool (*)(PageContext&);

    // Puts items in list in place of what it held, without its signals.
    template <class Items> static void fillList(QComboBox* list, const Items& items) {
        const QSignalBlocker blocker(list);
        list->clear();
        for (const auto& item : items) {
            list->addItem(qtText(item));
        }
    }

    // A list named field holding items, appended to grid as the row
    // "label  [list]", the list over columnSpan columns.
    template <class Items>
    static QComboBox* listRow(QGridLayout* grid, const QString& label, model::FieldId field,
                              const Items& items, QWidget* parent, int columnSpan = 1) {
        auto* list = named(new QComboBox(parent), field);
        fillList(list, items);
        addListRow(grid, label, list, parent, columnSpan);
        return list;
    }
    // The same for a list that is filled when the page is shown.
    static QComboBox* listRow(QGridLayout* grid, const QString& label, model::FieldId field,
                              QWidget* parent, int columnSpan = 1) {
        return listRow(grid, label, field, std::span<const char* const>(), parent, columnSpan);
    }

    // The rows that choose the model and its size: the list named
    // lists.model, holding the models, and the list named lists.size, which
    // holds the sizes of the model chosen (see showSizes), each over
    // columnSpan columns. A model the user picks refills the sizes before
    // chooseModel runs; chooseSize runs with the size the user picked.
    struct ModelRows {
        const char* modelLabel;
        SizeLists lists;
        std::vector<std::string> (*models)();
        std::vector<std::string> (*sizes)(int model);
    };
    void addModelRows(QGridLayout* grid, const ModelRows& rows,
                      std::function<void(int)> chooseModel, std::function<void(int)> chooseSize,
                      QWidget* area, int columnSpan = 1);

    // Fills the size list with the sizes of model.
    void showSizes(int model);

    // Runs rule whenever the user leaves box.
    void onLeave(QLineEdit* box, BoxRule rule);

    // The ruled boxes of a placement sub-page by their roles, each shown with
    // the caption every page gives that role ("X1   [m]", "on long side -
    // nl", ...); a role the sub-page lacks has no rule.
    struct PlacementBoxes {
        struct Box {
            model::FieldId box = {};
            BoxRule rule = nullptr;
        };
        Box x1 = {};
        Box x2 = {};
        Box x3 = {};
        Box x4 = {};
        Box longCount = {};
        Box broadCount = {};
        Box longSpacing = {};
        Box broadSpacing = {};
        Box height = {};
    };

    // Appends a number row to grid for each box of boxes, in the order of
    // the roles: X1, X2, X3, X4, nl, nb, dl, db, H.
    void addPlacementRows(QGridLayout* grid, const PlacementBoxes& boxes, QWidget* parent);

    // The placement sub-page of a page with one placement view: the rows of
    // boxes, the flow of one terminal shown in flowBox, the button
    // "Placement" named placeButton that runs place (where the page has
    // one) and the button showCaption named showButton that opens the view
    // when mayShow allows it; the sketch above and the note below them,
    // where the page has them.
    struct PlacementSubPage {
        PlacementBoxes boxes;
        model::FieldId flowBox;
        model::FieldId showButton;
        BoxRule mayShow;
        const char* showCaption = "Show Placement";
        model::FieldId placeButton = {};
        void (*place)(PageContext&) = nullptr;
    };
    void buildPlacementPage(QWidget* page, const PlacementSubPage& sub, QWidget* sketch = nullptr,
                            QWidget* note = nullptr);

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

    // A button named field that opens the family's placement view (see
    // TerminalPageSetup::showPlacement) over the main window, when mayShow
    // (which tells the user what is missing) allows it.
    QPushButton* placementButton(const QString& text, model::FieldId field, BoxRule mayShow,
                                 QWidget* parent);
    // The same for a page with a view of each of its arrangements: show opens
    // the button's own.
    QPushButton* placementButton(const QString& text, model::FieldId field, BoxRule mayShow,
                                 TerminalPageSetup::ShowPlacement show, QWidget* parent);

    // The group "Air flow regulation" of a page: the ruled slider named
    // slider (see ruledSlider) and the label named value beside it, after
    // the caption opened where the page has one.
    struct Regulation {
        QSlider* slider;
        QLabel* value;
        QGroupBox* group;
    };
    Regulation regulationGroup(model::FieldId slider, int tickInterval,
                               void (*move)(PageContext&, int), model::FieldId value,
                               const QString& opened, QWidget* page);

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
    // The lists of the model rows, where the page has them.
    QComboBox* modelList_ = nullptr;
    QComboBox* sizeList_ = nullptr;

private:
    std::function<void(PageContext&, QWidget*)> openResults_;
    TerminalPageSetup::ShowPlacement showPlacement_;
    std::vector<std::string> (*sizes_)(int model) = nullptr;
    bool placingSliders_ = false;
};

namespace detail {
template <class Builder> struct BuiltPage;
template <class Page> struct BuiltPage<void (Page::*)(QWidget*)> { using type = Page; };
} // namespace detail

// The page part of a family, of the class whose builder selection is, built
// into setup's areas: the family's selection by selection and each sub-page
// by its builder, in the order of the sub-pages; a page without all of them
// (a family's controls on their own) gets the selection only.
template <auto selection, auto... subPages>
std::unique_ptr<TerminalFamilyPage> buildFamilyPage(TerminalPageSetup& setup) {
    using Page = typename detail::BuiltPage<decltype(selection)>::type;
    auto page = std::make_unique<Page>(setup);
    (page.get()->*selection)(setup.areas.familyArea);
    if (setup.areas.subPages.size() >= sizeof...(subPages)) {
        auto subPage = setup.areas.subPages.begin();
        ((page.get()->*subPages)(*subPage++), ...);
    }
    return page;
}

} // namespace orx::forms::ui
