#include "results/ResultsLines.h"

#include "model/NumberFormat.h"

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

} // namespace orx::results
