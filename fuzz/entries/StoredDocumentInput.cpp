/*
 * Stores the input as the single preference entry, lets the game load it and checks that saving
 * and loading again gives the same text. RunProfile does this twice, before and after the changes
 * of a finished race, while RunSettings does it once. The steps share the current document and the
 * preference store, so each check depends on the state the previous step left. An empty result
 * means that the texts matched.
 */
#include "fuzz/entries/StoredDocumentInput.h"

#include "fuzz/entries/ScratchFolder.h"

#include "engine/json/JsonRecord.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/ECurrencyIncomeSource.h"
#include "src/progression/EExperienceIncomeSource.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "src/progression/UnlockChestHelper.h"
#include "src/progression/UnlockProgressHelper.h"

namespace Velorun::Fuzz {
namespace {

using Tarvo::Velorun::PlayerProfile;
using Tarvo::Velorun::PlayerSettings;

// Starts the game with only `text` stored under `key`.
void StoreAlone(const char* key, std::string_view text) {
    ScratchFolder::EmptyDataFolder();
    // This restart clears values left in memory by an earlier input; the one after Save makes the
    // coming load start from what was written.
    ScratchFolder::Restart();
    Engine::PlayerPrefs::SetString(key, text);
    Engine::PlayerPrefs::Save();
    ScratchFolder::Restart();
}

// Saves the current document, starts the game again on what was written and compares.
template <class Document>
std::string ReloadsTheSame(const char* when) {
    Document::Current()->Save();
    // Read before the restart, so it is the text that Save stored and not a value from the reload.
    const std::string saved = Engine::PlayerPrefs::GetString(Document::PrefsKey);
    ScratchFolder::Restart();
    Document::Load();
    // The comparison is between texts, so ToText has to write a document in the same form as Save
    // does.
    const std::string reloaded = Engine::JsonRecord::ToText(*Document::Current());
    if (reloaded == saved) return "";
    return std::string(Document::PrefsKey) + " " + when + " was saved as " + saved + " but reloads as " + reloaded;
}

// What the end of a race does to the profile.
void FinishARace() {
    PlayerProfile& profile = *PlayerProfile::Current();
    // The two progress values are outputs that the call requires; nothing here reads them.
    float startProgress = 0.0f;
    float nextProgress = 0.0f;
    Tarvo::Velorun::UnlockProgressHelper::ProceedUnlockable(profile.UnlockProgress(), startProgress, nextProgress);
    // The chest advances only when it is due, judged after the unlock progress has moved.
    if (Tarvo::Velorun::UnlockChestHelper::IsTimeToChest(profile.UnlockChest()))
        Tarvo::Velorun::UnlockChestHelper::ProceedUnlockable(profile.UnlockChest());
    profile.AddCurrency(25, Tarvo::Velorun::ECurrencyIncomeSource::LevelCompletion);
    profile.AddExperience(10, Tarvo::Velorun::EExperienceIncomeSource::CarUpgradeReward);
    profile.OnLevelCompleted(profile.CurrentLevelIndex());
    // The league results are dropped: these calls just run the lookups on the changed profile.
    Tarvo::Velorun::LeaguesHelper::CurrentLeague();
    Tarvo::Velorun::LeaguesHelper::NextUnlockCost();
    Tarvo::Velorun::LeaguesHelper::IsCurrentLeagueFinished();
}

} // namespace

std::string StoredDocumentInput::RunProfile(std::string_view input) {
    StoreAlone(PlayerProfile::PrefsKey, input);
    PlayerProfile::Load();
    if (std::string problem = ReloadsTheSame<PlayerProfile>("as loaded"); !problem.empty()) return problem;
    // Works on the reloaded profile, since the first check replaced the one loaded from the input.
    FinishARace();
    return ReloadsTheSame<PlayerProfile>("after a race");
}

std::string StoredDocumentInput::RunSettings(std::string_view input) {
    StoreAlone(PlayerSettings::PrefsKey, input);
    PlayerSettings::Load();
    return ReloadsTheSame<PlayerSettings>("as loaded");
}

} // namespace Velorun::Fuzz
