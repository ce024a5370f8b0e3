// Any bytes given to the project-file reader must be either refused with a
// message or read into a state that writes and reads back to itself. Read
// from a file, the same bytes must give the same project or the same message.
#include "model/ProjectFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The file each input is written to, in a folder of this run's own that is
// removed when the run ends.
class InputFile {
public:
    InputFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orx-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        folder_ = pattern;
    }
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::filesystem::path write(std::string_view text) const {
        const std::filesystem::path path = folder_ / "input.orx";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return path;
    }

private:
    std::filesystem::path folder_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orx::model;
    static const InputFile input;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DesignState start;
    const ProjectParseResult first = parseProject(text, start, "fuzz.orx");

    const std::filesystem::path path = input.write(text);
    const ProjectParseResult fromFile = readProjectFile(path, start);
    if (size > kLargestProjectFile) {
        if (fromFile.state || fromFile.error.message.find(path.string()) == std::string::npos) {
            std::abort();
        }
    } else {
        const ProjectParseResult named = parseProject(text, start, path.string());
        if (fromFile.state.has_value() != named.state.has_value() ||
            fromFile.error.message != named.error.message ||
            (fromFile.state &&
             serializeProject(*fromFile.state) != serializeProject(*named.state))) {
            std::abort();
        }
    }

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
