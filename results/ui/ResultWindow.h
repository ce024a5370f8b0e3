#pragma once

#include "engine/ProductData.h"
#include "forms/PageContext.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"
#include "results/FamilyDescriptor.h"
#include "results/ResultWindowContent.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPrinter;
class QTabWidget;

namespace orx::results::ui {

// The frame of every result window, built from its content: the chart page
// (where the window has one) with the popup menu the content declares, the
// "Results" and "Definitions" pages, "Print" and "Close". Whenever a page is
// shown it is computed afresh from the design state; a failure while
// computing (a database that cannot be read) is reported and leaves that
// page empty. The window only reads the design state; the notice the content
// has for its opening chart is shown once, after the window opened.
class ResultWindow : public QDialog {
    Q_OBJECT
public:
    // showPlacement opens the family's placement view over the window, for
    // the chart menu's placement item.
    using PlacementView = std::function<void(QWidget* window)>;
    ResultWindow(std::unique_ptr<results::ResultWindowContent> content, model::Prompter& prompter,
                 QWidget* owner, PlacementView showPlacement = {});
    ~ResultWindow() override;

    results::ResultWindowContent& content() { return *content_; }
    model::Prompter& prompter() { return prompter_; }

    // A control of the window's own on the chart page, in the row of its
    // buttons, left of them (the slot window's "Angle" track bar).
    void addChartControl(QWidget* control);
    // Draws the chart again, after such a control changed what it shows.
    void redrawChart();

    // Chooses and sets up the printer; false when the user cancels. The print
    // dialog unless replaced (tests print to a PDF file).
    using PrinterChooser = std::function<bool(QPrinter&)>;
    void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

    // The report on the chosen printer; printed to a file, the new file
    // replaces the old one whole or not at all.
    void print();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildChartPage();
    // With verdict, a second label under the text, for the criteria lines.
    QWidget* buildTextPage(QLabel*& label, const QString& labelName, bool withPrint,
                           const QString& printName, const QString& closeName,
                           QLabel** verdict = nullptr);
    void buildChartMenu();
    void pageShown(int index);
    void showChart();
    void showResults();
    void showVerdict(const std::vector<results::CriterionVerdict>& lines);
    void showDefinitions();
    // Runs one computation; reports a failure and returns false.
    bool computed(const std::function<void()>& computation);

    std::unique_ptr<results::ResultWindowContent> content_;
    model::Prompter& prompter_;
    PlacementView showPlacement_;
    bool hasChart_;
    QTabWidget* pages_ = nullptr;
    QLabel* chart_ = nullptr;
    QMenu* chartMenu_ = nullptr;
    QHBoxLayout* chartButtons_ = nullptr;
    int chartControls_ = 0;
    QLabel* resultsText_ = nullptr;
    QLabel* verdict_ = nullptr; // the criteria lines under the Results text
    QLabel* definitionsText_ = nullptr;
    PrinterChooser chooser_;
    bool shown_ = false;
};

// Opens a family's placement view over owner (see placement/ui).
using ShowPlacement = void (*)(const model::DesignState& state, const model::NumberFormat& format,
                               QWidget* owner);

// A family's result window as its page opens it: the content Calculate
// opens for a design (the one its descriptor names), the view the chart
// menu's "Show Placement" opens, if the window has that item, and the
// controls of the family's own it adds to the frame, if any.
struct FamilyWindow {
    results::ResultWindowFactory content;
    ShowPlacement showPlacement = nullptr;
    void (*addControls)(ResultWindow& window) = nullptr;
};

// The family's window for a design; state is read for as long as the window
// lives.
std::unique_ptr<ResultWindow> createResultWindow(const FamilyWindow& family,
                                                 const model::DesignState& state,
                                                 const engine::ProductData& data,
                                                 const model::NumberFormat& format,
                                                 model::Prompter& prompter, QWidget* owner);

// What a page's Calculate does once every check passed: the family's window
// on the product databases of the data folder, shown modally over owner and
// destroyed when it closes.
void openResultWindow(const FamilyWindow& family, forms::PageContext& context, QWidget* owner);

} // namespace orx::results::ui
