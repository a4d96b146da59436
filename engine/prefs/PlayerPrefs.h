#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The preference store: integers and strings under string keys, kept as the JSON object file
// "prefs.json" in the data folder. It loads on first use; setters change memory only and Save()
// writes. Saving never leaves a torn file: the previous file is kept as "prefs.json.bak", and a
// corrupt "prefs.json" is reported, moved aside as "prefs.json.corrupt" and replaced by the backup.
// Values of other JSON kinds found in the file are kept as they are. Main thread only.
class PlayerPrefs {
public:
    // The default is SDL_GetPrefPath("Tarvo", "Velorun"). Changing it drops unsaved changes; the
    // store is loaded again from the new folder on next use. An empty path means the default.
    static void SetDataDirectory(std::string_view path);
    static std::string DataDirectory();

    // A key holding another kind of value reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // True when the file holds the store afterwards (nothing is written when nothing changed).
    // On failure the old file and its backup stay as they were, the changes stay in memory and the
    // next Save tries again. A run of failures logs one error line, with the reason; the first
    // save that succeeds after them logs that the store is saved again.
    static bool Save();

    // Why the last save failed (the step, the path and the system's reason); empty when it
    // succeeded, or when none failed since the data folder was set.
    static const std::string& SaveError();

    // Forgets everything in memory, the data folder included, as if the process had restarted.
    static void ResetForTests();
};

} // namespace Engine
