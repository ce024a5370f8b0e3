#include "results/FamilyKit.h"

namespace orx::results {

std::vector<std::string> placementLines(const std::vector<PlacementField>& fields,
                                        const model::NumberFormat& format) {
    std::vector<std::string> lines;
    lines.reserve(fields.size());
    for (const PlacementField& field : fields) {
        lines.push_back(
            field.wholeNumber
                ? model::formatTemplate(field.templateText, static_cast<int>(field.value))
                : format.localize(model::formatTemplate(field.templateText, field.value)));
    }
    return lines;
}

} // namespace orx::results
