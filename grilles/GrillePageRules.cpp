#include "grilles/GrillePageRules.h"

#include "engine/Interpolation.h"
#include "forms/BoxInput.h"
#include "forms/CommonChecks.h"
#include "forms/PlacementRules.h"
#include "forms/TerminalPages.h"
#include "grilles/GrilleCatalogue.h"
#include "grilles/GrilleControls.h"
#include "grilles/GrillePlacementRules.h"
#include "grilles/GrilleSound.h"
#include "model/CatalogueIndex.h"
#include "model/NumberFormat.h"

#include <array>
#include <iterator>

namespace orx::grilles {

namespace {

using forms::failsWhen;
using forms::PageContext;

struct AnglePoint {
    double tz; // degC
    double alpha;
};

// Blade angle of the turning blades against the supply air temperature.
constexpr std::array<AnglePoint, 13> kBladeAngles{{
    {19.74, -10},
    {20.04, -10.5},
    {20.98, -13},
    {21.65, -17},
    {22.19, -22},
    {22.90, -28},
    {23.09, -30},
    {23.59, -36},
    {23.96, -39},
    {24.18, -44},
    {24.39, -47},
    {25.06, -52},
    {26.23, -53},
}};

constexpr double kMaximumCoolingAngle = 30.0;
constexpr double kMaximumHeatingAngle = -30.0;

std::string angleText(double alpha) {
    return model::formatTemplate("%1.0f", alpha);
}

void showRegulation(PageContext& context) {
    const double reg =
        effectiveRegulation(context.state.grille.damper, context.state.grille.regulation);
    context.view.setText(kRegulationText, model::formatTemplate("%1.0f %%", reg));
}

constexpr std::array<model::FieldId, 3> kDamperButtons{kDamperTButton, kDamperFButton,
                                                       kDamperEButton};
constexpr std::array<model::FieldId, 3> kDuctVelocityButtons{
    kDuctVelocity4Button, kDuctVelocity6Button, kDuctVelocity8Button};

void enableRegulationControls(PageContext& context, int damper) {
    context.view.setEnabled(kRegulationSlider, damper != kDamperT);
    context.view.setEnabled(kDuctVelocityGroup, damper == kDamperE);
}

// The angle a model with fixed angles takes when it is chosen: 0° for GA-30;
// for GA-40 -15° in heating (dtz > 0), +15° otherwise.
double allowedModelAngle(int type, double dtz) {
    if (type == kGa40) {
        return dtz > 0 ? -15.0 : 15.0;
    }
    return 0.0;
}

} // namespace

double trBladeAngle(double supplyTemperatureCelsius) {
    const double tz = supplyTemperatureCelsius;
    if (!(tz >= kBladeAngles.front().tz)) {
        return kBladeAngles.front().alpha;
    }
    for (std::size_t i = 0; i + 1 < kBladeAngles.size(); ++i) {
        if (tz < kBladeAngles[i + 1].tz) {
            return engine::interpolateLinear(tz, kBladeAngles[i].tz, kBladeAngles[i].alpha,
                                             kBladeAngles[i + 1].tz, kBladeAngles[i + 1].alpha);
        }
    }
    return kBladeAngles.back().alpha;
}

results::Drawing bladeAngleCharacteristic(double supplyTemperatureCelsius,
                                          const model::NumberFormat& format) {
    using namespace results;
    // Supply temperatures from 16 to 28 degC, angles from -60 to 0 degrees.
    constexpr double kFirst = 16.0;
    constexpr double kLast = 28.0;
    constexpr double kLowest = -60.0;
    Drawing drawing;
    drawing.canvasWidth = 320;
    drawing.canvasHeight = 220;
    drawing.viewport = {kFirst, kLast, kLowest, 0.0, 40.0, 20.0, 260.0, 160.0};
    const auto label = [&drawing](Space space, Point at, Point offset, std::string text,
                                  Anchor anchor, Colour colour, double size, bool bold) {
        drawing.add(Label{space, at, offset, std::move(text), anchor, colour, size, bold});
    };
    drawing.add(
        Rectangle{Space::room, {kFirst, kLowest}, {kLast, 0.0}, std::nullopt, colours::black, 1.0});
    for (double tz = kFirst; tz <= kLast; tz += 2) {
        label(Space::room, {tz, kLowest}, {0.0, 4.0},
              format.localize(model::formatTemplate("%1.0f", tz)), Anchor::top, colours::black,
              10.0, false);
    }
    for (double alpha = kLowest; alpha <= 0.0; alpha += 10) {
        if (alpha > kLowest && alpha < 0.0) {
            drawing.add(Polyline{Space::room,
                                 {{kFirst, alpha}, {kLast, alpha}},
                                 colours::grey,
                                 0.5,
                                 LineStyle::dotted});
        }
        label(Space::room, {kFirst, alpha}, {-4.0, 0.0}, angleText(alpha), Anchor::right,
              colours::black, 10.0, false);
    }
    std::vector<Point> curve{{kFirst, kBladeAngles.front().alpha}};
    for (const AnglePoint& point : kBladeAngles) {
        curve.push_back({point.tz, point.alpha});
    }
    curve.push_back({kLast, kBladeAngles.back().alpha});
    drawing.add(Polyline{Space::room, curve, colours::blue, 2.0, LineStyle::solid});
    label(Space::canvas, {160.0, 4.0}, {}, "Angle of the jet [°]", Anchor::top, colours::black,
          11.0, false);
    label(Space::canvas, {160.0, 216.0}, {}, "Supply air temperature [°C]", Anchor::bottom,
          colours::black, 11.0, false);
    const double tz = supplyTemperatureCelsius;
    if (tz >= kFirst && tz <= kLast) {
        const double alpha = trBladeAngle(tz);
        drawing.add(Polyline{Space::room,
                             {{tz, kLowest}, {tz, alpha}, {kFirst, alpha}},
                             colours::red,
                             1.0,
                             LineStyle::dashed});
        label(Space::room, {tz, alpha}, {4.0, -4.0}, angleText(alpha), Anchor::bottomLeft,
              colours::red, 11.0, true);
    }
    return drawing;
}

std::vector<std::string> grilleTypeItems() {
    std::vector<std::string> items;
    for (const GrilleModel& model : grilleModels()) {
        items.push_back(modelItemText(model));
    }
    return items;
}

std::vector<std::string> grilleSizeItems(int type) {
    std::vector<std::string> items;
    const GrilleModel& model = grilleModel(type);
    for (const GrilleSize& size : sizes(model.sizeList)) {
        items.push_back(sizeItemText(model, size));
    }
    return items;
}

void refreshTrAngle(PageContext& context) {
    model::GrilleBlock& g = context.state.grille;
    if (!isTrModel(g.type)) {
        return;
    }
    g.jetAngle = trBladeAngle(model::celsiusFromKelvin(context.state.tz));
    context.view.setText(kJetAngleBox, angleText(g.jetAngle));
}

void chooseGrilleType(PageContext& context, int type) {
    model::GrilleBlock& g = context.state.grille;
    g.type = type;
    g.size = 0;
    context.view.setCurrentIndex(kSizeList, 0);
    refreshTrAngle(context);
    // A model that blows at fixed angles takes the one its rule allows, so an
    // angle typed for another model cannot reach its results.
    if (modelAngleFailure(g.type, g.jetAngle)) {
        g.jetAngle = allowedModelAngle(g.type, model::supplyTemperatureDifference(context.state));
        context.view.setText(kJetAngleBox, context.format.fixed(g.jetAngle, 1));
    }
}

void chooseSupply(PageContext& context, int supply) {
    context.state.grille.supply = supply;
    updateAndShowGrilleFlow(context);
}

bool leaveJetAngle(PageContext& context) {
    // A TR model's angle follows the supply temperature; the box only shows
    // it, rounded, and leaving it must not store the rounded value.
    if (isTrModel(context.state.grille.type)) {
        return true;
    }
    const auto value =
        forms::readRequiredNumber(context, kJetAngleBox, forms::kDetermineJetAngleMessage);
    if (!value) {
        return false;
    }
    model::GrilleBlock& g = context.state.grille;
    g.jetAngle = *value;
    if (const auto failure = modelAngleFailure(g.type, g.jetAngle)) {
        forms::refuseBox(context, kJetAngleBox, *failure);
        return false;
    }
    return true;
}

RegulationSlider regulationSliderOf(const model::DesignState& state) {
    if (state.grille.damper == kDamperT) {
        return {50, false};
    }
    return {forms::regulationSliderPosition(state.grille.regulation, kRegulationSliderMaximum),
            true};
}

RegulationSlider chooseDamper(PageContext& context, int damper) {
    model::GrilleBlock& g = context.state.grille;
    g.damper = damper;
    g.regulation = damper == kDamperT ? 50.0 : 100.0;
    enableRegulationControls(context, damper);
    showRegulation(context);
    return regulationSliderOf(context.state);
}

void moveRegulationSlider(PageContext& context, int position) {
    context.state.grille.regulation = forms::kFullRegulation - position;
    showRegulation(context);
}

void showGrillePage(PageContext& context) {
    const model::GrilleBlock& g = context.state.grille;
    context.view.setCurrentIndex(
        kTypeList, static_cast<int>(model::catalogueIndex(g.type, kGrilleModelCount)));
    context.view.setCurrentIndex(
        kSizeList, static_cast<int>(
                       model::catalogueIndex(g.size, sizes(grilleModel(g.type).sizeList).size())));
    context.view.setCurrentIndex(kSupplyList, static_cast<int>(model::catalogueIndex(g.supply, 2)));
    context.view.setText(kJetAngleBox, isTrModel(g.type) ? angleText(g.jetAngle)
                                                         : context.format.fixed(g.jetAngle, 1));
    const auto damper = static_cast<std::size_t>(model::catalogueIndex(g.damper, 3));
    for (std::size_t i = 0; i < kDamperButtons.size(); ++i) {
        context.view.setChecked(kDamperButtons[i], i == damper);
    }
    const auto duct = static_cast<std::size_t>(model::catalogueIndex(g.ductVelocityChoice, 3));
    for (std::size_t i = 0; i < kDuctVelocityButtons.size(); ++i) {
        context.view.setChecked(kDuctVelocityButtons[i], i == duct);
    }
    enableRegulationControls(context, static_cast<int>(damper));
    showRegulation(context);
    showPlacement(context);
}

std::optional<std::string> modelAngleFailure(int type, double jetAngle) {
    if (type == kGa30 && jetAngle != 0.0) {
        return std::string(kGa30AngleMessage);
    }
    if (type == kGa40 && jetAngle != 15.0 && jetAngle != -15.0) {
        return std::string(kGa40AngleMessage);
    }
    return std::nullopt;
}

namespace {

std::optional<std::string> grilleStoredValueChecks(const model::DesignState& state) {
    if (auto failure = placementValueChecks(state)) {
        return failure;
    }
    const model::GrilleBlock& g = state.grille;
    const double reg = effectiveRegulation(g.damper, g.regulation);
    if (auto failure =
            forms::rangeFailure(reg, {kLeastRegulation, kRegulationRangeMessage,
                                      forms::kFullRegulation, kRegulationRangeMessage})) {
        return failure;
    }
    if (auto failure = forms::terminalFlowFailure(g.nb, g.Vol, state.qSpace, kGrilleFlowMessage)) {
        return failure;
    }
    return isTrModel(g.type) ? std::nullopt : modelAngleFailure(g.type, g.jetAngle);
}

std::optional<std::string> grilleCalculateChecks(const model::DesignState& state) {
    if (auto failure = forms::sharedRowChecks(state)) {
        return failure;
    }
    const model::GrilleBlock& g = state.grille;
    const double dtz = model::supplyTemperatureDifference(state);
    const bool tr = isTrModel(g.type);
    if (auto failure =
            failsWhen(!tr && dtz < 0 && (g.jetAngle < 0 || g.jetAngle > kMaximumCoolingAngle),
                      kCoolingAngleMessage)) {
        return failure;
    }
    if (auto failure =
            failsWhen(!tr && dtz > 0 && (g.jetAngle > 0 || g.jetAngle < kMaximumHeatingAngle),
                      kHeatingAngleMessage)) {
        return failure;
    }
    if (auto failure = failsWhen(g.X3 == 0 || g.X4 == 0 || g.nb == 0 || g.H == 0,
                                 forms::kDeterminePlacementMessage)) {
        return failure;
    }
    if (auto failure =
            failsWhen(!Grille_PlacementCheck(state), forms::kInconsistentPlacementMessage)) {
        return failure;
    }
    const double Hg = grilleDimensions(g.type, g.size).Hg;
    return failsWhen((state.spaceHeight - g.H) - Hg / 2 < kMinimumCeilingDistance,
                     kCeilingDistanceMessage);
}

std::vector<forms::NamedBox> grilleNamedBoxes(const model::DesignState& state) {
    const model::GrilleBlock& g = state.grille;
    const model::FieldId flowInSpace =
        forms::terminalPage(forms::TerminalPageKind::grilles).row(forms::SharedRow::flowInSpace);
    return {
        {kX3MinimumMessage, kX3Box},
        {kX4MinimumMessage, kX4Box},
        {forms::kNegativeHeightMessage, kHBox},
        {kCountMinimumMessage, kNbBox},
        {kGapMinimumMessage, kDbBox},
        {kRegulationRangeMessage, kRegulationSlider},
        // Leaving the flow row shares the flow among the grilles again.
        {kGrilleFlowMessage, flowInSpace},
        {kGa30AngleMessage, kJetAngleBox},
        {kGa40AngleMessage, kJetAngleBox},
        {kCoolingAngleMessage, kJetAngleBox},
        {kHeatingAngleMessage, kJetAngleBox},
        {forms::kDeterminePlacementMessage,
         forms::firstMissingBox({{g.X3, kX3Box}, {g.X4, kX4Box}, {g.nb, kNbBox}}, kHBox)},
        // The row does not add up to the width of the space; its first
        // distance is where the user starts again.
        {forms::kInconsistentPlacementMessage, kX3Box},
        {kCeilingDistanceMessage, kHBox},
    };
}

std::vector<model::StoredIndex> grilleStoredIndices(const model::DesignState& state) {
    const model::GrilleBlock& g = state.grille;
    return {
        {"grille type", g.type, kGrilleModelCount},
        {"grille size", g.size, sizes(grilleModel(g.type).sizeList).size()},
        {"grille supply", g.supply, 2},
        {"grille damper", g.damper, kDamperButtons.size()},
    };
}

std::optional<forms::SizeChoice> grilleSizeChoice(const model::DesignState&, int type, int size) {
    const GrilleDimensions dims = grilleDimensions(type, size);
    return forms::SizeChoice{type, size, grilleDesignation(type, size), dims.B * dims.Hg};
}

void grilleFollowChosenSize(PageContext& context, const model::DesignState& before) {
    model::GrilleBlock& g = context.state.grille;
    // A placement not made yet is left to "Determine placement !".
    if (g.X3 == 0 || g.X4 == 0 || g.nb == 0) {
        return;
    }
    const double shorter = grilleDimensions(before.grille.type, before.grille.size).B -
                           grilleDimensions(g.type, g.size).B;
    g.X3 += shorter / 2;
    g.X4 += shorter / 2;
    if (g.nb > 1) {
        g.db += shorter;
    }
    showPlacement(context);
}

constexpr forms::SizeCatalogue kSizes(
    {kTypeList, kSizeList}, kGrilleModelCount,
    [](const model::DesignState& s) { return s.grille.type; },
    [](int type) { return static_cast<int>(sizes(grilleModel(type).sizeList).size()); },
    grilleSizeChoice, chooseGrilleType, chooseGrilleSize, grilleFollowChosenSize);

} // namespace

GrillePageRules::GrillePageRules()
    : forms::FamilyPageRules(forms::TerminalPageKind::grilles, updateAndShowGrilleFlow,
                             grilleStoredValueChecks, grilleCalculateChecks, grilleNamedBoxes,
                             grilleStoredIndices, kSizes, refreshTrAngle) {}

} // namespace orx::grilles
