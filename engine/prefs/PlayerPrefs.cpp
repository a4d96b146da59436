/*
 * Keeps the preferences as one JSON object in memory, read from prefs.json on first use and
 * written back only by Save. Getters and setters reach it through Loaded, which runs the load when
 * needed. Changes set a dirty flag, and Save returns at once while that flag is off. When
 * prefs.json is unusable its backup stands in, or an empty object if that fails too, and the next
 * Save writes a new prefs.json.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "engine/prefs/DurableFile.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

struct PrefsState {
    std::filesystem::path directory; // empty until first asked for
    bool loaded = false;
    Json values = Json::object();
    bool dirty = false;             // memory differs from prefs.json
    bool keepBackupOnSave = true;   // false while prefs.json is not a good store
    std::string saveError;          // why the last save failed; empty once one succeeds
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// SDL is asked only while the path is empty, so a folder given to SetDataDirectory wins and an
// empty one brings back the default.
std::filesystem::path& Directory() {
    std::filesystem::path& directory = State().directory;
    if (!directory.empty()) return directory;
    if (char* prefPath = SDL_GetPrefPath("Tarvo", "Velorun")) {
        directory = prefPath;
        SDL_free(prefPath);
    } else {
        Debug::LogError(std::string("No user data folder (") + SDL_GetError() +
                        "); keeping preferences in the working folder");
        directory = ".";
    }
    return directory;
}

std::filesystem::path MainPath() { return Directory() / "prefs.json"; }

// Corrupt also covers a file that exists but cannot be read, not just one with bad JSON.
enum class StoreRead { Ok, Missing, Corrupt };

// Leaves `values` alone unless the file holds a JSON object.
StoreRead ReadStore(const std::filesystem::path& file, Json& values, std::string& reason) {
    const DurableFile::Contents contents = DurableFile::Read(file);
    if (contents.status == DurableFile::ReadStatus::Missing) return StoreRead::Missing;
    if (contents.status == DurableFile::ReadStatus::Unreadable) {
        reason = contents.error;
        return StoreRead::Corrupt;
    }
    JsonReadErrors errors;
    if (JsonRecord::ParseObject(contents.text, values, errors)) return StoreRead::Ok;
    reason = errors.Join("; ");
    return StoreRead::Corrupt;
}

// Meant for Missing and Corrupt only; the leading space lets the text follow a path directly.
std::string Problem(StoreRead result, const std::string& reason) {
    return result == StoreRead::Missing ? " is missing" : " is corrupt (" + reason + ")";
}

// Keeps the bad file for inspection and out of the way of the backup rotation.
void MoveAside(const std::filesystem::path& file) {
    std::filesystem::path corrupt = file;
    corrupt += ".corrupt";
    std::error_code error;
    std::filesystem::rename(file, corrupt, error);
    if (error) {
        Debug::LogError("Could not move " + file.string() + " aside: " + error.message());
    } else {
        Debug::Log("Moved the corrupt preference file to " + corrupt.string());
    }
}

void Load(PrefsState& state) {
    // Set before reading, so unusable files are reported once per load and not on every access.
    state.loaded = true;
    state.values = Json::object();
    state.dirty = false;
    state.keepBackupOnSave = true;

    const std::filesystem::path main = MainPath();
    std::string mainReason;
    const StoreRead mainRead = ReadStore(main, state.values, mainReason);
    if (mainRead == StoreRead::Ok) return;
    if (mainRead == StoreRead::Corrupt) {
        // If the move below fails, the bad file is still there, and rotating it would overwrite
        // what may be the only good copy. A missing prefs.json needs no such guard, as there is
        // nothing to rotate.
        state.keepBackupOnSave = false;
        MoveAside(main);
    }

    const std::filesystem::path backup = DurableFile::BackupPath(main);
    std::string backupReason;
    const StoreRead backupRead = ReadStore(backup, state.values, backupReason);
    // Only two missing files count as a first run; a corrupt prefs.json without a backup is still
    // reported.
    if (mainRead == StoreRead::Missing && backupRead == StoreRead::Missing) return; // first run

    // prefs.json does not hold what memory does, so the next Save writes even without changes.
    state.dirty = true;
    const std::string mainProblem = "Preference file " + main.string() + Problem(mainRead, mainReason);
    if (backupRead == StoreRead::Ok) {
        Debug::LogError(mainProblem + "; using backup " + backup.string());
    } else {
        Debug::LogError(mainProblem + " and backup " + backup.string() + Problem(backupRead, backupReason) +
                        "; starting with empty preferences");
    }
}

PrefsState& Loaded() {
    PrefsState& state = State();
    if (!state.loaded) Load(state);
    return state;
}

// The pointer reaches into the live values, so it must be used before a key is set or deleted or
// the store is loaded again.
const Json* Find(std::string_view key) {
    const Json& values = Loaded().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

void Set(std::string_view key, Json value) {
    PrefsState& state = Loaded();
    const auto found = state.values.find(key);
    // The type is compared as well as the value: setting 1 over a stored 1.0 replaces it, which
    // matters because GetInt accepts integers only.
    if (found != state.values.end() && found->type() == value.type() && *found == value) return;
    state.values[std::string(key)] = std::move(value);
    state.dirty = true;
}

} // namespace

void PlayerPrefs::SetDataDirectory(std::string_view path) {
    PrefsState& state = State();
    state.directory = path;
    // The next access loads from the new folder and drops the values in memory, unsaved changes
    // included, so call Save first to keep them.
    state.loaded = false;
    // Lets the first failure in the new folder be logged again.
    state.saveError.clear();
}

std::string PlayerPrefs::DataDirectory() { return Directory().string(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const Json* value = Find(key);
    std::int64_t number = 0;
    // The limits keep the cast below exact: a stored 3000000000 does not fit a 32-bit int and
    // gives defaultValue, as do a missing key and a value of another type.
    if (value == nullptr || !value->is_number_integer() ||
        !JsonNumber::ReadInteger(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number)) {
        return defaultValue;
    }
    return static_cast<int>(number);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* value = Find(key);
    // No conversion takes place: a key written by SetInt gives defaultValue here.
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Looks at presence alone, so it can be true while a getter of the wrong type still returns its
// default.
bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& state = Loaded();
    // Deleting an unknown key changes nothing and causes no write.
    if (state.values.erase(std::string(key)) > 0) state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = Loaded();
    if (state.values.empty()) return;
    state.values = Json::object();
    state.dirty = true;
}

bool PlayerPrefs::Save() {
    PrefsState& state = Loaded();
    // Returns true without touching the disk, so frequent calls cost little.
    if (!state.dirty) return true;
    // A --data-dir folder may not exist yet; a failure here shows up as a write error below.
    std::error_code ignored;
    std::filesystem::create_directories(Directory(), ignored);
    std::string error;
    if (!DurableFile::Replace(MainPath(), JsonRecord::Dump(state.values, 2), state.keepBackupOnSave, error)) {
        // A full disk fails every save until space is freed: one line for the whole stretch.
        if (state.saveError.empty())
            Debug::LogError(error + "; the preferences stay unsaved, the previous file is kept and the next save tries again");
        // Kept up to date on each failure, though only the first of a stretch is logged. dirty
        // stays set, so the next Save tries again.
        state.saveError = error;
        return false;
    }
    if (!state.saveError.empty()) Debug::Log("Preferences are saved again to " + MainPath().string());
    state.saveError.clear();
    state.dirty = false;
    // prefs.json now holds good data, so the next Save may rotate it into the backup.
    state.keepBackupOnSave = true;
    return true;
}

// Does not trigger a load, and is empty until a save has failed.
const std::string& PlayerPrefs::SaveError() { return State().saveError; }

// Forgets the folder along with the values, so a test must set its own again; files on disk stay.
void PlayerPrefs::ResetForTests() { State() = PrefsState{}; }

} // namespace Engine
