#pragma once

#include "engine/ProductData.h"
#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/FamilyKit.h"
#include "results/ResultWindowContent.h"

#include <memory>
#include <string>

namespace orx::variable {

inline constexpr const char* kHeatingIsovelMessage =
    "The throw length for heating is calculated with 0.20 m/s isovel !";
inline constexpr const char* kShortHeatingThrowMessage =
    "The throw length for heating might be too small !";

// The variable diffuser window "Variable Diffuser RX-80", which has the
// "Results" and "Definitions" pages and no chart. Its Results give the
// design, the vane angle and throw of the operation the options select (or
// the message of its status, also told in a box), the "Angle=f(dtz)" list,
// the pressure drop and the sound; the key figures judge the velocity by
// the throw to the permissible velocity against the distance to the
// occupied zone, and add the vane angle and dtz.
class VariableDiffuserKit final : public results::FamilyKit {
public:
    using FamilyKit::FamilyKit;

    results::WindowIdentity identity() const override;
    results::ResultSheet sheet() const override;
    std::string definitions() const override;
    // Beyond the shared blocks: the room elevation with the diffusers and
    // their throw in the "Air diffusion" block, the plan of the diffusers,
    // the placement values, the printed definitions (the window's list with
    // the distances combined and without its placement part), the diffuser
    // block and the results: the type line, the air flow in l/s and m3/h and
    // every line after the effective velocity, the "Angle=f(dtz)" list three
    // entries a line.
    results::ReportContent report(const results::ResultSheet& sheet) override;
};

// The window the Variable Diffusers page's Calculate opens.
std::unique_ptr<results::ResultWindowContent>
variableWindowContent(const model::DesignState& state, const engine::ProductData& data,
                      const model::NumberFormat& format);

} // namespace orx::variable
