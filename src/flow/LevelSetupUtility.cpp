/*
 * Brings the coming race from nothing to its start. The first race runs both setup halves back to
 * back, while later ones go through the transition window, whose process runs the halves on either
 * side of its loads. The second half ends at the start screen, directly or after the boss's
 * arrival; the player's readiness then leads through an optional countdown to the race itself.
 * Each half looks up the level and the boss state afresh, so saved progress must not move between
 * them.
 */
#include "src/flow/LevelSetupUtility.h"

#include "src/camera/CameraAnimator.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/AICarActor.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/GlobalGameParameters.h"
#include "src/core/The.h"
#include "src/flow/BossCutScene.h"
#include "src/flow/LevelTransitionProcecss.h"
#include "src/level/BotsNumberOnLevelCalculationUtility.h"
#include "src/level/LevelLighting.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/progression/BossBank.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/CarTier.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/race/BotCarsLoader.h"
#include "src/race/CarsOnTrackStartPlacingUtility.h"
#include "src/race/GameUtils.h"
#include "src/screens/CountdownScreenUI.h"
#include "src/screens/LevelTransitionWindowUI.h"
#include "src/ui/UIController.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Tarvo::Velorun {
namespace {

const CameraParametersData& CameraTuning() { return CameraParameters::Instance().Data; }

// The main camera's far plane and per-layer distances for the level content in place.
void ApplyCulling(LevelPrefabConfig& content) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    if (const PerLayerCullingConfig* culling = content.PerLayerCullingConfig()) {
        // Settings are applied through a copy because the content hands its configuration out as
        // const.
        PerLayerCullingConfig applied = *culling;
        applied.ApplyCurrentSettings(*camera);
        return;
    }
    // Content without culling settings of its own must clear what earlier content may have left on
    // the camera: the per-layer distances are emptied and the far plane returns to the global
    // default.
    camera->SetLayerCullSpherical(false);
    camera->SetLayerCullDistances({});
    camera->SetFarClipPlane(GlobalGameParameters::Instance().CameraDefaultCullDistance);
}

} // namespace

// Falls back to the default car prefab when there is no profile or the selected car has no tier.
std::string LevelSetupUtility::CurrentCarAssetName() {
    const PlayerProfile* profile = PlayerProfile::Current();
    const CarTier* tier = profile ? UnlockCommonHelper::GetCurrentTierOf(profile->SelectedCarID()) : nullptr;
    return tier ? tier->carAssetName : std::string(PlayerCarActor::PrefabPath);
}

// StartCurrentLevel makes the same lookup, so the level prepared here is the one raced as long as
// the current level does not change in between.
const LevelConfig* LevelSetupUtility::ComingLevel() { return The::LevelChanger().GetCurrentLevelConfig(); }

bool LevelSetupUtility::IsComingLevelBoss() { return BossFightHelper::IsBossLevel(); }

// Here the content is set up before either half runs, unlike in a transition, where it loads
// between them. With no level, the player's car is still set up but the rest is skipped.
void LevelSetupUtility::PerfromInitialSetup() {
    GameUtils::Initialize();
    PlayerCarActor::PerfromInitialSetup(CurrentCarAssetName());
    const LevelConfig* level = ComingLevel();
    if (!level) {
        Engine::Debug::LogError("No level to set up: the level list is empty or unreadable");
        return;
    }
    LevelPrefabConfig::PerformInitialSetup(level->levelPrefabName);
    SetupLevelBeforeLoad();
    SetupLevelAfterLoad();
}

void LevelSetupUtility::PerformLevelTransition() {
    auto* window = The::UIController() ? The::UIController()->GetWindow<UI::LevelTransitionWindowUI>() : nullptr;
    auto process = std::make_shared<LevelTransitionProcecss>();
    if (!window) {
        // Without the window there is nothing to wait for: the next level is prepared at once.
        Engine::Debug::LogError("No LevelTransitionWindowUI window: the level changes without it");
        // A null callback is accepted: the process tests it before calling on completion.
        process->Start(nullptr);
        return;
    }
    auto parameters = std::make_shared<UI::LevelTransitionWindowUI::Parameters>();
    parameters->delayedOperation = std::move(process);
    window->Show(std::move(parameters));
}

// The field of view is set before the level is looked up, so it applies even when there is none. A
// boss race asks for the boss's car in place of the level's usual number of bots.
void LevelSetupUtility::SetupLevelBeforeLoad() {
    if (CameraAnimator* camera = The::CameraAnimator()) camera->SetFov(CameraTuning().StartScreenFov());
    const LevelConfig* level = ComingLevel();
    if (!level) return;
    BotCarsLoader& bots = BotCarsLoader::Instance();
    if (!IsComingLevelBoss()) {
        bots.PrepareBotCars(BotsNumberOnLevelCalculationUtility::GetBotsNumberOnLevel(*level));
        return;
    }
    if (const BossParameters* boss = BossFightHelper::CurrentBoss()) {
        bots.PrepareBossCar(*boss);
    } else {
        Engine::Debug::LogError("The due boss is not in the boss bank: the boss race has no rival");
        // Asking for 0 bots keeps a boss race whose boss cannot be found from being filled with
        // ordinary rivals.
        bots.PrepareBotCars(0);
    }
}

void LevelSetupUtility::SetupLevelAfterLoad() {
    const LevelConfig* level = ComingLevel();
    LevelPrefabConfig* content = LevelPrefabConfig::Current();
    if (!level || !content || !content->RoadSlicesMap()) {
        Engine::Debug::LogError("The level content is missing: the level cannot be set up");
        return;
    }
    LevelLighting::ApplyLightingSettings(*level, Engine::FindObjectOfType<Engine::Light>());
    // The player's car may have arrived after the bots were prepared.
    GameUtils::OnBotCarsInUseChanged();
    CarsOnTrackStartPlacingUtility::SetupCars(GameUtils::GetAllCarsInRace());
    ApplyCulling(*content);

    CameraAnimator* camera = The::CameraAnimator();
    PlayerCarActor* player = PlayerCarActor::Current();
    BossCutScene* cutScene = BossCutScene::Current();
    // Left null for a common race, which sends the code below to the start screen even if a cut
    // scene is present.
    CarActor* boss = IsComingLevelBoss() ? BotCarsLoader::Instance().CurrentBossCar() : nullptr;
    if (cutScene && player && boss) {
        // The arrival needs its content and both cars before it plays. A missing camera drops only
        // the blend, not the arrival.
        cutScene->SetData(content, player, boss);
        cutScene->PlayArrive(&LevelSetupUtility::OnArriveFinish);
        if (camera)
            camera->BlendCameraRelativeToTransform(*cutScene->CameraTarget(), CameraTuning().BosCutSceneStartParameters,
                                                   CameraTuning().BosCutSceneFinishParameters, CameraTuning().BossCutSceneTransitionTime,
                                                   CameraTuning().BossCutSceneTransitionCurve);
        // The start screen waits for OnArriveFinish here; going on would show it over the arrival
        // and replace the camera blend.
        return;
    }
    if (The::UIController()) The::UIController()->ShowStartScreenUI();
    if (camera && player) camera->SetCameraRelativeToTransform(*player->transform(), CameraTuning().StartScreenParameters, false, true);
}

void LevelSetupUtility::OnArriveFinish() {
    if (The::UIController()) The::UIController()->ShowStartScreenUI();
}

// The cut scene's presence alone decides on a countdown, not whether the race is against a boss.
// Its end starts the race, so the race begins even when there is no interface to show the
// countdown screen.
void LevelSetupUtility::OnPlayerReady() {
    BossCutScene* cutScene = BossCutScene::Current();
    if (!cutScene) {
        OnCountDownFinish();
        return;
    }
    cutScene->PlayCoundown(&LevelSetupUtility::OnCountDownFinish);
    if (The::UIController()) The::UIController()->ChangeScreenUITo<UI::CountdownScreenUI>(nullptr, false);
}

void LevelSetupUtility::OnCountDownFinish() { The::LevelChanger().StartCurrentLevel(); }

} // namespace Tarvo::Velorun
