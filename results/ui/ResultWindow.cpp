#include "results/ui/ResultWindow.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "model/AtomicFile.h"
#include "results/ElevationChart.h"
#include "results/ui/DrawingPainter.h"
#include "results/ui/ReportPainter.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <utility>
#include <vector>

namespace orx::results::ui {

namespace {

constexpr int kClientWidth = 1018;
constexpr int kClientHeight = 737;
constexpr int kChartWidth = static_cast<int>(results::kChartImage.width);
constexpr int kChartHeight = static_cast<int>(results::kChartImage.height);

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) {
        b->setMinimumWidth(96);
        row->addWidget(b);
    }
    return row;
}

// Print to file: the report as the printer would have written it, saved in
// one piece so that a failure leaves the old file as it was.
std::optional<std::string> printToFile(const QPrinter& printer, const results::ReportPage& page) {
    const auto document = reportPdf(page, [&printer](QPdfWriter& writer) {
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
    });
    if (const auto* failure = std::get_if<std::string>(&document)) {
        return *failure;
    }
    const std::string path = printer.outputFileName().toStdString();
    if (const auto failure =
            model::writeFileAtomically(path, std::get<QByteArray>(document).toStdString())) {
        return "Cannot print the report to \"" + path + "\": " + *failure;
    }
    return std::nullopt;
}

} // namespace

ResultWindow::ResultWindow(std::unique_ptr<results::ResultWindowContent> content,
                           model::Prompter& prompter, QWidget* owner, PlacementView showPlacement)
    : QDialog(owner)
    , content_(std::move(content))
    , prompter_(prompter)
    , showPlacement_(std::move(showPlacement))
    , hasChart_(content_->hasChart()) {
    const results::WindowIdentity identity = content_->identity();
    setObjectName(QString::fromStdString(identity.objectName));
    setWindowTitle(QString::fromStdString(identity.title));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kClientWidth, kClientHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    chooser_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    if (hasChart_) {
        pages_->addTab(buildChartPage(), QString::fromStdString(identity.chartCaption));
    }
    pages_->addTab(buildTextPage(resultsText_, QStringLiteral("Label1"), true,
                                 QStringLiteral("Button3"), QStringLiteral("Button4"), &verdict_),
                   QStringLiteral("Results"));
    pages_->addTab(buildTextPage(definitionsText_, QStringLiteral("Label2"), false, QString(),
                                 QStringLiteral("Button5")),
                   QStringLiteral("Definitions"));
    for (int i = 0; i < pages_->count(); ++i) {
        pages_->widget(i)->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (shown_) {
            pageShown(index);
        }
    });
}

ResultWindow::~ResultWindow() = default;

QWidget* ResultWindow::buildChartPage() {
    auto* page = new QWidget;
    chart_ = new QLabel(page);
    chart_->setObjectName(QStringLiteral("Image1"));
    chart_->setFixedSize(kChartWidth, kChartHeight);
    chart_->setToolTip(QStringLiteral("Click right button for menu !"));
    chart_->setContextMenuPolicy(Qt::CustomContextMenu);
    chartMenu_ = new QMenu(chart_);
    chartMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    connect(chart_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { chartMenu_->popup(chart_->mapToGlobal(at)); });
    buildChartMenu();

    auto* print = button(QStringLiteral("Print"), QStringLiteral("Button1"), page);
    auto* close = button(QStringLiteral("Close"), QStringLiteral("Button2"), page);
    connect(print, &QPushButton::clicked, this, &ResultWindow::print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(chart_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    chartButtons_ = buttonRow({print, close});
    layout->addLayout(chartButtons_);
    return page;
}

QWidget* ResultWindow::buildTextPage(QLabel*& label, const QString& labelName, bool withPrint,
                                     const QString& printName, const QString& closeName,
                                     QLabel** verdict) {
    auto* page = new QWidget;
    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    label = new QLabel;
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMargin(8);
    if (verdict) {
        // The verdict stands under the text and scrolls with it.
        auto* texts = new QWidget;
        auto* column = new QVBoxLayout(texts);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        *verdict = new QLabel;
        (*verdict)->setObjectName(QStringLiteral("CriteriaVerdict"));
        (*verdict)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        (*verdict)->setTextFormat(Qt::RichText);
        (*verdict)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*verdict)->setContentsMargins(8, 0, 8, 8);
        column->addWidget(label);
        column->addWidget(*verdict);
        column->addStretch();
        scroll->setWidget(texts);
    } else {
        scroll->setWidget(label);
    }

    auto* close = button(QStringLiteral("Close"), closeName, page);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(scroll, 1);
    if (withPrint) {
        auto* print = button(QStringLiteral("Print"), printName, page);
        connect(print, &QPushButton::clicked, this, &ResultWindow::print);
        layout->addLayout(buttonRow({print, close}));
    } else {
        layout->addLayout(buttonRow({close}));
    }
    return page;
}

void ResultWindow::buildChartMenu() {
    using Item = results::ChartMenuItem;
    chartMenu_->setToolTipsVisible(true);
    const std::vector<Item> items = content_->chartMenu();
    // The message items that are greyed, with a tip, while they have nothing
    // to say, by their place in the menu.
    std::vector<std::pair<std::size_t, QAction*>> greyable;
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* action = chartMenu_->addAction(QString::fromStdString(items[i].caption));
        if (items[i].action == Item::Action::placement) {
            connect(action, &QAction::triggered, this, [this] {
                if (showPlacement_) {
                    showPlacement_(this);
                }
            });
            continue;
        }
        // What a message item says depends on the chart last drawn, so it is
        // asked again each time.
        connect(action, &QAction::triggered, this, [this, i] {
            const std::vector<Item> now = content_->chartMenu();
            if (i < now.size() && now[i].message) {
                prompter_.information(*now[i].message, now[i].messageTitle.empty()
                                                           ? "Information"
                                                           : now[i].messageTitle);
            }
        });
        if (!items[i].withoutMessageTip.empty()) {
            greyable.emplace_back(i, action);
        }
    }
    if (greyable.empty()) {
        return;
    }
    // The menu is asked once per opening, for all of its items.
    connect(chartMenu_, &QMenu::aboutToShow, this, [this, greyable = std::move(greyable)] {
        const std::vector<Item> now = content_->chartMenu();
        for (const auto& [i, action] : greyable) {
            const bool applies = i < now.size() && now[i].message.has_value();
            action->setEnabled(applies);
            action->setToolTip(applies ? QString()
                                       : QString::fromStdString(now[i].withoutMessageTip));
        }
    });
}

void ResultWindow::addChartControl(QWidget* control) {
    if (chartButtons_) {
        chartButtons_->insertWidget(chartControls_++, control);
    }
}

void ResultWindow::redrawChart() {
    if (hasChart_ && shown_ && pages_->currentIndex() == 0) {
        showChart();
    }
}

void ResultWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }
    pageShown(pages_->currentIndex());
    if (hasChart_ && pages_->currentIndex() == 0) {
        QTimer::singleShot(0, this, [this] {
            if (const auto notice = content_->openingNotice()) {
                prompter_.information(*notice);
            }
        });
    }
}

void ResultWindow::pageShown(int index) {
    const int first = hasChart_ ? 1 : 0;
    if (hasChart_ && index == 0) {
        showChart();
    } else if (index == first) {
        showResults();
    } else if (index == first + 1) {
        showDefinitions();
    }
}

bool ResultWindow::computed(const std::function<void()>& computation) {
    try {
        computation();
        return true;
    } catch (const std::exception& failure) {
        prompter_.error(failure.what());
        return false;
    }
}

void ResultWindow::showChart() {
    results::Drawing drawing;
    chart_->clear();
    if (!computed([&] { drawing = content_->chart(); })) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QImage image =
        renderDrawing(drawing, QSize(qRound(kChartWidth * ratio), qRound(kChartHeight * ratio)));
    image.setDevicePixelRatio(ratio);
    chart_->setPixmap(QPixmap::fromImage(image));
}

void ResultWindow::showResults() {
    results::PageText page;
    std::vector<results::CriterionVerdict> verdict;
    resultsText_->clear();
    verdict_->clear();
    if (!computed([&] {
            const results::ResultSheet sheet = content_->sheet();
            page = sheet.page();
            verdict = content_->criteriaVerdict(sheet);
        })) {
        return;
    }
    resultsText_->setText(QString::fromStdString(page.text));
    showVerdict(verdict);
    for (const results::SideMessage& message : page.messages) {
        if (message.kind == results::SideMessage::Kind::warning) {
            prompter_.warning(message.text);
        } else {
            prompter_.information(message.text);
        }
    }
}

void ResultWindow::showVerdict(const std::vector<results::CriterionVerdict>& lines) {
    // An exceeded criterion is shown in red so that a failing design stands
    // out below the figures.
    QStringList shown;
    for (const results::CriterionVerdict& line : lines) {
        const QString text = QString::fromStdString(line.text).toHtmlEscaped();
        shown << (line.met ? text
                           : QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(text));
    }
    // The lines keep their runs of blanks, as the Results text does.
    verdict_->setText(QStringLiteral("<div style=\"white-space:pre\">%1</div>")
                          .arg(shown.join(QStringLiteral("<br>"))));
}

void ResultWindow::showDefinitions() {
    std::string text;
    definitionsText_->clear();
    if (computed([&] { text = content_->definitions(); })) {
        definitionsText_->setText(QString::fromStdString(text));
    }
}

void ResultWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    if (!chooser_(printer)) {
        return;
    }
    results::ReportPage page;
    if (!computed([&] { page = content_->report(); })) {
        return;
    }
    // A printer is left to the print system; only a file is written here.
    const auto failure = printer.outputFileName().isEmpty() ? printReport(printer, page)
                                                            : printToFile(printer, page);
    if (failure) {
        prompter_.error(*failure);
    }
}

std::unique_ptr<ResultWindow> createResultWindow(const FamilyWindow& family,
                                                 const model::DesignState& state,
                                                 const engine::ProductData& data,
                                                 const model::NumberFormat& format,
                                                 model::Prompter& prompter, QWidget* owner) {
    ResultWindow::PlacementView showPlacement;
    if (family.showPlacement) {
        showPlacement = [&state, format, show = family.showPlacement](QWidget* window) {
            show(state, format, window);
        };
    }
    auto window = std::make_unique<ResultWindow>(family.content(state, data, format), prompter,
                                                 owner, std::move(showPlacement));
    if (family.addControls) {
        family.addControls(*window);
    }
    return window;
}

void openResultWindow(const FamilyWindow& family, forms::PageContext& context, QWidget* owner) {
    const engine::SqliteProductData data(engine::dataFolder());
    createResultWindow(family, context.state, data, context.format, context.prompter, owner)
        ->exec();
}

} // namespace orx::results::ui
