/*
 * Awake either starts the shrinking at once or joins the Animations layer to count down the delay.
 * When the time is up, each part that is set gets its own scale animation on that layer, and its
 * object is switched off on completion. The waiting flag is true only during the countdown and
 * tells whether there is a registration to take back.
 */
#include "src/obstacles/ObstaclePartsDownScaleAnimationStarter.h"

#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/core/UpdateLayersManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace Tarvo::Velorun {

ObstaclePartsDownScaleAnimationStarter::~ObstaclePartsDownScaleAnimationStarter() { LeaveUpdateLayer(); }

void ObstaclePartsDownScaleAnimationStarter::Awake() {
    if (!animationParameters) {
        Engine::Debug::LogError("[ObstaclePartsDownScaleAnimationStarter] AnimationParameters is not set!");
        return;
    }
    if (animationParameters->animationStartDelay > 0.0f) {
        animationStartTimer = 0.0f;
        waiting = true;
        UpdateLayerEnumExtensions::AddToUpdate(EUpdateLayer::Animations, this);
    } else {
        StartAnimations();
    }
}

void ObstaclePartsDownScaleAnimationStarter::UpdateObject(float deltaTime) {
    // An update that arrives after the countdown must not start the animations a second time.
    if (!waiting) return;
    animationStartTimer += deltaTime;
    if (animationStartTimer < animationParameters->animationStartDelay) return;
    // Clearing the flag also turns CanBeRemovedFromUpdate true, which is why no explicit removal
    // follows here.
    waiting = false;
    StartAnimations();
}

void ObstaclePartsDownScaleAnimationStarter::OnDisable() { LeaveUpdateLayer(); }

void ObstaclePartsDownScaleAnimationStarter::StartAnimations() {
    IUpdater& layer = UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Animations);
    for (const Engine::Ref<Engine::Transform>& part : obstacleParts) {
        if (!part) continue;
        auto animation = std::make_unique<Animations::ScaleAnimation>(part.Get());
        const Engine::Ref<Engine::GameObject> partObject = part->gameObject();
        // The listener holds a reference and tests it, because the part may be destroyed before
        // its animation completes.
        animation->AddCompletedListener(Action<>([partObject] {
            if (partObject) partObject->SetActive(false);
        }));
        // How long debris takes to shrink is only looks: it must not move the race's draws.
        animation->Start(animationParameters->downScaleAnimationTimeRange.Random(Engine::Random::Cosmetic()),
                         animationParameters->downScaleAnimationCurve, TargetScale, layer, false);
        // The animations must outlive this call, so the component owns them.
        animations.push_back(std::move(animation));
    }
}

void ObstaclePartsDownScaleAnimationStarter::LeaveUpdateLayer() {
    // Past the countdown this does nothing, so disabling the component does not stop animations
    // already started.
    if (!waiting) return;
    waiting = false;
    if (UpdateLayersManager::Instance()) UpdateLayerEnumExtensions::RemoveFromUpdate(EUpdateLayer::Animations, this);
}

} // namespace Tarvo::Velorun
