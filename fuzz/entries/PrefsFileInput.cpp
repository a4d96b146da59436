/*
 * Writes the input as prefs.json into an emptied data folder, drops the game's in-memory state,
 * then loads both documents and changes the profile. The input is afterwards parsed separately and
 * compared key by key with the file on disk. An empty result means that nothing was found; other
 * text describes the first difference.
 */
#include "fuzz/entries/PrefsFileInput.h"

#include "fuzz/entries/ScratchFolder.h"

#include "engine/json/JsonRecord.h"
#include "src/progression/ECurrencyIncomeSource.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "src/progression/PreferenceSwitches.h"
#include "src/progression/StoredDocument.h"

namespace Velorun::Fuzz {
namespace {

using Tarvo::Velorun::PlayerProfile;
using Tarvo::Velorun::PlayerSettings;

// The documents and the copies the game keeps of them when they cannot be used as they are.
bool OwnedByTheGame(const std::string& key) {
    const std::string profile = PlayerProfile::PrefsKey;
    const std::string settings = PlayerSettings::PrefsKey;
    // The ".v" test covers names such as "PlayerProfile.v2", and the ".corrupt" test applies
    // whatever comes before the suffix.
    return key == profile || key == settings || key.ends_with(".corrupt") || key.starts_with(profile + ".v");
}

} // namespace

std::string PrefsFileInput::Run(std::string_view input) {
    const std::filesystem::path folder = ScratchFolder::EmptyDataFolder();
    const std::filesystem::path file = folder / "prefs.json";
    ScratchFolder::Write(file, input);
    ScratchFolder::Restart();

    PlayerProfile::Load();
    PlayerSettings::Load();
    Tarvo::Velorun::PreferenceSwitches::IsFreeAdsModeEnabled();
    Tarvo::Velorun::PreferenceSwitches::IsBotsDisabled();
    // Runs after both loads because Current() has to be the profile that came from this input.
    PlayerProfile::Current()->AddCurrency(1, Tarvo::Velorun::ECurrencyIncomeSource::LevelCompletion);

    Engine::Json before;
    Engine::JsonReadErrors ignored;
    if (!Engine::JsonRecord::ParseObject(input, before, ignored)) {
        std::filesystem::path corrupt = file;
        corrupt += ".corrupt";
        // Read gives an empty string for a missing file, so a missing copy differs from any input
        // that has bytes.
        if (ScratchFolder::Read(corrupt) != input) return "a preference file that does not read was not kept as prefs.json.corrupt";
        return "";
    }
    Engine::Json after;
    if (!Engine::JsonRecord::ParseObject(ScratchFolder::Read(file), after, ignored))
        return "the saved preference file does not read back: " + ignored.Join("; ");
    // Walks the input's keys, so keys that the game added are accepted.
    for (const auto& [key, value] : before.items()) {
        if (OwnedByTheGame(key)) continue;
        const auto kept = after.find(key);
        if (kept == after.end()) return "the save dropped the key \"" + key + "\"";
        if (*kept != value) return "the save changed the key \"" + key + "\" to " + Engine::JsonRecord::Dump(*kept);
    }
    return "";
}

} // namespace Velorun::Fuzz
