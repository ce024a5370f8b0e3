#include "slots/SlotKit.h"

#include "model/PhysicalConstants.h"
#include "results/ResultBlocks.h"
#include "results/ResultsLines.h"
#include "slots/SlotCatalogue.h"
#include "slots/SlotChart.h"
#include "slots/SlotPlacement.h"
#include "slots/SlotSound.h"
#include "slots/SmallSlotKit.h"

#include <algorithm>
#include <array>

namespace orx::slots {

using model::formatTemplate;
using results::ResultSheet;

namespace {

constexpr std::array<const char*, 5> kSupplyTexts{
    "Cooling ( Coanda effect ) - One sided",
    "Cooling ( Coanda effect ) - Two sided",
    "Cooling ( Coanda effect ) - Alternate sided",
    "Cooling ( Coanda effect ) - Asymmetrical",
    "Heating - Vertical",
};

constexpr const char* kNoSeparationPointTip =
    "The jets of SL-40 and SL-50 diffusers stay attached to the ceiling up to the wall or the "
    "next diffuser: they have no point of separation !";
constexpr const char* kNoPenetrationTip =
    "Only the vertical heating jets have a penetration distance !";

// "Cooling ( Coanda effect ) - One sided" ... "Heating - Vertical".
std::string supplyText(int supply) {
    return kSupplyTexts[model::catalogueIndex(supply, kSupplyTexts.size())];
}

// The walls of the velocity and temperature lines.
enum class Wall { only, left, right };

struct LineCollector {
    const model::NumberFormat& format;
    std::vector<JetLine> velocities;
    std::vector<JetLine> temperatures;

    void velocity(std::string_view id, std::string label, const JetValue& value) {
        if (value.status != kJetNotValid) {
            velocities.push_back({id, format.localize(std::move(label)), value});
        }
    }
    void temperature(std::string label, const JetValue& value) {
        if (value.status != kJetNotValid) {
            temperatures.push_back({kTemperatureLine, format.localize(std::move(label)), value});
        }
    }
};

using WallFunction = JetValue (*)(const SlotJetInputs&, double, double);

// The four lines of a wall: velocity at the occupied-zone and at the floor
// level (x = X + H1 and x = X + H, s = X), and the temperature at both.
void wallLines(LineCollector& lines, const SlotJetInputs& in, Wall wall, bool rightWall,
               WallFunction vL, WallFunction dTL) {
    const double X = rightWall ? in.X2 : in.X1;
    const double xOcc = X + in.H1;
    const double xFloor = X + in.H;
    // The wall's name in the velocity lines, by which wall the page reports.
    struct VelocityLabels {
        const char* occupiedZone;
        const char* floor;
    };
    static constexpr VelocityLabels kOnly{
        "\nMean air velocity by the wall at the occupied zone level ( L=%1.1fm ) : vL",
        "\nMean air velocity by the wall at the floor level ( L=%1.1fm ) : vL"};
    static constexpr VelocityLabels kLeft{
        "\nMean air velocity by the left wall at the occupied zone level ( L=%1.1fm ) : vL",
        "\nMean air velocity by the left wall at the floor level ( L=%1.1fm ) : vL"};
    static constexpr VelocityLabels kRight{
        "\nMean air velocity by the right wall at the occupied zone level ( L=%1.1fm ) : vL",
        "\nMean air velocity by the right wall at the floor level ( L=%1.1fm ) : vL"};
    const VelocityLabels& labels =
        wall == Wall::only ? kOnly : (wall == Wall::left ? kLeft : kRight);
    lines.velocity(kOccupiedZoneVelocityLine, formatTemplate(labels.occupiedZone, xOcc),
                   vL(in, xOcc, X));
    lines.velocity(kFloorVelocityLine, formatTemplate(labels.floor, xFloor), vL(in, xFloor, X));
    if (rightWall) {
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L=X2+H1 ( "
                                         "L=%1.1fm ) : dtL/dtz",
                                         xOcc),
                          dTL(in, xOcc, X));
        lines.temperature(
            formatTemplate("\nTemperature quotient at the distance L=X2+H ( L=%1.1fm ) : dtL/dtz",
                           xFloor),
            dTL(in, xFloor, X));
    } else {
        lines.temperature(formatTemplate("\nTemperature quotient at the distance L=X1+H1 ( "
                                         "L=%1.1fm ) : dtL/dtz",
                                         xOcc),
                          dTL(in, xOcc, X));
        lines.temperature(
            formatTemplate("\nTemperature quotient at the distance L=X1+H ( L=%1.1fm ) : dtL/dtz",
                           xFloor),
            dTL(in, xFloor, X));
    }
}

// Between two diffusers: x = dl/2 + H1, s = dl.
void betweenLines(LineCollector& lines, const SlotJetInputs& in, WallFunction vH1,
                  WallFunction dTH1) {
    const double x = in.dl / 2.0 + in.H1;
    lines.velocity(kOccupiedZoneVelocityLine,
                   formatTemplate("\nMean air velocity between the diffusers at the distance H1 ( "
                                  "H1=%1.1fm ) : vH1",
                                  in.H1),
                   vH1(in, x, in.dl));
    lines.temperature(formatTemplate("\nTemperature quotient at the distance L=dl/2+H1 ( "
                                     "L=%1.1fm ) : dtL/dtz",
                                     x),
                      dTH1(in, x, in.dl));
}

// The pressure drop and the sound of the Results page for one design, each
// with its status, by the tables of its model.
struct SlotResults {
    SlotPressureDrop drop;
    SlotSound sound;
};
SlotResults slotResults(const model::DesignState& state, const engine::ProductData& data,
                        const SlotSelection& selection, const SlotOperatingPoint& point) {
    if (selection.type == kSl50) {
        return {sl50::Diffuser_dpt(data, point), sl50::Diffuser_Lp(data, state)};
    }
    return {sl40::Diffuser_dpt(data, point), sl40::Diffuser_Lp(data, state)};
}

} // namespace

std::vector<JetLine> slotJetLines(const SlotJetInputs& in, const SlotJetFunctions& f,
                                  const model::NumberFormat& format) {
    LineCollector lines{format, {}, {}};
    switch (in.supply) {
    case kOneSided:
        if (in.nl == 1) {
            const bool right = in.jetSide == 1;
            wallLines(lines, in, Wall::only, right, f.Cooling_vL_OneSided, f.Cooling_dTL_OneSided);
        } else if (in.nl == 2 && in.jetSide == 1) {
            betweenLines(lines, in, f.Cooling_vH1_OneSided, f.Cooling_dTH1_OneSided);
        } else if (in.nl == 2) {
            wallLines(lines, in, Wall::left, false, f.Cooling_vL_OneSided, f.Cooling_dTL_OneSided);
            wallLines(lines, in, Wall::right, true, f.Cooling_vL_OneSided, f.Cooling_dTL_OneSided);
        }
        break;
    case kTwoSided:
        if (in.nl >= 2) {
            betweenLines(lines, in, f.Cooling_vH1_TwoSided, f.Cooling_dTH1_TwoSided);
        }
        wallLines(lines, in, Wall::left, false, f.Cooling_vL_TwoSided, f.Cooling_dTL_TwoSided);
        wallLines(lines, in, Wall::right, true, f.Cooling_vL_TwoSided, f.Cooling_dTL_TwoSided);
        break;
    case kAlternateSided:
        if (in.nl >= 2) {
            betweenLines(lines, in, f.Cooling_vH1_AlternateSided, f.Cooling_dTH1_AlternateSided);
        }
        wallLines(lines, in, Wall::left, false, f.Cooling_vL_AlternateSided,
                  f.Cooling_dTL_AlternateSided);
        wallLines(lines, in, Wall::right, true, f.Cooling_vL_AlternateSided,
                  f.Cooling_dTL_AlternateSided);
        break;
    case kAsymmetrical:
        wallLines(lines, in, Wall::left, false, f.Cooling_vL_Asymmetrical_Left,
                  f.Cooling_dTL_Asymmetrical_Left);
        wallLines(lines, in, Wall::right, true, f.Cooling_vL_Asymmetrical_Right,
                  f.Cooling_dTL_Asymmetrical_Right);
        break;
    default:
        lines.velocity(
            kOccupiedZoneVelocityLine,
            formatTemplate("\nMean air velocity at the occupied zone level ( H1=%1.1fm ) : vH1",
                           in.H1),
            f.Heating_vH1_Vertical(in, in.H1));
        lines.velocity(
            kFloorVelocityLine,
            formatTemplate("\nMean air velocity at the floor level ( H1=%1.1fm ) : vH1", in.H),
            f.Heating_vH1_Vertical(in, in.H));
        lines.temperature(formatTemplate("\nTemperature quotient at the occupied zone level ( "
                                         "L=%1.1fm ) : dtL/dtz",
                                         in.H1),
                          f.Heating_dT_Vertical(in, in.H1));
        lines.temperature(
            formatTemplate("\nTemperature quotient at the floor level ( L=%1.1fm ) : dtL/dtz",
                           in.H),
            f.Heating_dT_Vertical(in, in.H));
        break;
    }
    std::vector<JetLine> all = std::move(lines.velocities);
    all.insert(all.end(), lines.temperatures.begin(), lines.temperatures.end());
    return all;
}

std::string jetVelocityText(double v) {
    return v >= results::kLowestReportedVelocity ? formatTemplate(" = %1.2f m/s", v)
                                                 : std::string(" < 0.10 m/s");
}

std::string jetTemperatureText(double dtL, double dtz) {
    // The exact zero of a fully mixed jet is written without its sign.
    return formatTemplate(" = %1.3f   dtL = %1.1f K", dtL / dtz + 0.0, dtL + 0.0);
}

void addDiffuserSoundPower(ResultSheet& sheet, const std::string& heading,
                           const engine::SoundPower& power, bool lwaTenths,
                           const model::NumberFormat& format) {
    sheet.add("soundPowerHeading", heading);
    results::addDiffuserSoundPowerLevels(sheet, power, lwaTenths, format);
}

std::string slotDefinitionsText() {
    static constexpr std::array<const char*, 9> kLines{
        "Vol [ l/sm ] :   Air flow rate at the diffuser per meter",
        "H1 [ m ] :   Distance between the diffuser and the stand level",
        "H [ m ] :   Installation height of the diffuser",
        "h1 [ m ] :   Vertical throw of the diffuser for heating",
        "h1max [ m ] :   Maximum throw of the diffuser for heating",
        "vH1 [ m/s ] :   Air velocity between the diffusers at the distance H1",
        "vL [ m/s ] :   Air velocity by the wall at the distance L",
        "dtz [ K ] :   Temperature difference between the supply air and the room air",
        "dtL [ K ] :   Temperature difference at the distance L",
    };
    static constexpr std::array<const char*, 1> kGap{""};
    return results::joinLines(
        {kLines, results::kDiffuserSoundDefinitions, kGap, results::kCeilingGridDefinitions});
}

results::WindowIdentity slotWindowIdentity(const model::DesignState& state) {
    return {std::string(slotModel(state.slot.type).resultWindow), "Slot Diffusers",
            "Air Diffusion"};
}

std::vector<results::ChartMenuItem> slotChartMenu(std::optional<std::string> separation,
                                                  const char* noSeparationTip,
                                                  std::optional<std::string> penetration,
                                                  const char* noPenetrationTip,
                                                  std::string discharge) {
    using results::ChartMenuItem;
    return {ChartMenuItem::messageItem("Point of Separation for Cooling", std::move(separation),
                                       noSeparationTip),
            ChartMenuItem::messageItem("Penetration Distance for Heating", std::move(penetration),
                                       noPenetrationTip),
            ChartMenuItem::placementItem("Placement of Diffusers"),
            ChartMenuItem::messageItem("Type of Air Discharge", std::move(discharge))};
}

results::ReportContent slotReport(const ResultSheet& sheet, const model::DesignState& state,
                                  const model::NumberFormat& format, results::Drawing chart,
                                  results::Drawing placementPlan, bool heating) {
    const model::SlotDiffuserBlock& slot = state.slot;
    const auto line = [&](const char* templateText, auto... values) {
        return format.localize(formatTemplate(templateText, values...));
    };
    results::ReportContent content;
    content.chart = std::move(chart);
    content.placementHeading = "Placement of diffusers :";
    content.placementPlan = std::move(placementPlan);
    content.placementLines = results::ceilingGridPlacementLines(slot, format);
    content.definitions = results::printedDefinitions(
        slotDefinitionsText(),
        {"dl,db [ m ] :   Distance between the diffusers",
         "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall"});

    content.terminalHeading = "Diffuser :";
    content.terminalLines = sheet.texts("supply");
    content.terminalLines.push_back(line("length = %1.1f m", slot.length));

    content.resultsHeading =
        heating ? "Calculation results for heating :" : "Calculation results for cooling :";
    content.resultsLines = sheet.texts("type");
    content.resultsLines.push_back(
        line("Diffuser air flow rate : Vol = %1.1f l/sm   ( %1.1f m3/hm )", slot.Vol,
             slot.Vol * model::kCubicMetresPerHourPerLitrePerSecond));
    const std::vector<std::string> jet = sheet.textsAfter("Vol");
    content.resultsLines.insert(content.resultsLines.end(), jet.begin(), jet.end());
    return content;
}

namespace {

class SlotKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override { return slotWindowIdentity(state_); }

    // The key figures: the highest velocity of the jet lines at the
    // occupied zone level as vH1 and the highest at the floor level, dtz,
    // dpt, the sound power and the sound pressure; the first velocity line
    // outside the model's range, or the first sound line without a figure,
    // is the error line.
    ResultSheet sheet() const override {
        const SlotSelection selection = slotSelection(state_.slot);
        const SlotJetInputs in = slotJetInputs(state_, selection);
        const double dtz = model::supplyTemperatureDifference(state_);

        ResultSheet sheet;
        sheet.add("type", localized("Diffuser type : %s", slotDesignation(selection).c_str()));
        sheet.add("supply", localized("\nSupply : %s", supplyText(selection.supply).c_str()));
        results::addDesignConditions(sheet, state_, state_.vH1, dtz,
                                     results::ConditionNames::symbols, format_);
        sheet.add("Vol",
                  localized("\nDiffuser air flow per meter : Vol = %1.1f l/sm", state_.slot.Vol),
                  state_.slot.Vol);

        // The quotient is dtL / (tz - To); without a temperature difference there
        // is no quotient to print.
        const double quotientDtz = in.tz - in.To();
        results::KeyFigure floor{"vfloor", "m/s", 2, std::nullopt};
        for (const JetLine& line : slotJetLines(in, slotJetFunctions(selection.type), format_)) {
            if (line.isTemperature()) {
                if (quotientDtz == 0.0) {
                    continue;
                }
                // A temperature outside the model's range stands in place of no
                // key figure, so it is not the error line.
                if (line.value.status == kJetOutsideRange) {
                    sheet.add(line.id, line.label + format_.localize(kOutsideModelRange),
                              std::nullopt, results::LineStatus::error);
                } else {
                    sheet.add(line.id,
                              line.label + format_.localize(
                                               jetTemperatureText(line.value.value, quotientDtz)),
                              line.value.value / quotientDtz);
                }
                continue;
            }
            if (line.value.status == kJetOutsideRange) {
                sheet.addError(line.id, line.label + format_.localize(kOutsideModelRange));
                continue;
            }
            const double v = line.value.value;
            sheet.add(line.id, line.label + format_.localize(jetVelocityText(v)), v);
            // Where a jet has come to rest its fitted velocity runs below zero,
            // which the Results page reads as still air.
            std::optional<double>& highest =
                line.id == kFloorVelocityLine ? floor.value : sheet.figures.vH1;
            const double still = std::max(v, 0.0);
            highest = std::max(highest.value_or(still), still);
        }
        sheet.figures.familyFigures.push_back(std::move(floor));
        sheet.figures.familyFigures.push_back({"dtz", "K", 1, dtz});

        const SlotOperatingPoint point = SlotOperatingPoint::of(state_, selection);
        const SlotResults computed = slotResults(state_, data_, selection, point);
        const SlotPressureDrop& drop = computed.drop;
        if (drop.status == 0) {
            results::addPressureDrop(
                sheet,
                localized("\nPressure drop on the diffuser ( regulation=%1.0f%% ) "
                          ": dpt = %1.1f Pa",
                          point.reg, static_cast<double>(drop.dpt)),
                drop.dpt);
        }
        // A diffuser without a length leaves the sound lines out; a level that
        // cannot be rated says so in place of the bands.
        const SlotSound& sound = computed.sound;
        const std::string powerHeading =
            localized("\nSound power level of the diffuser ( regulation=%1.0f%% ) :", point.reg);
        if (sound.status == 0) {
            addDiffuserSoundPower(sheet, powerHeading, sound.power, false, format_);
            results::addSoundPressure(sheet, state_, sound.pressure, format_);
        } else if (sound.power.status != engine::AcousticsStatus::ok) {
            addDiffuserSoundPower(sheet, powerHeading, sound.power, false, format_);
        }
        return sheet;
    }

    std::string definitions() const override { return slotDefinitionsText(); }

    results::Drawing chart(const results::ChartCanvas& canvas) override {
        return slotChart(state_, format_, canvas);
    }

    results::ReportContent report(const ResultSheet& sheet) override {
        return slotReport(sheet, state_, format_, slotChart(state_, format_, results::kReportChart),
                          results::cutToFrame(slotCeilingDrawing(
                              slotCeilingLayout(state_), results::kReportPlanWidth,
                              results::kReportPlanHeight, format_)),
                          !isCooling(slotJetInputs(state_)));
    }

    // The jets of these diffusers stay on the ceiling up to the wall or the
    // next diffuser, so the separation point is always greyed; the
    // penetration distance applies to the vertical heating jets only.
    std::vector<results::ChartMenuItem> chartMenu() const override {
        const SlotSelection selection = slotSelection(state_.slot);
        return slotChartMenu(std::nullopt, kNoSeparationPointTip,
                             penetrationMessage(slotJetInputs(state_, selection)),
                             kNoPenetrationTip, dischargeMessage(selection));
    }

private:
    // "Penetration Distance for Heating": how far below the ceiling the
    // vertical heating jets reach the permissible velocity; none outside
    // the vertical heating chart.
    std::optional<std::string> penetrationMessage(const SlotJetInputs& in) const {
        if (isCooling(in) || in.supply != kLargeHeatingVertical || !(state_.vH1 > 0.0)) {
            return std::nullopt;
        }
        double depth = 0.0;
        bool floor = false;
        for (const SlotJetPath& path : slotJetPaths(state_, state_.vH1)) {
            floor = floor || path.reachesFloor;
            for (const results::JetSection& section : path.path.sections) {
                depth = std::max(depth, state_.spaceHeight - section.centre.z);
            }
        }
        if (floor) {
            return localized("The heating jets reach the floor with more than the permissible "
                             "velocity of %1.2f m/s !",
                             state_.vH1);
        }
        return localized(
            "Penetration distance of the heating jets below the ceiling ( v = %1.2f m/s "
            ") : h = %1.1f m",
            state_.vH1, depth);
    }

    // "Type of Air Discharge": the diffuser, its supply and the side its jets
    // leave on.
    std::string dischargeMessage(const SlotSelection& selection) const {
        std::string text = slotDesignation(selection) + " : " + supplyText(selection.supply);
        const std::vector<std::string_view> sides =
            jetSideItems(selection.type, selection.supply, selection.slotIndex);
        if (!sides.empty()) {
            text += " ( " + std::string(sides[static_cast<std::size_t>(selection.jetSide)]) + " )";
        }
        return text;
    }
};

} // namespace

std::unique_ptr<results::ResultWindowContent> slotWindowContent(const model::DesignState& state,
                                                                const engine::ProductData& data,
                                                                const model::NumberFormat& format) {
    if (!isLargeModel(state.slot.type)) {
        return results::contentOf<SmallSlotKit>(state, data, format);
    }
    return results::contentOf<SlotKit>(state, data, format);
}

} // namespace orx::slots
