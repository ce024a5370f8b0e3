// orx_makedb OUTPUT.db SOURCE.csv...
// Builds one product database from its table sources; run by the build.

#include "data/tool/DatabaseBuilder.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: orx_makedb OUTPUT.db SOURCE.csv...\n";
        return 2;
    }
    try {
        orx::data::buildDatabase(argv[1],
                                 std::vector<std::filesystem::path>(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
