// Any bytes given to the project-file reader must be either refused with a
// message or read into a state that writes and reads back to itself.
#include "model/ProjectFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orx::model;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DesignState start;
    const ProjectParseResult first = parseProject(text, start, "fuzz.orx");
    if (!first.state) {
        if (first.error.message.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string written = serializeProject(*first.state);
    const ProjectParseResult second = parseProject(written, start, "fuzz.orx");
    if (!second.state || serializeProject(*second.state) != written) {
        std::abort();
    }
    return 0;
}
