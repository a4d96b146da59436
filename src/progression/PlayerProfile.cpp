/*
 * Owns the single current profile and carries it from stored text to use and back. Loading reads
 * the document or creates a default, makes it current, brings its version up to date and then
 * checks it against the catalogue and ranges. Currency and experience changes follow one pattern:
 * refuse bad amounts, announce the change, apply it, save, and announce the new total. The profile
 * also listens for ads being disabled and must drop that subscription before it dies.
 */
#include "src/progression/PlayerProfile.h"

#include "engine/core/Debug.h"
#include "src/core/EventManager.h"
#include "src/core/SingletonSlot.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/ProfileCatalogueCheck.h"
#include "src/progression/ProfileRangeCheck.h"
#include "src/progression/StoredDocument.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace Tarvo::Velorun {
namespace {

SingletonSlot<std::unique_ptr<PlayerProfile>> s_Current;

void MakeCurrent(std::unique_ptr<PlayerProfile> profile) { s_Current.Set(std::move(profile)); }

// Compares before adding, since signed overflow is undefined. The amount must not be negative, or
// the subtraction itself could overflow. With a value 5 below INT_MAX and an amount of 10, the
// result is INT_MAX.
int SaturatingAdd(int value, int amount) { return value > INT_MAX - amount ? INT_MAX : value + amount; }

EventManager& GameEvents() { return EventManager::Instance(); }

} // namespace

// The subscription holds a pointer to this object, so it must not outlive it.
PlayerProfile::~PlayerProfile() { UnsubscribeFromAdsDisabled(); }

PlayerProfile* PlayerProfile::Current() { return s_Current.Get(); }

void PlayerProfile::Load() {
    // A profile already in use is kept, so a repeated call cannot discard unsaved progress.
    if (s_Current) return;
    std::string storedText;
    auto loaded = StoredDocument::Load<PlayerProfile>(PrefsKey, storedText);
    if (!loaded) {
        CreateNew();
        return;
    }
    // For example, a document of version 3 read where CurrentVersion is 0 is copied under
    // "PlayerProfile.v3". This has to happen before EnsureAllDataInitialized, which overwrites the
    // version number.
    if (loaded->savedDataVersion > CurrentVersion) {
        // A newer game wrote this; keep its text before patching it down.
        const std::string key = std::string(PrefsKey) + ".v" + std::to_string(loaded->savedDataVersion);
        StoredDocument::KeepCopy(key, storedText);
        Engine::Debug::LogWarning(std::string(PrefsKey) + " was saved by a newer version (" +
                                  std::to_string(loaded->savedDataVersion) + "); its text is kept under \"" + key + "\"");
    }
    // Tutorials show again in every run; the stored list only records them within one.
    loaded->completedTutorials.clear();
    MakeCurrent(std::move(loaded));
    s_Current->EnsureAllDataInitialized();
    // A stored id or index the catalogue no longer has must never be used as an index.
    ProfileCatalogueCheck::Apply(*s_Current);
    ProfileRangeCheck::Apply(*s_Current);
}

void PlayerProfile::CreateNew() {
    MakeCurrent(std::make_unique<PlayerProfile>());
    s_Current->EnsureAllDataInitialized();
}

void PlayerProfile::Save() {
    // Writes whichever profile is current, even if called on another object, and does nothing when
    // there is none.
    if (s_Current) StoredDocument::Save(PrefsKey, *s_Current);
}

bool PlayerProfile::AnyNewShopItem() const {
    return carDatas.AnyRecievedButNotViewed() || carTireDatas.AnyRecievedButNotViewed() ||
           carSkinDatas.AnyRecievedButNotViewed() || carNeonDatas.AnyRecievedButNotViewed();
}

bool PlayerProfile::AddCurrency(int amount, ECurrencyIncomeSource incomeSource) {
    if (amount <= 0) return false;
    // Listeners get the balance from before the change. Adding 50 to 100 passes 100 and 50 here,
    // and 150 to the changed event once the sum is saved.
    GameEvents().PlayerCurrencyIncoming.Invoke(m_CurrencyAmount, amount, incomeSource);
    m_CurrencyAmount = SaturatingAdd(m_CurrencyAmount, amount);
    Save();
    GameEvents().PlayerCurrencyAmountChanged.Invoke(m_CurrencyAmount);
    return true;
}

bool PlayerProfile::SpendCurrency(int amount, ECurrencyOutcomeSource outcomeSource) {
    // Spending the exact balance is allowed and leaves 0; the check keeps the balance from going
    // negative.
    if (amount <= 0 || m_CurrencyAmount < amount) return false;
    GameEvents().PlayerCurrencyOutcoming.Invoke(m_CurrencyAmount, amount, outcomeSource);
    m_CurrencyAmount -= amount;
    Save();
    GameEvents().PlayerCurrencyAmountChanged.Invoke(m_CurrencyAmount);
    return true;
}

bool PlayerProfile::AddExperience(int amount, EExperienceIncomeSource incomeSource) {
    if (amount <= 0) return false;
    GameEvents().PlayerExperienceIncoming.Invoke(m_ExperienceAmount, amount, incomeSource);
    m_ExperienceAmount = SaturatingAdd(m_ExperienceAmount, amount);
    Save();
    GameEvents().PlayerExperienceAmountChanged.Invoke(m_ExperienceAmount);
    // Comes after the total is raised, so the unlock attempt sees the new experience.
    LeaguesHelper::TryUnlockNext();
    return true;
}

void PlayerProfile::OnLevelStart(int /*levelIndex*/) {}

void PlayerProfile::OnLevelCompleted(int levelIndex) {
    m_levelProgressLeagueData.OnLevelFinished(levelIndex);
    ++m_PlayedLevelsCount;
    // One save covers both the league history and the overall count.
    Save();
}

bool PlayerProfile::IsTutorialCompleted(ETutorialType type) const {
    return std::find(completedTutorials.begin(), completedTutorials.end(), type) != completedTutorials.end();
}

void PlayerProfile::OnTutorialShowed(ETutorialType type) {
    if (IsTutorialCompleted(type)) return;
    completedTutorials.push_back(type);
    Save();
}

void PlayerProfile::EnsureAllDataInitialized() {
    // Any difference counts, so a document from a newer version is also set to CurrentVersion.
    if (savedDataVersion != CurrentVersion) {
        Patch();
    } else {
        Engine::Debug::Log("<b>Save Data Version (" + std::to_string(savedDataVersion) + ") is actual, patching is not needed</b>");
    }
    unlockableItemsUnlockPriorityOverridesData.ValidateOnLoad();
    if (!m_IsAdsDisabled) SubscribeToAdsDisabled();
}

void PlayerProfile::Patch() {
    Engine::Debug::Log("<b>Patching saved data " + std::to_string(savedDataVersion) + " => " + std::to_string(CurrentVersion) + "</b>");
    savedDataVersion = CurrentVersion;
}

void PlayerProfile::OnAdsDisabled() {
    m_IsAdsDisabled = true;
    // One notification settles the flag, so the subscription is no longer needed.
    UnsubscribeFromAdsDisabled();
}

void PlayerProfile::SubscribeToAdsDisabled() {
    if (subscribedToAdsDisabled) return;
    subscribedToAdsDisabled = true;
    GameEvents().AdsDisabled.Subscribe(Action<>(this, &PlayerProfile::OnAdsDisabled));
}

void PlayerProfile::UnsubscribeFromAdsDisabled() {
    if (!subscribedToAdsDisabled) return;
    subscribedToAdsDisabled = false;
    // The profile may be destroyed when the event manager is already gone; then only the flag is
    // cleared.
    if (EventManager::IsInstanceExists()) GameEvents().AdsDisabled.Unsubscribe(Action<>(this, &PlayerProfile::OnAdsDisabled));
}

} // namespace Tarvo::Velorun
