#include "results/ResultsLines.h"

#include "model/NumberFormat.h"

#include <vector>

namespace orx::results {

std::string velocityLine(const char* valueTemplate, const char* belowTemplate, float v) {
    return v >= kLowestReportedVelocity
               ? model::formatTemplate(valueTemplate, static_cast<double>(v))
               : std::string(belowTemplate);
}

std::string pressureDropLine(const char* wholeTemplate, const char* tenthsTemplate, float dpt) {
    return model::formatTemplate(dpt >= kWholePascalsFrom ? wholeTemplate : tenthsTemplate,
                                 static_cast<double>(dpt));
}

std::string joinLines(std::span<const char* const> lines) {
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

std::string joinLines(std::initializer_list<std::span<const char* const>> blocks) {
    std::vector<const char*> lines;
    for (const std::span<const char* const> block : blocks) {
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return joinLines(lines);
}

std::string separationPointMessage(float Ld, const model::NumberFormat& format) {
    // Only the distance is a number of the user's format: the second
    // sentence keeps its full stops.
    return format.localize(model::formatTemplate(
               "Estimated separation point of a cooled jet from a ceiling occurs at distance "
               "%1.1f m !",
               static_cast<double>(Ld))) +
           "\nThe point of separation of a cold jet is influenced by the room convection "
           "currents and the actual heat balance in the room. Therefore the method of heating "
           "the room can influence the distance from the supply device to the separation "
           "point.";
}

} // namespace orx::results
