#include "variable/ui/VariableDiffuserPage.h"

#include "engine/DataFolder.h"
#include "engine/SqliteProductData.h"
#include "forms/ui/FamilyPage.h"
#include "forms/ui/Layout.h"
#include "results/ui/DrawingPainter.h"
#include "variable/VariableDiffuserCharacteristicCurves.h"
#include "variable/VariableDiffuserControls.h"
#include "variable/VariableDiffuserPageRules.h"
#include "variable/VariableDiffuserPlacementRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace orx::variable::ui {

namespace {

using forms::ui::named;

class VariableDiffuserPage final : public forms::ui::FamilyPage {
public:
    using FamilyPage::FamilyPage;

    void pageShown(forms::PageContext& context) override {
        showSizes(context.state.variable.type);
        {
            const QSignalBlocker blocker(angle_);
            showVariablePage(context);
        }
        drawCurves();
    }

private:
    // A check box whose rule changes the angle options redraws the curves.
    QCheckBox* optionBox(const char* text, model::FieldId field, QWidget* parent,
                         void (*rule)(forms::PageContext&, bool)) {
        auto* box = named(new QCheckBox(QString::fromUtf8(text), parent), field);
        rules_.onClick(box, [this, box, rule] {
            rule(context_, box->isChecked());
            drawCurves();
        });
        return box;
    }

public:
    // What buildFamilyPage builds the page with.
    void buildSelection(QWidget* area) {
        auto* grid = new QGridLayout;
        addModelRows(
            grid, {"Diffuser type", {kTypeList, kSizeList}, variableTypeItems, variableSizeItems},
            [this](int index) {
                chooseVariableType(context_, index);
                sizeList_->setCurrentIndex(static_cast<int>(context_.state.variable.size));
                drawCurves();
            },
            [this](int index) {
                chooseVariableSize(context_, index);
                drawCurves();
            },
            area, 2);
        onLeave(forms::ui::addNumberRow(grid, QStringLiteral("Installation height   [m]"),
                                        kHeightBox, area),
                leaveInstallationHeight);

        const int angleRow = grid->rowCount();
        grid->addWidget(optionBox("Angle   [°]", kFixedAngleCheck, area, setFixedAngle), angleRow,
                        0);
        angle_ = named(new QSlider(Qt::Horizontal, area), kAngleTrackBar);
        angle_->setRange(kAngleTrackBarMinimum, kAngleTrackBarMaximum);
        angle_->setTickPosition(QSlider::TicksBelow);
        angle_->setTickInterval(10);
        grid->addWidget(angle_, angleRow, 1);
        grid->addWidget(named(new QLabel(area), kAngleText), angleRow, 2);
        QObject::connect(angle_, &QSlider::valueChanged, this, [this](int position) {
            rules_.run([this, position] {
                moveAngleTrackBar(context_, position);
                drawCurves();
                return true;
            });
        });

        const int startRow = grid->rowCount();
        grid->addWidget(
            optionBox("Starting angle   [°]", kStartingAngleCheck, area, setStartingAngleGiven),
            startRow, 0);
        auto* start = named(new QLineEdit(area), kStartingAngleBox);
        start->setAlignment(Qt::AlignRight);
        start->setMaximumWidth(forms::ui::numberBoxWidth(area));
        grid->addWidget(start, startRow, 1);
        onLeave(start, leaveStartingAngle);

        const int ringsRow = grid->rowCount();
        grid->addWidget(
            optionBox("Number of metal rings", kMetalRingsCheck, area, setMetalRingsGiven),
            ringsRow, 0);
        rings_ = named(new QComboBox(area), kMetalRingsList);
        for (int rings = 0; rings < kMetalRingItems; ++rings) {
            rings_->addItem(QString::number(rings));
        }
        grid->addWidget(rings_, ringsRow, 1);
        const int optionsRow = grid->rowCount();
        grid->addWidget(optionBox("Ceiling effect", kCeilingEffectCheck, area, setCeilingEffect),
                        optionsRow, 0);
        grid->addWidget(optionBox("Angle=f(dtz)", kAngleFromDtzCheck, area, setAngleFromDtz),
                        optionsRow, 1);
        grid->setColumnStretch(1, 1);

        picture_ = pictureLabel(kCurvesPicture, static_cast<int>(kCurvesWidth),
                                static_cast<int>(kCurvesHeight), area);
        picture_->setWordWrap(true);

        groupedSelection(area, QStringLiteral("Variable swirl diffuser"), grid)
            ->addWidget(picture_, 1);

        onActivated(rings_, [this](int index) {
            chooseMetalRings(context_, index);
            drawCurves();
        });
    }

    void buildPlacement(QWidget* page) {
        buildPlacementPage(page, {.boxes = {{kX1Box, leaveX1},
                                            {kX2Box, leaveX2},
                                            {kX3Box, leaveX3},
                                            {kX4Box, leaveX4},
                                            {kNlBox, leaveNl},
                                            {kNbBox, leaveNb},
                                            {kDlBox, leaveDl},
                                            {kDbBox, leaveDb}},
                                  .flowBox = kVolBox,
                                  .showButton = kShowPlacementButton,
                                  .mayShow = mayShowPlacement,
                                  .placeButton = kPlacementButton,
                                  .place = [](forms::PageContext& context) {
                                      const engine::SqliteProductData data(engine::dataFolder());
                                      placeDiffusersAutomatically(context, data);
                                  }});
    }

private:
    // The picture follows the model, the size and the angle options; tables
    // that cannot be read leave it with the reason.
    void drawCurves() {
        try {
            const engine::SqliteProductData data(engine::dataFolder());
            results::ui::showDrawing(
                picture_, Diffuser_CharacteristicCurves(context_.state, data, context_.format),
                static_cast<int>(kCurvesWidth), static_cast<int>(kCurvesHeight));
        } catch (const engine::ProductDataError& error) {
            picture_->setText(QString::fromStdString(error.what()));
        }
    }

    QSlider* angle_ = nullptr;
    QComboBox* rings_ = nullptr;
    QLabel* picture_ = nullptr;
};

} // namespace

std::unique_ptr<forms::ui::TerminalFamilyPage>
createVariableDiffuserPage(forms::ui::TerminalPageSetup& setup) {
    return forms::ui::buildFamilyPage<&VariableDiffuserPage::buildSelection,
                                      &VariableDiffuserPage::buildPlacement>(setup);
}

} // namespace orx::variable::ui
