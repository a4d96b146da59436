/*
 * Runs one race from its start to the hand-over to the next level. Start clears the old level,
 * stores the new one in the shared slot and sets up place tracking, the gameplay screen and input.
 * When the player finishes, OnPlayerFinished shuts input off and waits for the animations;
 * Complete then settles the result, pays the reward and opens a result screen, whose callbacks
 * lead on towards the level transition. Several flags make steps that may be reported more than
 * once take effect a single time.
 */
#include "src/flow/Level.h"

#include "src/animation/AnimationsTracker.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraBlur.h"
#include "src/camera/CameraFirstPersonModeHandler.h"
#include "src/camera/CameraStaticBehaviour.h"
#include "src/camera/FollowCarCameraBehaviour.h"
#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/EventManager.h"
#include "src/core/SingletonSlot.h"
#include "src/core/The.h"
#include "src/core/UpdateLayersManager.h"
#include "src/flow/BossCutScene.h"
#include "src/flow/LevelSetupUtility.h"
#include "src/flow/ScreenChange.h"
#include "src/input/InputController.h"
#include "src/input/PlayerCarControlInputModule.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/race/CarPositionsTracker.h"
#include "src/race/GameUtils.h"
#include "src/screens/BossLevelCompletedUI.h"
#include "src/screens/BossLevelFailedUINoReward.h"
#include "src/screens/BossUnlockScreenUI.h"
#include "src/screens/GameplayScreenUI.h"
#include "src/screens/LevelCompletedUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Tarvo::Velorun {
namespace {

// Owns the running level: Start fills the slot and Clear empties it.
SingletonSlot<std::unique_ptr<Level>> s_Current;

// Handed out by reference when there is no tracker, so it has to outlive the getter that returns
// it.
const std::map<int, int> NoPlaces;

const RewardsAndProgressionData& Progression() { return RewardsAndProgressionGameParameters::InstanceData(); }

PlayerProfile* Profile() { return PlayerProfile::Current(); }

} // namespace

// The boss flag is read once, so boss progress that moves on during completion does not change how
// this race is judged.
Level::Level(const LevelConfig& config)
    : levelConfig(config), bossRace(BossFightHelper::IsBossLevel()), self(std::make_shared<Level*>(this)) {}

Level::~Level() {
    // The pointer is reset only while it still names this level; a race set by someone else is
    // left in place.
    if (RaceInProgress::Current() == this) RaceInProgress::SetCurrent(nullptr);
    // The camera must not keep following with a behaviour that goes with the level.
    if (CameraAnimator* camera = The::CameraAnimator()) {
        const CameraBehaviourBase* following = camera->CurrentCameraBehaviour();
        // Compares against the three behaviours this level owns; any other behaviour on the camera
        // is kept.
        if (following && (following == startScreenPose.get() || following == followBehaviours[0].get() ||
                          following == followBehaviours[1].get()))
            camera->ClearCameraBehaviour();
    }
    if (subscribed) The::EventManager().PlayerFinished.Unsubscribe(Action<>(this, &Level::OnPlayerFinished));
}

Level* Level::Current() { return s_Current.Get(); }

// The old level is cleared completely before the new one is set up. Clear nulls the shared race
// pointer and empties the Gameplay layer, so running it later would wipe out what the new level
// had just registered.
void Level::Start(const LevelConfig& config) {
    if (Level* old = Current()) {
        The::AnimationsTracker().Reset();
        The::InputController().SetIdleInputModule();
        if (auto* layers = UpdateLayersManager::Instance()) layers->ClearLayer(EUpdateLayer::Animations);
        if (CameraAnimator* camera = The::CameraAnimator()) {
            camera->StopAnimation();
            camera->ClearCameraBehaviour();
        }
        // The old level is destroyed inside this call, so the pointer must not be used after it.
        old->Clear();
    }
    auto level = std::make_unique<Level>(config);
    Level* started = level.get();
    // Stored before InstanceStart, so that code reached from there already finds this level
    // through Current.
    s_Current.Set(std::move(level));
    started->InstanceStart();
}

// The order matters: the place tracker and the race pointer are ready before the gameplay screen
// opens and RaceStarted is sent, so that both can ask for places. The player's input module comes
// last, which keeps the car out of the player's hands until the set-up is done.
void Level::InstanceStart() {
    auto& input = The::InputController();
    input.SetIdleInputModule();
    input.SetIsActive(true);
    The::EventManager().PlayerFinished.Subscribe(Action<>(this, &Level::OnPlayerFinished));
    subscribed = true;

    const std::vector<CarActor*>& cars = GameUtils::GetAllCarsInRace();
    LevelPrefabConfig* content = LevelPrefabConfig::Current();
    if (content && content->RoadSlicesMap()) {
        carPositionsTracker = std::make_unique<CarPositionsTracker>(cars, *content->RoadSlicesMap(), content->NormalizedTrackStartPoint(),
                                                                    content->NormalizedTrackFinishPoint());
        carPositionsTracker->Enable();
    } else {
        // The race goes on without its road: the player's place then reads as 0 and the place map
        // as empty.
        Engine::Debug::LogError("Level '" + levelConfig.levelPrefabName + "' started without its content: no places are tracked");
    }
    RaceInProgress::SetCurrent(this);

    auto gameplay = std::make_shared<UI::GameplayScreenUI::Parameters>();
    gameplay->totalCarsNumber = static_cast<int>(cars.size());
    Flow::ChangeScreen<UI::GameplayScreenUI>(std::move(gameplay));

    The::AnimationsTracker().CallActionWhenAllAnimationsCompleted(Later(&Level::OnCameraSetupBehindPlayerCarAnimationCompleted));
    The::EventManager().RaceStarted.Invoke();
    if (CameraBlur* blur = The::CameraBlur()) blur->SetEnabled(CameraParameters::Instance().Data.MotionBlur);
    input.SetInputModule<Input::PlayerCarControlInputModule>();
}

// Builds a behaviour on first use and keeps it, with slot 0 for the chase view and slot 1 for
// first person. While the player car or the road is missing it returns null and stores nothing, so
// a later call tries again.
CameraBehaviourBase* Level::FollowBehaviour(bool firstPerson) {
    std::unique_ptr<CameraBehaviourBase>& made = followBehaviours[firstPerson ? 1 : 0];
    PlayerCarActor* player = PlayerCarActor::Current();
    LevelPrefabConfig* content = LevelPrefabConfig::Current();
    if (made || !player || !content || !content->RoadSlicesMap()) return made.get();
    if (firstPerson)
        made = std::make_unique<FollowCarFirstPersonCameraBehaviour>(*player, CameraParameters::FirstPersonInstance().Data,
                                                                      *content->RoadSlicesMap(), EUpdateLayer::Physics);
    else
        made = std::make_unique<FollowCarCameraBehaviour>(*player, CameraParameters::Instance().Data, *content->RoadSlicesMap(),
                                                          EUpdateLayer::Physics);
    return made.get();
}

// Blends from a static pose into the current follow view, and leaves the camera as it is when
// there is nothing to follow. The static behaviour is a member because the camera is given a raw
// pointer to it that must stay valid through the blend.
void Level::OnCameraSetupBehindPlayerCarAnimationCompleted() {
    CameraAnimator* camera = The::CameraAnimator();
    CameraBehaviourBase* follow = FollowBehaviour(isCameraFirstPerson);
    if (!camera || !follow) return;
    if (!startScreenPose) startScreenPose = std::make_unique<CameraStaticBehaviour>();
    const CameraParametersData& data = CameraParameters::Instance().Data;
    camera->BlendCameraBehaviours(startScreenPose.get(), follow, data.StartScreenToGameTransitionTime, data.StartScreenToGameTransitionCurve);
}

// The flag is flipped first because each later step reads its new value: first person hides the
// player's car meshes and shows the overlay, and the chase view does the reverse.
void Level::ToggleCameraMode() {
    isCameraFirstPerson = !isCameraFirstPerson;
    if (PlayerCarActor* player = PlayerCarActor::Current())
        for (Engine::MeshRenderer* renderer : player->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->SetEnabled(!isCameraFirstPerson);
    // The overlay is inactive outside first person, so the search has to include inactive objects
    // to find it again.
    if (auto* overlay = Engine::FindObjectOfType<CameraFirstPersonModeHandler>(true))
        overlay->gameObject()->SetActive(isCameraFirstPerson);
    CameraAnimator* camera = The::CameraAnimator();
    CameraBehaviourBase* follow = FollowBehaviour(isCameraFirstPerson);
    if (camera && follow) camera->SetCameraBehaviour(follow);
}

void Level::OnPlayerFinished() {
    // A repeated finish report stops here, so the finish camera and Complete are not queued a
    // second time.
    if (m_IsCompleted) return;
    // Leaving first person makes the car visible again. It also sets a follow behaviour on the
    // camera, so it has to come before the finish shot is set up, or it would replace that shot.
    if (isCameraFirstPerson) ToggleCameraMode();
    if (CameraAnimator* camera = The::CameraAnimator(); camera && LevelPrefabConfig::Current())
        camera->SetupCameraByParameters(LevelPrefabConfig::Current()->FinishCameraPositionRef().GetCameraParametersByCurrentAspect(),
                                        CameraParameters::Instance().Data.TransitionToFinishPositionTime);
    auto& input = The::InputController();
    input.SetIdleInputModule();
    input.SetIsActive(false);
    The::AnimationsTracker().CallActionWhenAllAnimationsCompleted(Later(&Level::Complete));
    m_IsCompleted = true;
}

void Level::Complete() {
    // The reward is paid once, however often the finish is reported.
    if (rewardPaid) return;
    rewardPaid = true;
    if (CameraAnimator* camera = The::CameraAnimator()) camera->ClearCameraBehaviour();
    The::InputController().SetIdleInputModule();
    // Read before OnLevelCompleted, which may move progress on: the cup count and the result
    // screen go by the state in which the race was run.
    const bool bossesWereUnlocked = BossFightHelper::IsBossesMechanicsUnlocked();
    // A common race succeeds at any place, a boss race only at place 1. Without a tracker the
    // place is 0, so a boss race then counts as not won.
    const bool successfully = !bossRace || PlayerCarPlaceInRace() == 1;
    The::LevelChanger().OnLevelCompleted(successfully);
    The::EventManager().LevelCompleted.Invoke();
    if (BossCutScene* cutScene = BossCutScene::Current()) cutScene->Hide();
    // In other modes a race pays the common reward, and its result screen leaves the boss part
    // off.
    if (Progression().MetaMode == MetaMode::Boss) {
        OnLevelCompletedInBossMetaMode(bossesWereUnlocked);
        return;
    }
    PayCommonRewardAndShowResult(false);
}

// Settles boss progress and picks the next screen. A boss race counts an attempt, then pays and
// moves on for a win or offers retry and skip for a loss. A common race reports its place to the
// boss progress, and if that makes a boss ready it leaves a note for ShowBossUnlockUI before the
// common reward is paid.
void Level::OnLevelCompletedInBossMetaMode(bool isBossesMechanicsWasUnlockedBeforeCompletionOfLastLevel) {
    const int place = PlayerCarPlaceInRace();
    if (bossRace) {
        BossFightHelper::CountBossAttempt();
        if (place == 1) {
            if (PlayerProfile* profile = Profile()) profile->AddCurrency(BossFightHelper::CurrencyReward(), ECurrencyIncomeSource::BossLevelWin);
            // The payment and the screen both ask for the current boss reward, so they come before
            // CompleteBossLevel, which may change what is current.
            ShowBossLevelCompletedUI();
            BossFightHelper::CompleteBossLevel();
        } else {
            // The skip paid for with a rewarded advertisement needs the ads layer; the shipped tuning asks for
            // the free choice.
            if (Progression().BossFailMode != EBossFailMode::NoReward)
                Engine::Debug::LogError("BossFailMode WithReward needs the rewarded skip, which this build lacks: the free choice is shown");
            ShowBossLevelFailedUINoReward();
        }
        return;
    }
    // The race that unlocks the boss mechanics does not itself count towards a boss, since the
    // flag dates from before its completion.
    if (isBossesMechanicsWasUnlockedBeforeCompletionOfLastLevel) BossFightHelper::OnCommonLevelCompleted(place);
    if (BossFightHelper::IsReadyToBoss()) {
        bossJustUnlocked = true;
        BossFightHelper::PrepareForBossLevel();
    }
    PayCommonRewardAndShowResult(isBossesMechanicsWasUnlockedBeforeCompletionOfLastLevel);
}

// Pays before opening the screen, so the total shown there already includes the reward.
void Level::PayCommonRewardAndShowResult(bool isBossesMechanicsUnlocked) {
    if (PlayerProfile* profile = Profile())
        profile->AddCurrency(GetPlayerCurrencyRewardAmountInCommonRace(), ECurrencyIncomeSource::LevelCompletion);
    ShowCommonLevelCompletedUI(isBossesMechanicsUnlocked);
}

void Level::ShowCommonLevelCompletedUI(bool isBossesMechanicsUnlocked) {
    auto parameters = std::make_shared<UI::LevelCompletedUI::Parameters>();
    parameters->placeInRace = PlayerCarPlaceInRace();
    parameters->bossActive = isBossesMechanicsUnlocked;
    parameters->bossCupCount = BossFightHelper::CurrentCupsCount();
    parameters->totalCurrencyWithReward = Profile() ? Profile()->CurrencyAmount() : 0;
    parameters->currencyReward = GetPlayerCurrencyRewardAmountInCommonRace();
    parameters->currencyAdsMultiplier = levelConfig.currencyAdsMultipier;
    parameters->onFinish = Later(&Level::ShowProgressUnlockUI);
    Flow::ChangeScreen<UI::LevelCompletedUI>(std::move(parameters));
}

// Expects the reward to be paid already: the total is read from the profile as it stands, or shown
// as 0 when there is no profile.
void Level::ShowBossLevelCompletedUI() {
    auto parameters = std::make_shared<UI::BossLevelCompletedUI::Parameters>();
    parameters->totalCurrencyWithReward = Profile() ? Profile()->CurrencyAmount() : 0;
    parameters->currencyReward = BossFightHelper::CurrencyReward();
    parameters->onFinish = Later(&Level::StartLevelTransition);
    Flow::ChangeScreen<UI::BossLevelCompletedUI>(std::move(parameters));
}

// Both choices end in a level transition; cancel completes the boss level first, while retry
// leaves it open.
void Level::ShowBossLevelFailedUINoReward() {
    auto parameters = std::make_shared<UI::BossLevelFailedUINoReward::Parameters>();
    parameters->retry = Later(&Level::StartLevelTransition);
    parameters->cancel = Later(&Level::SkipBossLevel);
    Flow::ChangeScreen<UI::BossLevelFailedUINoReward>(std::move(parameters));
}

// Moves past the boss without paying its reward. Progress changes first, so that the transition
// sees the new state.
void Level::SkipBossLevel() {
    BossFightHelper::CompleteBossLevel();
    StartLevelTransition();
}

// Goes straight on to the transition unless this race has just made a boss ready. The flag is
// cleared before the screen opens, so the unlock is announced once.
void Level::ShowBossUnlockUI() {
    if (!bossJustUnlocked) {
        StartLevelTransition();
        return;
    }
    bossJustUnlocked = false;
    auto parameters = std::make_shared<UI::BossUnlockScreenUI::Parameters>();
    // With no current boss the screen parameters keep their default boss.
    if (const BossParameters* boss = BossFightHelper::CurrentBoss()) parameters->boss = *boss;
    parameters->rewardAmount = BossFightHelper::CurrencyReward();
    parameters->onFinish = Later(&Level::StartLevelTransition);
    Flow::ChangeScreen<UI::BossUnlockScreenUI>(std::move(parameters));
}

// Several screen callbacks lead here, and a screen may report more than once; the flag lets only
// the first call start the transition.
void Level::StartLevelTransition() {
    if (transitionStarted) return;
    transitionStarted = true;
    LevelSetupUtility::PerformLevelTransition();
}

// Looks the reward up by place, counted from 1, and holds the index inside the table. With a table
// of 100, 60 and 30, place 2 reads index 1 and pays 60, while place 5 is clamped to index 2 and
// pays 30.
int Level::GetPlayerCurrencyRewardAmountInCommonRace() const {
    const std::vector<int>& table = Progression().CurrencyRewardByPlayerPlace;
    // Checked before the clamp, whose bounds would be 0 and -1 for an empty table; std::clamp is
    // undefined when the upper bound is below the lower.
    if (table.empty()) {
        Engine::Debug::LogError("CurrencyRewardByPlayerPlace is empty: the race pays nothing");
        return 0;
    }
    const int index = std::clamp(PlayerCarPlaceInRace() - 1, 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<size_t>(index)];
}

// Places count from 1, so 0 stands for a race whose places are not tracked.
int Level::PlayerCarPlaceInRace() const { return carPositionsTracker ? carPositionsTracker->PlayerCarPlace() : 0; }

void Level::SetPlayerCarPlaceInRace(int place) {
    if (carPositionsTracker) carPositionsTracker->SetPlayerCarPlace(place);
}

// The reference points into the tracker, which goes with the level, so callers must not keep it
// beyond that.
const std::map<int, int>& Level::CarIDToCarPlaceInRaceMap() const {
    return carPositionsTracker ? carPositionsTracker->CarIDToCarPlaceMap : NoPlaces;
}

// Undoes what InstanceStart set up. For the level in the slot it also ends its life: the
// destructor runs on return, after LevelCleared has been sent. For a level outside the slot
// nothing is taken, and its owner still has to destroy it.
void Level::Clear() {
    // Held here until the end, so the level outlives its own clearing.
    std::unique_ptr<Level> owned = s_Current.Get() == this ? s_Current.Take() : nullptr;
    RaceInProgress::SetCurrent(nullptr);
    self.reset();
    if (auto* layers = UpdateLayersManager::Instance()) layers->ClearLayer(EUpdateLayer::Gameplay);
    // The camera lets go while the follow behaviours still exist, since they are destroyed
    // together with the level.
    if (CameraAnimator* camera = The::CameraAnimator()) camera->ClearCameraBehaviour();
    The::EventManager().PlayerFinished.Unsubscribe(Action<>(this, &Level::OnPlayerFinished));
    // Keeps the destructor from unsubscribing a second time.
    subscribed = false;
    if (carPositionsTracker) carPositionsTracker->Disable();
    // Sent last, when neither Current nor the race pointer leads to this level any more, so
    // listeners do not find a half-cleared race.
    The::EventManager().LevelCleared.Invoke();
}

} // namespace Tarvo::Velorun
