#pragma once

#include "src/core/GameEvent.h"
#include "src/core/Singletone.h"

// The enums the events carry are defined by the subsystems that own them (src/progression, src/services);
// core only names them. A subscriber includes the enum's header to use its members.
namespace Tarvo::Velorun {
enum class ECurrencyIncomeSource : int;
enum class ECurrencyOutcomeSource : int;
enum class EExperienceIncomeSource : int;
enum class EItemUnlockCurrencySource : int;
enum class EUnlockableItemType : int;
enum class Spec : int;
enum class UnlockSource : int;
enum class EAdPlacementType : int;
class CarActor;
class Obstacle;
struct CarCrashData;
} // namespace Tarvo::Velorun

namespace Tarvo {

// The game-wide events through which subsystems that must not know each other talk. The events are
// never replaced, so a subscription lasts until it is removed.
class EventManager : public Singletone<EventManager> {
public:
    EventManager();
    ~EventManager();

    template <class... Args>
    using GameEvent = Events::GameEvent<Args...>;

    GameEvent<int> LevelStarting;
    GameEvent<> LevelCompleted;
    GameEvent<> LevelCleared;
    GameEvent<> LevelLoaded;
    GameEvent<> BossLevelSkipped;
    GameEvent<int> PlayerCurrencyAmountChanged;
    GameEvent<int> PlayerExperienceAmountChanged;
    GameEvent<> AdsDisabled;
    // Balance before the change, amount, source.
    GameEvent<int, int, Velorun::ECurrencyIncomeSource> PlayerCurrencyIncoming;
    GameEvent<int, int, Velorun::ECurrencyOutcomeSource> PlayerCurrencyOutcoming;
    // Total before the change, amount, source.
    GameEvent<int, int, Velorun::EExperienceIncomeSource> PlayerExperienceIncoming;
    // Item id, kind, channel, what was paid.
    GameEvent<int, Velorun::EUnlockableItemType, Velorun::UnlockSource, Velorun::EItemUnlockCurrencySource> ItemReceived;
    GameEvent<int, Velorun::EUnlockableItemType, Velorun::UnlockSource, Velorun::EItemUnlockCurrencySource> ItemLost;
    // Index of the new highest unlocked league.
    GameEvent<int> LeagueUnlocked;
    // Car id, new tier.
    GameEvent<int, int> CarTierLevelUpgraded;
    // Car id, stat, new level of that stat.
    GameEvent<int, Velorun::Spec, int> CarSpecUpgraded;
    GameEvent<Velorun::EAdPlacementType> RewardedAdOfferPresented;
    // A menu screen drawing a render scene over the whole view asks the game camera to stop (false) or go
    // on (true) drawing the world behind it.
    GameEvent<bool> WorldCameraRenderRequested;
    GameEvent<> RaceStarted;
    GameEvent<Velorun::CarActor*> CarPositionChanged;
    // The player's progress along the track, 0..1.
    GameEvent<float> LevelProgressChanged;
    // 1 is first.
    GameEvent<int> PlayerCarPlaceInRaceChanged;
    // Displayed speed.
    GameEvent<float> PlayerCarSpeedChanged;
    GameEvent<Velorun::CarActor*> CarFinished;
    GameEvent<> PlayerFinished;
    GameEvent<Velorun::CarActor*, const Velorun::CarCrashData&> CarCollidedWithObstacle;
    GameEvent<Velorun::CarActor*, const Velorun::CarCrashData&> CarFall;
    GameEvent<Velorun::CarActor*> CarRespawned;
    GameEvent<Velorun::CarActor*> CarDead;
    GameEvent<Velorun::Obstacle*> ObstacleInteractionTriggered;
    // True while a steering touch is held.
    GameEvent<bool> PlayerInputStateChanged;
};

} // namespace Tarvo
