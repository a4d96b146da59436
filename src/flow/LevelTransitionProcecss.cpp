#include "src/flow/LevelTransitionProcecss.h"

#include "src/cars/PlayerCarActor.h"
#include "src/core/DelayedResourceRequestWrapper.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/TimersManager.h"
#include "src/flow/Level.h"
#include "src/flow/LevelSetupUtility.h"
#include "src/level/LevelPrefabConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun {

void LevelTransitionProcecss::Start(Action<> callback) {
    completionCallback = std::move(callback);
    startedLevelResourceLoadOperationsNumber = 2;
    if (Level* level = Level::Current()) level->Clear();
    // The car drives on the road of the content about to go; it rests until the next grid places it.
    if (PlayerCarActor* player = PlayerCarActor::Current()) player->gameObject()->SetActive(false);
    LevelSetupUtility::SetupLevelBeforeLoad();
    const LevelConfig* coming = LevelSetupUtility::ComingLevel();
    carLoad = PlayerCarActor::SetupPlayerCar(LevelSetupUtility::CurrentCarAssetName());
    contentLoad = coming ? LevelPrefabConfig::Load(coming->levelPrefabName) : nullptr;
    if (!coming) Engine::Debug::LogError("No level to load: the level list is empty or unreadable");
    StartLoad(carLoad);
    StartLoad(contentLoad);
}

void LevelTransitionProcecss::StartLoad(std::shared_ptr<DelayedResourceRequestWrapper> load) {
    if (!load) {
        OnLevelResourceLoaded();
        return;
    }
    load->Start([self = shared_from_this()] { self->OnLevelResourceLoaded(); });
}

void LevelTransitionProcecss::OnLevelResourceLoaded() {
    if (--startedLevelResourceLoadOperationsNumber == 0) OnAllLevelResourcesLoaded();
}

void LevelTransitionProcecss::OnAllLevelResourcesLoaded() {
    LevelSetupUtility::SetupLevelAfterLoad();
    Engine::Resources::UnloadUnusedAssets();
    TimersManager::AddTimer(DelayAfterResourcesUnload, [self = shared_from_this()] { self->OnCompleted(); });
}

void LevelTransitionProcecss::OnCompleted() {
    // Dropped here, not in their own completion, which is still running then.
    carLoad.reset();
    contentLoad.reset();
    The::EventManager().LevelLoaded.Invoke();
    // The window drops the process when it hides, so the callback runs from a copy.
    const Action<> completed = std::move(completionCallback);
    if (completed) completed();
}

} // namespace Tarvo::Velorun
