// Draws the interface sprites and writes each as a PNG with its slice document.
// Usage: icongen [resources-dir] [--sheet FILE]
// --sheet also writes a contact sheet of the whole set to FILE (not a resource).
#include "tools/icongen/ContactSheet.h"
#include "tools/icongen/SpriteFiles.h"

#include <fstream>
#include <iostream>
#include <string>

using namespace Tarvo::Velorun::IconGen;

int main(int argc, char** argv) {
    std::filesystem::path resources = VELORUN_SOURCE_RESOURCES;
    std::string sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--sheet" && i + 1 < argc) {
            sheet = argv[++i];
        } else if (argument.rfind("--", 0) == 0) {
            std::cerr << "usage: icongen [resources-dir] [--sheet FILE]\n";
            return 2;
        } else {
            resources = argument;
        }
    }
    bool ok = WriteAllSprites(resources);
    if (!sheet.empty()) {
        const std::string png = EncodePng(ContactSheet());
        std::ofstream file(sheet, std::ios::binary);
        file.write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!file.good()) {
            std::cerr << "icongen: cannot write " << sheet << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
