#include "variable/VariableDiffuserKit.h"

#include "model/PhysicalConstants.h"
#include "results/ResultBlocks.h"
#include "results/ResultsLines.h"
#include "variable/VariableDiffuserCatalogue.h"
#include "variable/VariableDiffuserElevation.h"
#include "variable/VariableDiffuserJetModel.h"
#include "variable/VariableDiffuserPlacement.h"
#include "variable/VariableDiffuserSound.h"

#include <array>

namespace orx::variable {

using model::formatTemplate;
using results::ResultSheet;

namespace {

constexpr double kShortestPrintedThrow = 1.0;
// The entered velocity counts as the heating isovel from this value up.
constexpr double kIsovelTolerance = 0.1999;
// The report prints the "Angle=f(dtz)" list three entries a line to keep to
// its block.
constexpr std::size_t kAnglesPerPrintedLine = 3;

// A heating throw that ends above the occupied zone although the operation
// could not have set the vanes steeper: the warm air may not get down.
bool heatingThrowShort(const DiffuserThrow& jet, double clearance) {
    if (!isHeating(jet.operation) || !jet.throwKnown || !(jet.jet.h1 < clearance)) {
        return false;
    }
    switch (jet.operation) {
    case Operation::heatingAuto:
    case Operation::heatingFdtz:
        return jet.jet.angle >= kHighestHeatingAngle;
    case Operation::heatingMetalRingsSearch:
        return jet.rings == 0;
    default:
        return true;
    }
}

std::string throwLine(float h1, double Hinst) {
    if (h1 < kShortestPrintedThrow) {
        return "\nThrow of the diffuser : h1 < 1.0 m";
    }
    if (h1 > Hinst) {
        return formatTemplate("\nThrow of the diffuser : h1 > %1.1f m", Hinst);
    }
    return formatTemplate("\nThrow of the diffuser : h1 = %1.1f m", static_cast<double>(h1));
}

// The sheet's lines after the effective velocity as the report prints them:
// the entries of the "Angle=f(dtz)" list joined three to a line.
std::vector<std::string> printedResults(const ResultSheet& sheet) {
    std::vector<std::string> printed;
    std::string angles;
    std::size_t inLine = 0;
    const auto flush = [&] {
        if (!angles.empty()) {
            printed.push_back(angles);
            angles.clear();
            inLine = 0;
        }
    };
    bool afterVelocity = false;
    for (const results::ResultLine& line : sheet.lines()) {
        if (!afterVelocity) {
            afterVelocity = line.id == "veff";
            continue;
        }
        if (line.id == "angleOfDifference") {
            angles += (inLine == 0 ? "" : "   ") + line.text;
            if (++inLine == kAnglesPerPrintedLine) {
                flush();
            }
            continue;
        }
        flush();
        printed.push_back(line.text);
    }
    flush();
    return printed;
}

class VariableDiffuserKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override {
        results::WindowIdentity identity{"TForm26", "Variable Diffuser RX-80"};
        identity.hasChart = false;
        return identity;
    }

    ResultSheet sheet() const override {
        const model::VariableDiffuserBlock& v = state_.variable;
        const JetConditions conditions = JetConditions::of(state_);
        const DiffuserThrow jet = diffuserThrow(data_, state_);
        const bool heating = isHeating(jet.operation);

        ResultSheet sheet;
        const auto tell = [&sheet](const std::string& message) {
            sheet.messages.push_back({results::SideMessage::Kind::information, message});
        };

        sheet.add("type", localized("Diffuser type : %s",
                                    variableDiffuserDesignation(v.type, v.size).c_str()));
        // The heating tables give the throw to 0.2 m/s; only a fixed angle keeps
        // the entered velocity on the page.
        const bool heatingIsovel = heating && jet.operation != Operation::heatingFixedAngle;
        results::addDesignConditions(sheet, state_, heatingIsovel ? kHeatingIsovel : state_.vH1,
                                     conditions.dtz, results::ConditionNames::symbols, format_);
        if (heatingIsovel && (state_.vH1 < kIsovelTolerance || state_.vH1 > kHeatingIsovel)) {
            tell(kHeatingIsovelMessage);
        }
        sheet.add("Vol",
                  localized("\nDiffuser air flow rate : Vol = %1.1f l/s   ( %1.1f m3/h )", v.Vol,
                            v.Vol * model::kCubicMetresPerHourPerLitrePerSecond),
                  v.Vol);
        const double Aeff = effectiveArea(v.size);
        sheet.add("Aeff", localized("\nEffective diffuser area : Aeff = %1.3f m2", Aeff), Aeff);
        sheet.add("veff",
                  localized("\nEffective diffuser velocity : veff = %1.2f m/s", conditions.veff),
                  conditions.veff);
        sheet.add("H", localized("\nInstallation height of the diffuser : H = %1.1f m", v.H), v.H);

        results::ThrowCriterion criterion{std::nullopt, conditions.clearance()};
        results::KeyFigure angleFigure{"Angle", "°", 0, std::nullopt};
        if (jet.angleKnown) {
            const double angle = jet.jet.angle;
            sheet.add("angle", localized("\nAngle of the vanes : Angle = %1.0f °", angle), angle);
            angleFigure.value = angle;
        }
        if (jet.throwKnown) {
            sheet.add("h1", format_.localize(throwLine(jet.jet.h1, v.H)), jet.jet.h1);
            criterion.h1 = jet.jet.h1;
            if (jet.operation == Operation::coolingStartingAngleSearch) {
                const double angle = jet.jet.angle;
                sheet.add("startingAngle", localized("\nStarting angle : sta = %1.0f", angle),
                          angle);
            } else if (jet.operation == Operation::heatingMetalRingsSearch) {
                sheet.add("metalRings", localized("\nNumber of metal rings : mr = %d", jet.rings),
                          jet.rings);
            }
        }
        sheet.figures.throwCriterion = criterion;
        sheet.figures.familyFigures = {angleFigure, {"dtz", "K", 1, conditions.dtz}};
        if (jet.jet.status != 0) {
            const std::string message =
                statusMessage(jet.jet.status, heating, jet.operation == Operation::ceilingEffect);
            sheet.add("status", format_.localize("\n" + message), std::nullopt,
                      results::LineStatus::error);
            // The key figures give the message as its box tells it: whole, where
            // it runs over two lines, and in the program's own number format.
            sheet.figures.errorLine = message;
            tell(message);
        }
        if (!jet.angles.empty()) {
            sheet.add("anglesHeading", heating ? "\nHeating :" : "\nCooling :");
            for (const AngleOfDifference& entry : jet.angles) {
                if (entry.angle) {
                    const double angle = *entry.angle;
                    sheet.add("angleOfDifference",
                              localized("\nAngle( %1.0f °C ) = %1.0f °", entry.dtz, angle), angle);
                } else {
                    sheet.add("angleOfDifference", localized("\nAngle( %1.0f °C ) = _", entry.dtz));
                }
            }
        }
        if (heatingThrowShort(jet, conditions.clearance())) {
            sheet.add("shortHeatingThrow",
                      format_.localize(std::string("\n   ") + kShortHeatingThrowMessage));
            tell(kShortHeatingThrowMessage);
        }

        if (!jet.angleKnown) {
            return sheet;
        }
        const double angle = jet.jet.angle;
        const PressureDrop drop = Diffuser_dpt(
            data_, {v.size, v.Vol * model::kCubicMetresPerHourPerLitrePerSecond, angle});
        if (drop.status == 0) {
            results::addPressureDrop(sheet,
                                     localized("\nPressure drop on the diffuser : dpt = %1.1f Pa",
                                               static_cast<double>(drop.dpt)),
                                     drop.dpt);
        }
        const SoundResult sound = Diffuser_Lp(data_, state_, angle);
        if (sound.status == 1) {
            return sheet;
        }
        results::addRoomAcoustics(sheet, state_, false, format_);
        results::addSoundPower(sheet, "\nSound power level of the diffuser :", sound.power,
                               format_);
        if (sound.power.status != engine::AcousticsStatus::ok) {
            return sheet;
        }
        results::addSoundPressure(sheet, state_, sound.pressure, format_);
        return sheet;
    }

    std::string definitions() const override {
        static constexpr std::array<const char*, 5> kLines{
            "dtz [ K ] :   Temperature difference between the supply air and the room air",
            "Vol [ m3/h ] :   Air flow rate at the diffuser",
            "H [ m ] :   Installation height of the diffuser",
            "H1 [ m ] :   Distance between the diffuser and the stand level",
            "h1 [ m ] :   Throw of the diffuser",
        };
        return results::joinLines(
            {kLines, results::kDiffuserSoundDefinitions, results::kCeilingGridDefinitions});
    }

    // Beyond the shared blocks: the room elevation with the diffusers and
    // their throw in the "Air diffusion" block, the plan of the diffusers,
    // the placement values, the printed definitions (the window's list with
    // the distances combined and without its placement part), the diffuser
    // block and the results: the type line, the air flow in l/s and m3/h and
    // every line after the effective velocity, the "Angle=f(dtz)" list three
    // entries a line.
    results::ReportContent report(const ResultSheet& sheet) override {
        const model::VariableDiffuserBlock& v = state_.variable;
        results::ReportContent content;
        content.chart = variableElevation(state_, data_, format_, results::kReportChart);
        content.placementHeading = "Placement of diffusers :";
        content.placementPlan = results::cutToFrame(variablePlanDrawing(
            state_, results::kReportPlanWidth, results::kReportPlanHeight, format_));
        content.placementLines = results::ceilingGridPlacementLines(v, format_);
        content.definitions = results::printedDefinitions(
            definitions(), {"dl,db [ m ] :   Distance between the diffusers",
                            "X1,X2,X3,X4 [ m ] :   Distance between the diffuser and the wall"});

        content.terminalHeading = "Diffuser :";
        content.terminalLines.emplace_back(variableDiffuserModel(v.type).itemText);
        content.terminalLines.push_back(
            localized("diameter = %1.3f m   H = %1.2f m", nominalSize(v.size) / 1000.0, v.H));

        content.resultsHeading = results::resultsHeading(state_);
        content.resultsLines = sheet.texts("type");
        const std::vector<std::string> flow = sheet.texts("Vol");
        content.resultsLines.insert(content.resultsLines.end(), flow.begin(), flow.end());
        const std::vector<std::string> rest = printedResults(sheet);
        content.resultsLines.insert(content.resultsLines.end(), rest.begin(), rest.end());
        return content;
    }
};

} // namespace

std::unique_ptr<results::ResultWindowContent>
variableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format) {
    return results::contentOf<VariableDiffuserKit>(state, data, format);
}

} // namespace orx::variable
