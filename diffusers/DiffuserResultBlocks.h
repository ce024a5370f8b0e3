#pragma once

#include "model/DesignState.h"
#include "model/NumberFormat.h"
#include "results/Drawing.h"
#include "results/Report.h"
#include "results/ResultSheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace orx::diffusers {

// What the formula windows and the table window of the ceiling diffusers
// print alike.

// The first Results lines: the diffuser type (id "type"), the design
// conditions with their symbols, and the air flow of one diffuser in l/s and
// m3/h (id "Vol").
void addDiffuserHeading(results::ResultSheet& sheet, const model::DesignState& state,
                        const model::NumberFormat& format);

// "Pressure drop on the diffuser ( regulation=75% ) : dpt = 12.3 Pa" (id
// "dpt"), marked as the key figure.
void addDiffuserPressureDrop(results::ResultSheet& sheet, double regulation, float dpt,
                             const model::NumberFormat& format);

// "Sound power level of the diffuser ( regulation=75% ) :" (id
// "soundPowerHeading").
void addSoundPowerHeading(results::ResultSheet& sheet, double regulation,
                          const model::NumberFormat& format);

// What the report of a diffuser window prints beyond the shared blocks: its
// chart, the plan of the diffusers dimensioned along the walls, the
// placement values, the printed definitions (the window's list with the
// distances combined after its air flow line, the one starting with
// airFlowDefinition, and without its placement part), the diffuser lines,
// and the results: the type line and every line of the sheet from the air
// flow on.
results::ReportContent diffuserReport(const model::DesignState& state,
                                      const model::NumberFormat& format,
                                      const results::ResultSheet& sheet, results::Drawing chart,
                                      std::vector<std::string> terminalLines,
                                      const std::string& definitions,
                                      std::string_view airFlowDefinition);

} // namespace orx::diffusers
