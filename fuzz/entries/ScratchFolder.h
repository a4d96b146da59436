#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Velorun::Fuzz {

// The files an input is written to. Every input starts from an empty folder inside the preference
// store's data folder, which the caller (the fuzz driver or a test fixture) has made private.
class ScratchFolder {
public:
    // The data folder itself, emptied.
    static std::filesystem::path EmptyDataFolder();
    // A resource folder of its own under the data folder, emptied.
    static std::filesystem::path EmptyResourceFolder();

    static void Write(const std::filesystem::path& file, std::string_view bytes);
    // Empty when the file is missing.
    static std::string Read(const std::filesystem::path& file);

    // Drops every game singleton and the preference store's memory, as a restart of the game does,
    // keeping the data folder.
    static void Restart();
};

} // namespace Velorun::Fuzz
