#include "slots/SmallSlotKit.h"

#include "results/ResultBlocks.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotKit.h"
#include "slots/SlotPlacement.h"
#include "slots/SmallSlotChart.h"
#include "slots/SmallSlotSound.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orx::slots {

using model::formatTemplate;
using results::ResultSheet;

namespace {

constexpr int kMostAngle = 60;

constexpr std::array<const char*, 9> kSupplyTexts{
    "Cooling ( Coanda effect ) - One sided",
    "Cooling ( Coanda effect ) - Two sided",
    "Cooling ( Coanda effect ) - Alternate sided",
    "Cooling ( Coanda effect ) - 2/3 left + 1/3 right",
    "Cooling - Wall",
    "Heating - Vertical",
    "Heating - Two sided ( 60° )",
    "Heating - Alternate sided ( 60° )",
    "Heating - Wall",
};

constexpr const char* kNoSeparationPointTip =
    "Only cooled jets along the ceiling (one-sided, two-sided, alternate-sided and wall supply) "
    "have a point of separation !";
constexpr const char* kNoPenetrationTip = "Only the heating jets have a penetration distance !";

// "Cooling ( Coanda effect ) - One sided" ... "Heating - Wall".
std::string supplyText(int supply) {
    return kSupplyTexts[model::catalogueIndex(supply, kSupplyTexts.size())];
}

bool showsAngleOf(const SmallSlotInputs& in) {
    return in.supply == kHeatingWall || (in.supply == kCoolingWall && isFreeWallJet(in));
}

// A jet line as it goes on the sheet.
struct JetSheetLine {
    std::string_view id;
    std::string text;
    std::optional<double> figure;
    bool outsideRange = false;
};

// The lines of the jets, velocities first, then temperatures; each label is
// formatted up to its value. The figures of the lines are gathered as they
// are written, so the size selection compares what the page shows.
struct Lines {
    const model::NumberFormat& format;
    double dtz; // tz - To, the denominator of the quotient
    std::vector<JetSheetLine> velocities;
    std::vector<JetSheetLine> temperatures;
    std::optional<double> occupiedZoneVelocity;
    std::optional<double> floorVelocity;
    std::optional<double> throwH1;

    static JetSheetLine outside(std::string_view id, std::string text) {
        return {id, std::move(text) + kOutsideModelRange, std::nullopt, true};
    }
    void velocity(std::string_view id, const std::string& label, int status, double v) {
        if (status == kJetNotValid) {
            return;
        }
        std::string text = format.localize(label);
        if (status == kJetOutsideRange) {
            velocities.push_back(outside(id, std::move(text)));
            return;
        }
        // A jet come to rest has a fitted velocity below zero, read as still
        // air.
        std::optional<double>& highest =
            id == kFloorVelocityLine ? floorVelocity : occupiedZoneVelocity;
        const double still = std::max(v, 0.0);
        highest = std::max(highest.value_or(still), still);
        velocities.push_back({id, text + format.localize(jetVelocityText(v)), v});
    }
    void velocity(std::string_view id, const std::string& label, const JetValue& value) {
        velocity(id, label, value.status, value.value);
    }
    // dtL in K; no quotient without a temperature difference.
    void temperature(const std::string& label, int status, double dtL) {
        if (status == kJetNotValid || dtz == 0.0) {
            return;
        }
        std::string text = format.localize(label);
        if (status == kJetOutsideRange) {
            temperatures.push_back(outside(kTemperatureLine, std::move(text)));
            return;
        }
        temperatures.push_back(
            {kTemperatureLine, text + format.localize(jetTemperatureText(dtL, dtz)), dtL / dtz});
    }
    void throwLine(std::string_view id, const std::string& label, int status, double h) {
        if (status == kJetNotValid) {
            return;
        }
        std::string text = format.localize(label);
        if (status == kJetOutsideRange) {
            velocities.push_back(outside(id, std::move(text)));
            return;
        }
        velocities.push_back({id, text + format.localize(formatTemplate(" = %1.1f m", h)), h});
    }
};

enum class Wall { only, left, right };

const char* wallName(Wall wall) {
    switch (wall) {
    case Wall::left:
        return "by the left wall";
    case Wall::right:
        return "by the right wall";
    default:
        return "by the wall";
    }
}

using WallFunction = JetValue (*)(const engine::ProductData&, const SmallSlotInputs&, double,
                                  double);

// The velocity and the temperature lines at the distance X from a wall:
// (y = H1, x = X + H1) at the occupied-zone level and (y = H, x = X + H) at
// the floor; the quotient is the table's at the path's horizontal part.
void wallLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in, Wall wall,
               bool rightWall, WallFunction vL) {
    const double X = rightWall ? in.X2 : in.X1;
    const std::string side = wallName(wall);
    const char* name = rightWall ? "X2" : "X1";
    lines.velocity(kOccupiedZoneVelocityLine,
                   formatTemplate("\nMean air velocity %s at the occupied zone level ( L=%1.1fm ) "
                                  ": vL",
                                  side.c_str(), X + in.H1),
                   vL(data, in, in.H1, X + in.H1));
    lines.velocity(kFloorVelocityLine,
                   formatTemplate("\nMean air velocity %s at the floor level ( L=%1.1fm ) : vL",
                                  side.c_str(), X + in.H),
                   vL(data, in, in.H, X + in.H));
    for (const auto& [height, suffix] : {std::pair{in.H1, "H1"}, std::pair{in.H, "H"}}) {
        const double L = X + height;
        const JetValue tq = tform30::Diffuser_TQ(data, in, L);
        lines.temperature(
            formatTemplate("\nTemperature quotient at the distance L=%s+%s ( L=%1.1fm ) : dtL/dtz",
                           name, suffix, L),
            tq.status, tq.value * lines.dtz);
    }
}

void betweenLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in,
                  const JetValue& vH1) {
    lines.velocity(kOccupiedZoneVelocityLine,
                   formatTemplate("\nMean air velocity between the diffusers at the distance H1 ( "
                                  "H1=%1.1fm ) : vH1",
                                  in.H1),
                   vH1);
    const double L = in.dl / 2.0 + in.H1;
    const JetValue tq = tform30::Diffuser_TQ(data, in, L);
    lines.temperature(
        formatTemplate("\nTemperature quotient at the distance L=dl/2+H1 ( L=%1.1fm ) : dtL/dtz",
                       L),
        tq.status, tq.value * lines.dtz);
}

void coolingWallLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in) {
    if (isFreeWallJet(in)) {
        const WallJetValue jet = tform30::Diffuser_Wall_vH1(in);
        lines.velocity(kOccupiedZoneVelocityLine,
                       formatTemplate("\nMean air velocity at the distance H1 ( H1=%1.1fm ) : vH1",
                                      in.Hw - in.occupiedZone),
                       jet.status, jet.v);
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L ( L=%1.1fm ) : "
                                         "dtL/dtz",
                                         jet.path),
                          jet.status, jet.dT);
        return;
    }
    // The jet clings to the ceiling across the space and falls down the
    // opposite wall.
    struct Level {
        double height;
        const char* name;
        std::string_view id;
    };
    for (const Level& level : {Level{in.H1, "occupied zone level", kOccupiedZoneVelocityLine},
                               Level{in.H, "floor level", kFloorVelocityLine}}) {
        const double x = in.spaceLength + level.height;
        const WallJetValue jet = tform30::Diffuser_Wall_vL(data, in, level.height, x);
        lines.velocity(level.id,
                       formatTemplate("\nMean air velocity by the wall at the %s ( L=%1.1fm ) : vL",
                                      level.name, x),
                       jet.status, jet.v);
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L ( L=%1.1fm ) : "
                                         "dtL/dtz",
                                         x),
                          jet.status, jet.dT);
    }
}

// The throws of the heating modes; none in the cooling modes.
std::optional<ThrowValue> heatingThrows(const SmallSlotInputs& in) {
    switch (in.supply) {
    case kHeatingVertical:
        return tform30::Diffuser_HeatingVertical_h1(in);
    case kHeatingTwoSided:
        return tform30::Diffuser_Heating2Sided_h1(in);
    case kHeatingAlternateSided:
        return tform30::Diffuser_HeatingInclined_h1(in);
    case kHeatingWall:
        return tform30::Diffuser_HeatingWallJet_h1(in);
    default:
        return std::nullopt;
    }
}

void jetLines(Lines& lines, const engine::ProductData& data, const SmallSlotInputs& in) {
    switch (in.supply) {
    case kOneSided:
        if (in.nl > 1) {
            betweenLines(lines, data, in, tform30::Diffuser_Cooling_vH1(data, in));
        } else if (in.nl == 1) {
            // A single diffuser blows towards the farther wall.
            wallLines(lines, data, in, Wall::only, in.X2 > in.X1, tform30::Diffuser_Cooling_vL);
        }
        return;
    case kTwoSided:
    case kAlternateSided: {
        const bool two = in.supply == kTwoSided;
        if (in.nl > 1) {
            betweenLines(lines, data, in,
                         two ? tform30::Diffuser_Cooling_vH1(data, in)
                             : tform30::Diffuser_Coolalt3_vH1(data, in));
        }
        // The nearer wall sees the faster jet.
        wallLines(lines, data, in, Wall::only, in.X2 < in.X1,
                  two ? tform30::Diffuser_Cooling_vL : tform30::Diffuser_Coolalt_vL);
        return;
    }
    case kTwoThirdsOneThird:
        wallLines(lines, data, in, Wall::left, false, tform30::Diffuser_CoolLeft_vL);
        wallLines(lines, data, in, Wall::right, true, tform30::Diffuser_CoolRight_vL);
        return;
    case kCoolingWall:
        coolingWallLines(lines, data, in);
        return;
    default:
        break;
    }
    if (const std::optional<ThrowValue> throws = heatingThrows(in)) {
        lines.throwLine(kThrowLine, "\nVertical throw of the diffuser : h1", throws->status,
                        throws->h1);
        if (throws->status == kJetValid) {
            lines.throwH1 = throws->h1;
        }
        lines.throwLine(kMaximumThrowLine, "\nMaximum throw of the diffuser : h1max",
                        throws->status, throws->h1max);
    }
}

} // namespace

SmallSlotKit::SmallSlotKit(const model::DesignState& state, const engine::ProductData& data,
                           model::NumberFormat format)
    : FamilyKit(state, data, format)
    , angle_(wallJetAngle(slotSelection(state.slot).supply, state.slot.wallJetAngle)) {}

SmallSlotInputs SmallSlotKit::inputs() const {
    return inputs(slotSelection(state_.slot));
}

SmallSlotInputs SmallSlotKit::inputs(const SlotSelection& selection) const {
    SmallSlotInputs in = smallSlotInputs(state_, selection);
    in.angle = angle_;
    return in;
}

results::WindowIdentity SmallSlotKit::identity() const {
    return slotWindowIdentity(state_);
}

ResultSheet SmallSlotKit::sheet() const {
    const SlotSelection selection = slotSelection(state_.slot);
    const SmallSlotInputs in = inputs(selection);
    const double dtz = model::supplyTemperatureDifference(state_);

    ResultSheet sheet;
    sheet.add("type", localized("Diffuser type : %s", slotDesignation(selection).c_str()));
    sheet.add("supply", localized("\nSupply : %s", supplyText(selection.supply).c_str()));
    results::addDesignConditions(sheet, state_, state_.vH1, dtz, results::ConditionNames::symbols,
                                 format_);
    sheet.add("Vol", localized("\nDiffuser air flow per meter : Vol = %1.1f l/sm", state_.slot.Vol),
              state_.slot.Vol);

    Lines lines{format_, in.tz - in.To(), {}, {}, {}, {}, {}};
    jetLines(lines, data_, in);
    // The velocities come before the temperatures, so a velocity outside the
    // model's range is the error line before any temperature.
    for (const std::vector<JetSheetLine>* part : {&lines.velocities, &lines.temperatures}) {
        for (const JetSheetLine& line : *part) {
            if (line.outsideRange) {
                sheet.addError(line.id, line.text);
            } else {
                sheet.add(line.id, line.text, line.figure);
            }
        }
    }
    results::KeyFigures& figures = sheet.figures;
    figures.vH1 = lines.occupiedZoneVelocity;
    figures.familyFigures.push_back({"vfloor", "m/s", 2, lines.floorVelocity});
    figures.familyFigures.push_back({"dtz", "K", 1, dtz});
    if (in.supply >= kHeatingVertical) {
        // The heating modes give the throw to the permissible velocity in
        // place of velocities: it is to end above the occupied zone, below
        // the ceiling or below the wall diffuser.
        const double mounting = in.supply == kHeatingWall ? in.Hw : in.H;
        figures.throwCriterion = results::ThrowCriterion{lines.throwH1, mounting - in.occupiedZone};
    }

    const SmallSlotOperatingPoint point = SmallSlotOperatingPoint::of(state_, selection);
    const SlotPressureDrop drop = tform30::Diffuser_dpt(data_, point);
    if (drop.status == 0) {
        results::addPressureDrop(
            sheet,
            localized(
                "\nPressure drop on the diffuser ( regulation flap=%1.0f%% ) : dpt = %1.1f Pa",
                point.reg, static_cast<double>(drop.dpt)),
            drop.dpt);
    }
    // An air flow outside the sound tables leaves the sound lines out; a
    // level that cannot be rated says so in place of the bands.
    const SlotSound sound = tform30::Diffuser_Lp(data_, state_);
    const std::string powerHeading = localized("\nSound power level of the diffuser :");
    if (sound.status == 0) {
        results::addRoomAcoustics(sheet, state_, true, format_);
        addDiffuserSoundPower(sheet, powerHeading, sound.power, true, format_);
        results::addSoundPressure(sheet, state_, sound.pressure, format_);
    } else if (sound.power.status != engine::AcousticsStatus::ok) {
        addDiffuserSoundPower(sheet, powerHeading, sound.power, true, format_);
    }
    return sheet;
}

std::string SmallSlotKit::definitions() const {
    return slotDefinitionsText();
}

results::Drawing SmallSlotKit::chart(const results::ChartCanvas& canvas) {
    return smallSlotChart(state_, inputs(), data_, format_, canvas);
}

results::ReportContent SmallSlotKit::report(const ResultSheet& sheet) {
    const SmallSlotInputs in = inputs();
    results::Drawing plan =
        isWallMode(in.type, in.supply)
            ? slotWallDrawing(slotWallLayout(state_), results::kReportPlanWidth,
                              results::kReportPlanHeight, format_)
            : slotCeilingDrawing(slotCeilingLayout(state_), results::kReportPlanWidth,
                                 results::kReportPlanHeight, format_);
    return slotReport(sheet, state_, format_,
                      smallSlotChart(state_, in, data_, format_, results::kReportChart),
                      results::cutToFrame(std::move(plan)), isSmallSlotHeating(in));
}

std::vector<results::ChartMenuItem> SmallSlotKit::chartMenu() const {
    const SlotSelection selection = slotSelection(state_.slot);
    const SmallSlotInputs in = inputs(selection);
    return slotChartMenu(separationMessage(in), kNoSeparationPointTip, penetrationMessage(in),
                         kNoPenetrationTip, dischargeMessage(selection, in));
}

bool SmallSlotKit::showsAngle() const {
    return showsAngleOf(inputs());
}

int SmallSlotKit::anglePosition() const {
    return static_cast<int>(std::lround(std::min(std::abs(angle_), double{kMostAngle})));
}

std::string SmallSlotKit::angleText() const {
    return localized("%1.0f °", angle_ + 0.0);
}

bool SmallSlotKit::setAnglePosition(int position) {
    const SmallSlotInputs in = inputs();
    angle_ = wallJetAngle(in.supply, std::clamp(position, 0, kMostAngle));
    if (in.supply == kCoolingWall) {
        return isFreeWallJet(in);
    }
    return in.supply == kHeatingWall && wallGap(in) > kHeatingWallGap;
}

std::optional<std::string> SmallSlotKit::separationMessage(const SmallSlotInputs& in) const {
    const JetValue distance = tform30::separationDistance(in);
    if (distance.status != kJetValid) {
        return std::nullopt;
    }
    return localized("Separation point of a cooled jet from a ceiling occurs at distance %1.1fm !",
                     distance.value);
}

std::optional<std::string> SmallSlotKit::penetrationMessage(const SmallSlotInputs& in) const {
    const std::optional<ThrowValue> throws = heatingThrows(in);
    if (!throws || throws->status != kJetValid) {
        return std::nullopt;
    }
    return localized("Vertical throw of the diffuser : h1 = %1.1f m", throws->h1) + "\n" +
           localized("Maximum throw of the diffuser : h1max = %1.1f m", throws->h1max);
}

std::string SmallSlotKit::dischargeMessage(const SlotSelection& selection,
                                           const SmallSlotInputs& in) const {
    std::string text = slotDesignation(selection) + " : " + supplyText(in.supply);
    if (showsAngleOf(in)) {
        text += " ( " + angleText() + " )";
    }
    return text;
}

SmallSlotKit* smallSlotKit(results::ResultWindowContent& content) {
    return dynamic_cast<SmallSlotKit*>(&content.kit());
}

} // namespace orx::slots
