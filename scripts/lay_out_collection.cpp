// stakro-lay-out-collection TOP STAND_IN [DOCUMENTS]: lays out a collection
// under TOP, the folder the menu is started from: TOP/stakro/<folder>/<program>
// for every game of the catalogue, each a copy of the stand-in program, and,
// when DOCUMENTS is given, the two documents from that folder in TOP.
#include <launcher/catalogue.h>

#include <host/common/text.h>

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: stakro-lay-out-collection TOP STAND_IN [DOCUMENTS]\n";
        return 2;
    }
    const fs::path top = argv[1];
    const fs::path standIn = argv[2];
    try {
        for (const auto& entry : launcher::Catalogue) {
            const fs::path folder = top / "stakro" / host::toUtf8(entry.folder);
            fs::create_directories(folder);
            fs::copy_file(standIn, folder / host::toUtf8(entry.program), fs::copy_options::overwrite_existing);
        }
        if (argc == 4) {
            for (const char* document : {"Registration.doc", "Contest.doc"})
                fs::copy_file(fs::path(argv[3]) / document, top / document, fs::copy_options::overwrite_existing);
        }
    } catch (const fs::filesystem_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
