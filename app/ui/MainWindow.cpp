#include "app/ui/MainWindow.h"

#include "app/Families.h"
#include "app/SizeSelection.h"
#include "app/pages/MainWindowControls.h"
#include "app/pages/SpaceDefinitionRules.h"
#include "app/pages/TerminalRowRules.h"
#include "app/ui/DesignCriteriaLauncher.h"
#include "app/ui/FamilyPages.h"
#include "app/ui/FlowInCubicMetresDialog.h"
#include "app/ui/SizeSelectionDialog.h"
#include "app/ui/SpaceSketch.h"
#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/CalculateCourse.h"
#include "forms/ui/Layout.h"
#include "model/ProductIdentity.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orx::app::ui {

using forms::ui::addNumberRow;
using forms::ui::centreOnScreen;
using forms::ui::InputRules;
using forms::ui::makeButton;
using forms::ui::objectNameOf;
using forms::ui::scaledToScreen;

using forms::SharedRow;
using forms::TerminalPage;

namespace {

constexpr int kProjectDataIndex = 0;
constexpr int kSpaceDefinitionIndex = 1;
constexpr int kFirstTerminalIndex = 2;
// The client area of the window on a 120-dpi screen.
constexpr int kNominalWidth = 1018;
constexpr int kNominalHeight = 737;

const std::array<const char*, forms::kSharedRowCount> kSharedRowLabels{
    "Optimal operative temperature   [°C]",
    "Supply air temperature   [°C]",
    "Permissible mean air velocity   [m/s]",
    "Required supply air flow rate   [l/s m2 floor]",
    "Required supply air flow rate in space   [l/s]",
    "Air change coefficient   [1/h]",
    "Permissible sound pressure level   [dB(A)]",
};

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString familyAreaName(const TerminalPage& page) {
    return QStringLiteral("FamilyArea_") + objectNameOf(page.tabSheet);
}

// "Select size…" of a page whose family offers the size selection.
QString selectSizeButtonName(const TerminalPage& page) {
    return QStringLiteral("SelectSizeButton_") + objectNameOf(page.tabSheet);
}

QGroupBox* framed(const QString& title, QLayout* content, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setLayout(content);
    return group;
}

} // namespace

MainWindow::MainWindow(model::DesignState& state, model::Prompter& prompter,
                       model::NumberFormat format, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , prompter_(prompter)
    , projectPrompter_(prompter, history_)
    , format_(format)
    , view_(this)
    , rules_(state, prompter, this) {
    setObjectName(objectNameOf(pages::kMainWindowName));
    setWindowTitle(text(model::kProgramTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(objectNameOf(pages::kMainPageControl));
    pages_->addTab(buildProjectDataPage(), QStringLiteral("Project Data"));
    pages_->addTab(buildSpaceDefinitionPage(), QStringLiteral("Space Definition"));
    for (const TerminalPage& page : forms::terminalPages()) {
        pages_->addTab(buildTerminalPage(page), objectNameOf(page.caption));
    }
    setCentralWidget(pages_);

    wireProjectDataPage();
    wireSpaceDefinitionPage();
    for (const TerminalPage& page : forms::terminalPages()) {
        wireTerminalPage(page);
        orderTabStops(page);
    }
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);

    // A fixed window, as large as the pages need and at least the size the
    // program has always had.
    const QSize needed = sizeHint().expandedTo(
        QSize(scaledToScreen(this, kNominalWidth), scaledToScreen(this, kNominalHeight)));
    setFixedSize(needed);
    centreOnScreen(this);
}

MainWindow::~MainWindow() {
    rules_.stop();
}

template <typename T> T* MainWindow::find(model::FieldId field) const {
    return qobject_cast<T*>(view_.control(field));
}

forms::PageContext MainWindow::pageContext() {
    return forms::PageContext{state_, view_, prompter_, format_};
}

pages::ProjectContext MainWindow::projectContext() {
    return pages::ProjectContext{state_, view_, projectPrompter_, familyRules()};
}

QWidget* MainWindow::buildProjectDataPage() {
    auto* page = new QWidget;
    page->setObjectName(objectNameOf(pages::kProjectDataPage));

    auto* grid = new QGridLayout;
    const std::array<std::pair<const char*, model::FieldId>, 5> boxes{{
        {"Project", pages::kProjectBox},
        {"Customer", pages::kCustomerBox},
        {"Reference", pages::kReferenceBox},
        {"Designed by", pages::kDesignedByBox},
        {"Information", pages::kInformationBox},
    }};
    for (const auto& [label, field] : boxes) {
        const int row = grid->count() / 2;
        auto* caption = new QLabel(text(label), page);
        auto* box = new QLineEdit(page);
        box->setObjectName(objectNameOf(field));
        box->setMaxLength(static_cast<int>(field == pages::kInformationBox
                                               ? model::InformationText::capacity
                                               : model::ProjectText::capacity));
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
    }
    grid->setColumnStretch(1, 1);

    logo_ = new QLabel(page);
    logo_->setObjectName(objectNameOf(pages::kLogo));
    logo_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The place of the logo stays the same when its bitmap cannot be read.
    logo_->setFixedSize(logoFor(page->logicalDpiY()).size);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(logo_, 0, Qt::AlignRight);
    buttons->addSpacing(scaledToScreen(page, 24));
    const std::array<std::pair<const char*, model::FieldId>, 5> commands{{
        {"Design Criteria", pages::kDesignCriteriaButton},
        {"New Project", pages::kNewProjectButton},
        {"Open Project", pages::kOpenProjectButton},
        {"Save Project", pages::kSaveProjectButton},
        {"Close", pages::kCloseButton},
    }};
    for (const auto& [label, field] : commands) {
        auto* button = makeButton(text(label), field, page);
        button->setMinimumWidth(scaledToScreen(page, 166));
        buttons->addWidget(button, 0, Qt::AlignRight);
        if (field == pages::kDesignCriteriaButton) {
            buttons->addSpacing(scaledToScreen(page, 16));
        }
    }
    // The projects last opened or saved, below the page's own buttons so
    // that none of them moves.
    buttons->addSpacing(scaledToScreen(page, 16));
    auto* recent = new QToolButton(page);
    recent->setObjectName(QStringLiteral("RecentProjects"));
    recent->setText(QStringLiteral("Recent Projects"));
    recent->setPopupMode(QToolButton::InstantPopup);
    recent->setToolButtonStyle(Qt::ToolButtonTextOnly);
    recent->setMinimumWidth(scaledToScreen(page, 166));
    recentProjects_ = new QMenu(recent);
    recentProjects_->setObjectName(QStringLiteral("RecentProjectsMenu"));
    recent->setMenu(recentProjects_);
    buttons->addWidget(recent, 0, Qt::AlignRight);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(framed(QString(), grid, page));
    left->addStretch();

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addSpacing(scaledToScreen(page, 24));
    layout->addLayout(buttons);
    return page;
}

QWidget* MainWindow::buildSpaceDefinitionPage() {
    auto* page = new QWidget;
    page->setObjectName(objectNameOf(pages::kSpaceDefinitionPage));
    auto* grid = new QGridLayout;
    addNumberRow(grid, QStringLiteral("Space length   [m]"), pages::kSpaceLengthBox, page);
    addNumberRow(grid, QStringLiteral("Space width   [m]"), pages::kSpaceWidthBox, page);
    addNumberRow(grid, QStringLiteral("Space height   [m]"), pages::kSpaceHeightBox, page);
    for (const model::FieldId shown : {pages::kFloorAreaBox, pages::kSpaceVolumeBox}) {
        auto* box =
            addNumberRow(grid,
                         shown == pages::kFloorAreaBox ? QStringLiteral("Floor area   [m2]")
                                                       : QStringLiteral("Space volume   [m3]"),
                         shown, page);
        forms::ui::setShownOnly(box);
        box->setFocusPolicy(Qt::NoFocus);
    }
    addNumberRow(grid, QStringLiteral("Occupied zone above floor level   [m]"),
                 pages::kOccupiedZoneBox, page);
    grid->setColumnMinimumWidth(0, scaledToScreen(page, 360));

    auto* column = new QVBoxLayout;
    column->addWidget(framed(QString(), grid, page));
    column->addStretch();
    auto* sketch = new QVBoxLayout;
    sketch->addWidget(new SpaceSketch(page));
    sketch->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(column);
    layout->addSpacing(scaledToScreen(page, 24));
    layout->addLayout(sketch, 1);
    return page;
}

QWidget* MainWindow::buildTerminalPage(const TerminalPage& page) {
    auto* sheet = new QWidget;
    sheet->setObjectName(objectNameOf(page.tabSheet));

    auto* grid = new QGridLayout;
    for (std::size_t row = 0; row < forms::kSharedRowCount; ++row) {
        addNumberRow(grid, text(kSharedRowLabels[row]), page.rows[row], sheet);
    }
    grid->setColumnStretch(0, 1);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addStretch();
    rowButtons->addWidget(
        makeButton(QStringLiteral("Air flow rate in m3/h"), page.flowInCubicMetresButton, sheet));
    rowButtons->addWidget(
        makeButton(QStringLiteral("Acoustic Environment"), page.acousticButton, sheet));
    grid->addLayout(rowButtons, grid->rowCount(), 0, 1, 2);

    forms::ui::TerminalPageAreas areas;
    areas.familyArea = new QWidget(sheet);
    areas.familyArea->setObjectName(familyAreaName(page));
    areas.familyArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* left = new QVBoxLayout;
    left->addWidget(framed(QStringLiteral("Design data"), grid, sheet));
    left->addWidget(areas.familyArea, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    if (!page.subPageCaptions[0].empty()) {
        auto* subPages = new QTabWidget(sheet);
        subPages->setObjectName(objectNameOf(page.subPageControl));
        for (std::size_t i = 0; i < page.subPageCaptions.size(); ++i) {
            if (page.subPageCaptions[i].empty()) {
                continue;
            }
            auto* subPage = new QWidget;
            subPage->setObjectName(objectNameOf(page.subPageSheets[i]));
            subPages->addTab(subPage, objectNameOf(page.subPageCaptions[i]));
            areas.subPages.push_back(subPage);
        }
        subPages->setMinimumWidth(scaledToScreen(sheet, 440));
        top->addWidget(subPages, 1);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    if (offersSizeSelection(app::familyOf(page.kind))) {
        auto* selectSize = new QPushButton(text("Select size…"), sheet);
        selectSize->setObjectName(selectSizeButtonName(page));
        selectSize->setMinimumWidth(scaledToScreen(sheet, 120));
        bottom->addWidget(selectSize);
    }
    for (const auto& [label, field] :
         {std::pair{"Calculate", page.calculateButton}, std::pair{"Close", page.closeButton}}) {
        auto* button = makeButton(text(label), field, sheet);
        button->setMinimumWidth(scaledToScreen(sheet, 120));
        bottom->addWidget(button);
    }

    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    const std::size_t index = static_cast<std::size_t>(page.kind);
    if (const forms::ui::TerminalFamilyPageFactory factory =
            familyPageFactory(app::familyOf(page.kind).pageName)) {
        forms::ui::TerminalPageSetup setup{areas, rules_, pageContext(), this};
        families_[index] = factory(setup);
    }
    return sheet;
}

void MainWindow::wireProjectDataPage() {
    for (const model::FieldId box : {pages::kProjectBox, pages::kCustomerBox, pages::kReferenceBox,
                                     pages::kDesignedByBox, pages::kInformationBox}) {
        rules_.onLeave(find<QLineEdit>(box), [this, box] {
            auto context = projectContext();
            pages::leaveProjectText(context, box);
            return true;
        });
    }
    rules_.onClick(find<QPushButton>(pages::kDesignCriteriaButton),
                   [this] { openDesignCriteria(1); });
    rules_.onClick(
        find<QPushButton>(pages::kNewProjectButton),
        [this] {
            auto context = projectContext();
            pages::newProject(context);
        },
        InputRules::Tracking::projectCommand);
    rules_.onClick(
        find<QPushButton>(pages::kOpenProjectButton),
        [this] {
            auto context = projectContext();
            if (pages::openProject(context)) {
                rememberOpenProject();
            }
        },
        InputRules::Tracking::projectCommand);
    rules_.onClick(
        find<QPushButton>(pages::kSaveProjectButton),
        [this] {
            auto context = projectContext();
            if (pages::saveProject(context)) {
                rememberOpenProject();
            }
        },
        InputRules::Tracking::projectCommand);
    connect(recentProjects_, &QMenu::aboutToShow, this, &MainWindow::fillRecentProjectsMenu);
    rules_.onClick(find<QPushButton>(pages::kCloseButton), [this] { close(); });

    // The project commands from every page, through their buttons; the box
    // being typed in counts as left first, as when its button is clicked.
    for (const auto& [keys, field] : {std::pair{QKeySequence::New, pages::kNewProjectButton},
                                      std::pair{QKeySequence::Open, pages::kOpenProjectButton},
                                      std::pair{QKeySequence::Save, pages::kSaveProjectButton}}) {
        QPushButton* button = find<QPushButton>(field);
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, button] {
            if (rules_.commitFocusedBox()) {
                button->click();
            }
        });
    }
}

void MainWindow::fillRecentProjectsMenu() {
    recentProjects_->clear();
    const QStringList projects = history_.recentProjects();
    for (const QString& project : projects) {
        // The menu would take an ampersand in a file name for a shortcut.
        QString label = QDir::toNativeSeparators(project);
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        connect(recentProjects_->addAction(label), &QAction::triggered, this,
                [this, project] { openRecentProject(project); });
    }
    if (projects.isEmpty()) {
        recentProjects_->addAction(QStringLiteral("No recent projects"))->setEnabled(false);
        return;
    }
    recentProjects_->addSeparator();
    connect(recentProjects_->addAction(QStringLiteral("Clear List")), &QAction::triggered, this,
            [this] { history_.clearRecentProjects(); });
}

// As Open Project, with the file chosen from the list instead of the dialog.
void MainWindow::openRecentProject(const QString& path) {
    if (!rules_.commitFocusedBox()) {
        return;
    }
    auto context = projectContext();
    if (!pages::settleUnsavedChanges(context)) {
        return;
    }
    if (pages::openProjectFile(context, path.toStdString())) {
        rememberOpenProject();
    } else {
        history_.forgetProject(path);
    }
}

void MainWindow::rememberOpenProject() {
    history_.rememberProject(QString::fromStdString(state_.projectFile));
}

void MainWindow::wireSpaceDefinitionPage() {
    const std::array<std::pair<model::FieldId, bool (*)(forms::PageContext&)>, 4> rules{{
        {pages::kSpaceLengthBox, &pages::leaveSpaceLength},
        {pages::kSpaceWidthBox, &pages::leaveSpaceWidth},
        {pages::kSpaceHeightBox, &pages::leaveSpaceHeight},
        {pages::kOccupiedZoneBox, &pages::leaveOccupiedZoneHeight},
    }};
    for (const auto& [box, rule] : rules) {
        rules_.onLeave(find<QLineEdit>(box), [this, rule] {
            auto context = pageContext();
            return rule(context);
        });
    }
}

void MainWindow::wireTerminalPage(const TerminalPage& page) {
    const forms::TerminalFamily& family = familyOf(page);
    const auto onLeave = [this, &page](SharedRow row, auto rule) {
        rules_.onLeave(find<QLineEdit>(page.row(row)), [this, rule] {
            auto context = pageContext();
            return rule(context);
        });
    };
    onLeave(SharedRow::operativeTemperature,
            [&page](forms::PageContext& c) { return pages::leaveOperativeTemperature(c, page); });
    onLeave(SharedRow::supplyTemperature, [&page, &family](forms::PageContext& c) {
        return pages::leaveSupplyTemperature(c, page, family);
    });
    onLeave(SharedRow::permissibleVelocity,
            [&page](forms::PageContext& c) { return pages::leavePermissibleVelocity(c, page); });
    for (const model::FlowField flow :
         {model::FlowField::perFloorArea, model::FlowField::inSpace, model::FlowField::airChange}) {
        onLeave(forms::flowRow(flow), [&page, flow](forms::PageContext& c) {
            return pages::leaveFlowRow(c, page, flow, familyRules());
        });
    }
    onLeave(SharedRow::permissibleSoundLevel,
            [&page](forms::PageContext& c) { return pages::leavePermissibleSoundLevel(c, page); });

    auto* acoustic = find<QPushButton>(page.acousticButton);
    rules_.onLeave(acoustic, [this, &page] {
        auto context = pageContext();
        return pages::leaveAcousticEnvironmentButton(context, page);
    });
    rules_.onClick(acoustic, [this, &page] {
        openDesignCriteria(5);
        auto context = pageContext();
        pages::showAcousticEnvironmentResult(context, page);
    });
    rules_.onClick(find<QPushButton>(page.flowInCubicMetresButton),
                   [this, &page] { openFlowInCubicMetres(page); });
    rules_.onClick(find<QPushButton>(page.calculateButton), [this, &page] { calculate(page); });
    if (auto* selectSize = findChild<QPushButton*>(selectSizeButtonName(page))) {
        rules_.onClick(selectSize, [this, &page] { selectSizeOf(page); });
    }
    rules_.onClick(find<QPushButton>(page.closeButton), [this] { close(); });
}

void MainWindow::orderTabStops(const TerminalPage& page) {
    // The family built its controls after the page's own; Tab goes through
    // the page as it is read: the rows and their buttons, the family's
    // controls, Calculate and Close, then the sub-pages.
    std::vector<QWidget*> order;
    const auto append = [&order](const std::vector<QWidget*>& stops) {
        order.insert(order.end(), stops.begin(), stops.end());
    };
    for (const model::FieldId row : page.rows) {
        order.push_back(view_.control(row));
    }
    order.push_back(view_.control(page.flowInCubicMetresButton));
    order.push_back(view_.control(page.acousticButton));
    append(forms::ui::tabStopsIn(findChild<QWidget*>(familyAreaName(page))));
    if (auto* selectSize = findChild<QPushButton*>(selectSizeButtonName(page))) {
        order.push_back(selectSize);
    }
    order.push_back(view_.control(page.calculateButton));
    order.push_back(view_.control(page.closeButton));
    if (auto* subPages = findChild<QTabWidget*>(objectNameOf(page.subPageControl))) {
        order.push_back(subPages);
        for (int i = 0; i < subPages->count(); ++i) {
            append(forms::ui::tabStopsIn(subPages->widget(i)));
        }
    }
    forms::ui::chainTabOrder(order);
}

const forms::TerminalFamily& MainWindow::familyOf(const TerminalPage& page) const {
    return app::familyOf(page.kind).rules;
}

void MainWindow::pageChanged(int index) {
    rules_.showPage([this, index] {
        // The queued rule of a box left on the previous page may have given
        // the focus back to it, and with it its page.
        if (pages_->currentIndex() != index) {
            return;
        }
        auto context = pageContext();
        if (index == kSpaceDefinitionIndex) {
            pages::showSpaceDefinition(context);
        } else if (index >= kFirstTerminalIndex) {
            const TerminalPage& page =
                forms::terminalPages()[static_cast<std::size_t>(index - kFirstTerminalIndex)];
            pages::showTerminalPage(context, page, familyRules());
            if (const auto& family = families_[static_cast<std::size_t>(page.kind)]) {
                family->pageShown(context);
            }
        }
    });
}

void MainWindow::openDesignCriteria(int caller) {
    state_.criteriaCaller = caller;
    openDesignCriteriaDialog(this, state_, prompter_, format_);
}

void MainWindow::openFlowInCubicMetres(const TerminalPage& page) {
    auto context = pageContext();
    if (!pages::mayOpenFlowInCubicMetresDialog(context, page)) {
        return;
    }
    FlowInCubicMetresDialog dialog(state_, prompter_, format_, this);
    dialog.exec();
    pages::showFlowFromCubicMetresDialog(context, page);
}

void MainWindow::calculate(const TerminalPage& page) {
    auto context = pageContext();
    const auto& family = families_[static_cast<std::size_t>(page.kind)];
    std::vector<forms::NamedBox> boxes =
        forms::sharedNamedBoxes(page, {pages::kSpaceLengthBox, pages::kSpaceWidthBox,
                                       pages::kSpaceHeightBox, pages::kOccupiedZoneBox});
    const forms::TerminalFamily& rules = familyOf(page);
    const std::vector<forms::NamedBox> own = rules.namedBoxes(state_);
    boxes.insert(boxes.end(), own.begin(), own.end());
    if (!forms::runCalculateChecks(context, rules, boxes)) {
        return;
    }
    family->openResults(context, this);
}

void MainWindow::selectSizeOf(const TerminalPage& page) {
    const FamilyDescriptor& family = app::familyOf(page.kind);
    std::optional<forms::SizeChoice> choice;
    try {
        const engine::SqliteProductData data(engine::dataFolder());
        SizeSelectionDialog dialog(family, state_, data, format_, this);
        dialog.exec();
        choice = dialog.chosenSize();
    } catch (const engine::ProductDataError& failure) {
        prompter_.error(failure.what());
        return;
    }
    if (!choice) {
        return;
    }
    // Chosen in the page's lists as the user would choose it, so that the
    // lists' own rules run; the family then keeps the rest of the design as
    // it was.
    const model::DesignState before = state_;
    const forms::SizeLists lists = family.rules.sizeLists();
    const auto choose = [this](model::FieldId field, int index, bool always) {
        auto* list = field.name.empty() ? nullptr : find<QComboBox>(field);
        if (list && (always || list->currentIndex() != index)) {
            list->setCurrentIndex(index);
            Q_EMIT list->activated(index);
        }
    };
    choose(lists.model, choice->model, false);
    choose(lists.size, choice->size, true);
    auto context = pageContext();
    family.rules.followChosenSize(context, before);
}

MainWindow::LogoBitmap MainWindow::logoFor(int logicalDpi) {
    if (logicalDpi < 120) {
        return {QStringLiteral("halvik 135x59.bmp"), QSize(135, 59)};
    }
    return {QStringLiteral("halvik 166x72.bmp"), QSize(166, 72)};
}

void MainWindow::openProjectAtStart(const QString& path) {
    startupProject_ = path;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    state_.productIdLine = model::kProductIdLine;
    model::resetToDefaults(state_);
    view_.setFocus(pages::kProjectBox);
    // Message boxes wait until the window is up.
    QTimer::singleShot(0, this, &MainWindow::finishStartup);
}

void MainWindow::finishStartup() {
    loadLogo();
    if (startupProject_) {
        auto context = projectContext();
        if (pages::openProjectFile(context, startupProject_->toStdString())) {
            rememberOpenProject();
        }
        startupProject_.reset();
    }
    Q_EMIT startupFinished();
}

void MainWindow::loadLogo() {
    const QString path = QDir(QString::fromStdString(engine::dataFolder().string()))
                             .filePath(logoFor(logicalDpiY()).file);
    QPixmap logo;
    if (!logo.load(path)) {
        logo_->clear();
        prompter_.error("Cannot read the logo bitmap \"" + path.toStdString() + "\".");
        return;
    }
    logo_->setPixmap(logo);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    auto context = projectContext();
    if (!rules_.commitFocusedBox() || !pages::mayCloseWindow(context)) {
        event->ignore();
        return;
    }
    closing_ = true;
    rules_.stop();
    event->accept();
}

} // namespace orx::app::ui
