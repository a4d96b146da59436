/*
 * Gives each run a clean place on disk under the preference store's data folder, and a way to
 * forget what the game holds in memory. Folder errors are swallowed through error codes rather
 * than thrown.
 */
#include "fuzz/entries/ScratchFolder.h"

#include "engine/prefs/PlayerPrefs.h"
#include "src/core/SingletonRegistry.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Velorun::Fuzz {
namespace {

void Empty(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
}

} // namespace

std::filesystem::path ScratchFolder::EmptyDataFolder() {
    const std::filesystem::path folder = Engine::PlayerPrefs::DataDirectory();
    Empty(folder);
    return folder;
}

std::filesystem::path ScratchFolder::EmptyResourceFolder() {
    // Lies inside the data folder, so EmptyDataFolder removes it too, while emptying this one
    // leaves prefs.json alone.
    const std::filesystem::path folder = std::filesystem::path(Engine::PlayerPrefs::DataDirectory()) / "resources";
    Empty(folder);
    return folder;
}

void ScratchFolder::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Binary mode keeps line breaks as they are, which byte-for-byte comparisons rely on.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchFolder::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ScratchFolder::Restart() {
    // Taken as a copy before the resets and set again after them, so the folder survives.
    const std::string folder = Engine::PlayerPrefs::DataDirectory();
    Tarvo::SingletonRegistry::ResetAllForTests();
    Engine::PlayerPrefs::ResetForTests();
    Engine::PlayerPrefs::SetDataDirectory(folder);
}

} // namespace Velorun::Fuzz
