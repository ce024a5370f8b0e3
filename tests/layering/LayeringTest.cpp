#include "tests/layering/IncludeRules.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace orx::testing {
namespace {

namespace fs = std::filesystem;

std::string listed(const std::vector<IncludeViolation>& violations) {
    std::ostringstream text;
    for (const IncludeViolation& violation : violations) {
        text << violation.file << ":" << violation.line << ": " << violation.message << "\n";
    }
    return text.str();
}

fs::path floorsFile() {
    return fs::path(ORX_SOURCE_DIR) / "tests/layering/floors.txt";
}

TEST(Layering, EveryIncludeOfTheTreeKeepsToItsFloor) {
    const auto violations = checkIncludes(ORX_SOURCE_DIR, floorsFile());
    EXPECT_TRUE(violations.empty()) << listed(violations);
}

// A small tree with one include of each kind the rules forbid, beside
// includes they allow, on the floors of the real tree.
TEST(Layering, NamesFileAndLineOfEveryForbiddenInclude) {
    const TempFolder tree;
    tree.write("model/State.h", "#pragma once\n#include <string>\n");
    tree.write("engine/Data.cpp", "#include \"engine/Data.h\"\n#include \"model/State.h\"\n");
    tree.write("forms/Rules.cpp", "#include \"forms/Rules.h\"\n"
                                  "#include \"results/Drawing.h\"\n");
    tree.write("grilles/Jet.cpp", "#include \"grilles/Jet.h\"\n"
                                  "#include \"forms/Rules.h\"\n"
                                  "  #  include \"diffusers/Catalogue.h\"\n"
                                  "#include <QString>\n"
                                  "#include \"forms/ui/InputRules.h\"\n"
                                  "#include \"app/Families.h\"\n");
    tree.write("grilles/ui/Page.cpp",
               "#include <QWidget>\n#include <QtWidgets/QLabel>\n#include \"forms/ui/Layout.h\"\n");
    tree.write("criteria/Rules.h", "#include \"grilles/Jet.h\"\n");
    tree.write("results/Report.h", "#include <QtGui/QFont>\n#include \"placement/Frame.h\"\n");
    tree.write("app/cli/Command.cpp", "#include <QString>\n#include \"grilles/Jet.h\"\n");
    tree.write("grilles/notes.txt", "#include \"app/Families.h\"\n");

    const auto violations = checkIncludes(tree.path(), floorsFile());
    EXPECT_EQ(listed(violations),
              "criteria/Rules.h:1: includes \"grilles/Jet.h\" of another family (grilles/)\n"
              "forms/Rules.cpp:2: includes \"results/Drawing.h\" from results/, a floor above "
              "forms/\n"
              "grilles/Jet.cpp:3: includes \"diffusers/Catalogue.h\" of another family "
              "(diffusers/)\n"
              "grilles/Jet.cpp:4: includes the Qt header <QString> outside a ui/ folder and "
              "app/\n"
              "grilles/Jet.cpp:5: includes the Qt part \"forms/ui/InputRules.h\" outside a ui/ "
              "folder and app/\n"
              "grilles/Jet.cpp:6: includes \"app/Families.h\" from app/, a floor above "
              "grilles/\n"
              "results/Report.h:1: includes the Qt header <QtGui/QFont> outside a ui/ folder "
              "and app/\n");
}

TEST(Layering, RefusesAFloorsFileItCannotUnderstand) {
    const TempFolder tree;
    const fs::path floors = tree.write("floors.txt", "floor model\nstorey engine\n");
    EXPECT_THROW(checkIncludes(tree.path(), floors), std::runtime_error);
    const fs::path twice = tree.write("twice.txt", "floor model\nfloor model engine\n");
    EXPECT_THROW(checkIncludes(tree.path(), twice), std::runtime_error);
    EXPECT_THROW(checkIncludes(tree.path(), tree.path() / "missing.txt"), std::runtime_error);
}

} // namespace
} // namespace orx::testing
