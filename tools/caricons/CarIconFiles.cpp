/*
 * Turns the tiers of the car bank into icon files on disk. Each selected tier has its icon path
 * reduced to a sprite name, is rendered, and is saved as a PNG with a slice document beside it. A
 * tier that fails is reported and skipped, so one bad car does not stop the rest, and the result
 * is false if anything went wrong.
 */
#include "tools/caricons/CarIconFiles.h"

#include "tools/caricons/CarIconRenderer.h"
#include "tools/icongen/SpriteFiles.h"

#include "src/progression/CarBank.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace Tarvo::Velorun::CarIcons {

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    // The error is not checked here: without the folder the file does not open, and good() below
    // reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.good()) return true;
    std::cerr << "caricons: cannot write " << path.string() << "\n";
    return false;
}

} // namespace

std::vector<const CarTier*> IconTiers() {
    std::vector<const CarTier*> tiers;
    for (const Car& car : CarBank::Instance().ItemsT())
        for (const CarTier& tier : car.Tiers()) tiers.push_back(&tier);
    return tiers;
}

std::string IconName(const CarTier& tier) {
    const std::string folder = std::string(IconGen::SpriteFolder) + "/";
    // rfind from position 0 is a prefix test. The size check refuses a path that is only the
    // folder, whose name would be empty and so read as an error.
    if (tier.icon.rfind(folder, 0) == 0 && tier.icon.size() > folder.size()) return tier.icon.substr(folder.size());
    std::cerr << "caricons: the icon of " << tier.carAssetName << " (\"" << tier.icon << "\") is not under " << folder << "\n";
    return {};
}

bool WriteCarIcons(CarIconRenderer& renderer, const std::filesystem::path& resources, const std::vector<std::string>& only) {
    bool ok = true;
    size_t written = 0, bytes = 0;
    const std::vector<const CarTier*> tiers = IconTiers();
    // An unknown name fails the run, but the known ones are still drawn.
    for (const std::string& name : only) {
        if (std::none_of(tiers.begin(), tiers.end(), [&](const CarTier* tier) { return tier->carAssetName == name; })) {
            std::cerr << "caricons: no tier " << name << " in the car bank\n";
            ok = false;
        }
    }
    for (const CarTier* tier : tiers) {
        if (!only.empty() && std::find(only.begin(), only.end(), tier->carAssetName) == only.end()) continue;
        const std::string name = IconName(*tier);
        if (name.empty()) {
            ok = false;
            continue;
        }
        const IconGen::Image image = renderer.Render(*tier);
        // The renderer returns an empty image when the car's body does not load.
        if (image.width == 0) {
            std::cerr << "caricons: " << tier->carAssetName << " has no body to draw\n";
            ok = false;
            continue;
        }
        const IconGen::Sprite sprite{name, image.width, image.height, {}, {}};
        const std::string png = IconGen::EncodePng(image);
        const std::filesystem::path base = resources / IconGen::SpriteFolder / name;
        // WriteFile stands left of the && so that it runs even after an earlier failure.
        ok = WriteFile(base.string() + ".png", png) && ok;
        ok = WriteFile(base.string() + ".json", IconGen::SliceDocument(sprite)) && ok;
        ++written;
        bytes += png.size();
        std::cout << name << ": " << image.width << " x " << image.height << ", " << png.size() << " bytes\n";
    }
    std::cout << written << " car icons, " << bytes << " bytes of PNG\n";
    return ok;
}

} // namespace Tarvo::Velorun::CarIcons
