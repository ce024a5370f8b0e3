#include "forms/ui/FamilyPage.h"

#include "forms/ui/Layout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <array>
#include <utility>

namespace orx::forms::ui {

FamilyPage::FamilyPage(TerminalPageSetup& setup)
    : rules_(setup.rules)
    , context_(setup.context)
    , mainWindow_(setup.mainWindow)
    , openResults_(setup.openResults)
    , showPlacement_(setup.showPlacement) {}

void FamilyPage::openResults(PageContext& context, QWidget* owner) {
    if (openResults_) {
        openResults_(context, owner);
    }
}

void FamilyPage::onLeave(QLineEdit* box, BoxRule rule) {
    rules_.onLeave(box, [this, rule] { return rule(context_); });
}

void FamilyPage::addPlacementRows(QGridLayout* grid, const PlacementBoxes& boxes, QWidget* parent) {
    const std::array<std::pair<const char*, const PlacementBoxes::Box*>, 9> rows{{
        {"X1   [m]", &boxes.x1},
        {"X2   [m]", &boxes.x2},
        {"X3   [m]", &boxes.x3},
        {"X4   [m]", &boxes.x4},
        {"on long side - nl", &boxes.longCount},
        {"on broad side - nb", &boxes.broadCount},
        {"dl   [m]", &boxes.longSpacing},
        {"db   [m]", &boxes.broadSpacing},
        {"H   [m]", &boxes.height},
    }};
    for (const auto& [caption, row] : rows) {
        if (row->rule) {
            onLeave(addNumberRow(grid, QString::fromUtf8(caption), row->box, parent), row->rule);
        }
    }
}

void FamilyPage::buildPlacementPage(QWidget* page, const PlacementSubPage& sub, QWidget* sketch,
                                    QWidget* note) {
    auto* grid = new QGridLayout;
    addPlacementRows(grid, sub.boxes, page);
    addShownRow(grid, QStringLiteral("Vol   [l/s]"), sub.flowBox, page);
    auto* row = new QHBoxLayout;
    if (sub.place) {
        auto* place = makeButton(QStringLiteral("Placement"), sub.placeButton, page);
        rules_.onClick(place, [this, place = sub.place] { place(context_); });
        row->addWidget(place);
    }
    row->addWidget(
        placementButton(QString::fromUtf8(sub.showCaption), sub.showButton, sub.mayShow, page));
    row->addStretch();
    auto* layout = new QVBoxLayout(page);
    if (sketch) {
        layout->addWidget(sketch);
    }
    layout->addLayout(grid);
    layout->addLayout(row);
    if (note) {
        layout->addWidget(note);
    }
    layout->addStretch();
}

void FamilyPage::addModelRows(QGridLayout* grid, const ModelRows& rows,
                              std::function<void(int)> chooseModel,
                              std::function<void(int)> chooseSize, QWidget* area, int columnSpan) {
    sizes_ = rows.sizes;
    modelList_ = listRow(grid, QString::fromUtf8(rows.modelLabel), rows.lists.model, rows.models(),
                         area, columnSpan);
    sizeList_ = listRow(grid, QStringLiteral("Size"), rows.lists.size, area, columnSpan);
    onActivated(modelList_, [this, chooseModel](int index) {
        showSizes(index);
        chooseModel(index);
    });
    onActivated(sizeList_, std::move(chooseSize));
}

void FamilyPage::showSizes(int model) {
    fillList(sizeList_, sizes_(model));
}

void FamilyPage::onActivated(QComboBox* list, std::function<void(int)> choose) {
    QObject::connect(list, &QComboBox::activated, this, [this, choose](int index) {
        rules_.run([&choose, index] {
            choose(index);
            return true;
        });
    });
}

QGroupBox* FamilyPage::optionGroup(const QString& title, model::FieldId group,
                                   std::span<const std::string_view> texts,
                                   std::span<const model::FieldId> fields,
                                   std::function<void(int)> choose, QWidget* parent,
                                   Qt::Orientation direction) {
    auto* box = named(new QGroupBox(title, parent), group);
    auto* layout = new QBoxLayout(
        direction == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    for (std::size_t i = 0; i < std::min(texts.size(), fields.size()); ++i) {
        auto* button = named(new QRadioButton(qtText(texts[i]), box), fields[i]);
        layout->addWidget(button);
        const int option = static_cast<int>(i);
        rules_.onClick(button, [choose, option] { choose(option); });
    }
    return box;
}

QPushButton* FamilyPage::placementButton(const QString& text, model::FieldId field, BoxRule mayShow,
                                         QWidget* parent) {
    return placementButton(text, field, mayShow, showPlacement_, parent);
}

QPushButton* FamilyPage::placementButton(const QString& text, model::FieldId field, BoxRule mayShow,
                                         TerminalPageSetup::ShowPlacement show, QWidget* parent) {
    auto* button = makeButton(text, field, parent);
    rules_.onClick(button, [this, mayShow, show] {
        if (mayShow(context_) && show) {
            show(context_.state, context_.format, mainWindow_);
        }
    });
    return button;
}

FamilyPage::Regulation FamilyPage::regulationGroup(model::FieldId slider, int tickInterval,
                                                   void (*move)(PageContext&, int),
                                                   model::FieldId value, const QString& opened,
                                                   QWidget* page) {
    Regulation regulation{ruledSlider(slider, tickInterval, move, page),
                          named(new QLabel(page), value), nullptr};
    auto* row = new QHBoxLayout;
    if (!opened.isEmpty()) {
        row->addWidget(new QLabel(opened, page));
    }
    row->addWidget(regulation.slider, 1);
    row->addWidget(regulation.value);
    regulation.group = new QGroupBox(QStringLiteral("Air flow regulation"), page);
    regulation.group->setLayout(row);
    return regulation;
}

QVBoxLayout* FamilyPage::groupedSelection(QWidget* area, const QString& title, QGridLayout* grid) {
    auto* layout = new QVBoxLayout(area);
    auto* group = new QGroupBox(title, area);
    group->setLayout(grid);
    layout->addWidget(group);
    return layout;
}

QLabel* FamilyPage::pictureLabel(model::FieldId field, int width, int height, QWidget* parent) {
    auto* label = named(new QLabel(parent), field);
    label->setMinimumSize(scaledToScreen(parent, width), scaledToScreen(parent, height));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QSlider* FamilyPage::ruledSlider(model::FieldId field, int tickInterval,
                                 void (*move)(PageContext&, int), QWidget* parent) {
    auto* slider = named(new QSlider(Qt::Horizontal, parent), field);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    QObject::connect(slider, &QSlider::valueChanged, this, [this, move](int position) {
        if (placingSliders_) {
            return;
        }
        rules_.run([this, move, position] {
            move(context_, position);
            return true;
        });
    });
    return slider;
}

void FamilyPage::placeSliders(const std::function<void()>& place) {
    placingSliders_ = true;
    place();
    placingSliders_ = false;
}

} // namespace orx::forms::ui
