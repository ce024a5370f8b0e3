// Every control a family's page rules name (its *Controls.h table) is a
// widget of that family's terminal page, found by its object name, so that
// no rule writes to a box the page does not have.

#include "app/Families.h"
#include "forms/TerminalPages.h"
#include "tests/support/ui/MainWindowFixture.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace orx {
namespace {

namespace fs = std::filesystem;

// The object names of a family's control table, read from its header.
std::vector<std::string> controlNames(std::string_view family) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(ORX_SOURCE_DIR) / std::string(family))) {
        if (!entry.path().filename().string().ends_with("Controls.h")) {
            continue;
        }
        std::ifstream header(entry.path());
        std::ostringstream text;
        text << header.rdbuf();
        const std::string source = text.str();
        static const std::regex kField(R"re(model::FieldId\s+\w+\s*\{\s*"(\w+)"\s*\})re");
        for (std::sregex_iterator it(source.begin(), source.end(), kField), end; it != end; ++it) {
            names.push_back((*it)[1].str());
        }
    }
    return names;
}

using FamilyControls = testing::ui::MainWindowFixture;

TEST_F(FamilyControls, EveryNamedControlIsAWidgetOfItsFamilysPage) {
    ASSERT_NO_FATAL_FAILURE(startWindow());
    for (const app::FamilyDescriptor* family : app::families()) {
        SCOPED_TRACE(std::string(family->pageName));
        showPage(family->page);
        QWidget* page = control(forms::terminalPage(family->page).tabSheet);
        ASSERT_TRUE(page);
        const std::vector<std::string> names = controlNames(family->pageName);
        EXPECT_GT(names.size(), 10u) << "the family's control table was read";
        for (const std::string& name : names) {
            EXPECT_TRUE(page->findChild<QObject*>(QString::fromStdString(name))) << name;
        }
    }
}

} // namespace
} // namespace orx
