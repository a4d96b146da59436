#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/animation/AnimationBase.h"
#include "src/animation/AnimationsTracker.h"
#include "src/animation/LerpableData.h"
#include "src/core/BaseTimer.h"
#include "src/core/IUpdatable.h"

namespace Tarvo::Animations {

// Interpolates one value of one target over a fixed time on an update layer. The owner keeps the
// animation alive; the layer drops it once it has finished, was stopped or lost its target.
template <class TTarget, class TDataType>
class LerpAnimationBase : public AnimationBase, public IUpdatable {
public:
    ~LerpAnimationBase() override {
        EndTracking();
        if (updater) updater->RemoveFromUpdate(this);
    }

    void SetTarget(TTarget* newTarget) { target = newTarget; }
    bool IsActive() const { return timer.IsActive(); }
    virtual float AnimationProgress() const { return timer.Progress(); }

    bool CanBeRemovedFromUpdate() const override {
        if (!timer.IsActive()) return true;
        if (TargetAvailable()) return false;
        // Dropped without finishing: whoever waits for the tracked animations must not wait for ever.
        EndTracking();
        return true;
    }

    void UpdateObject(float deltaTime) override {
        timer.Update(deltaTime);
        AnimateValue(AnimationProgress());
        if (timer.IsActive()) return;
        OnCompleted();
        EndTracking();
    }

    void Start(float time, const LerpableData<TDataType>& data, IUpdater& layer, bool track) {
        if (!target) {
            Engine::Debug::LogError("An animation was started without a target");
            return;
        }
        EndTracking();  // a restart replaces the running animation
        registerToTracker = track;
        lerpableData = data;
        timer.Start(time);
        if (registerToTracker) AnimationsTracker::Instance().OnAnimationStarted();
        AssignStartValue(lerpableData.Lerp(0.0f));
        updater = &layer;
        layer.AddToUpdate(this);
    }

    void Stop() override {
        if (!IsActive()) return;
        EndTracking();
        ClearCompletedEvent();
        timer.Stop();
    }

protected:
    virtual bool TargetAvailable() const { return static_cast<bool>(target); }
    virtual void AssignStartValue(const TDataType& value) = 0;
    virtual void AnimateValue(float progress) = 0;

    TDataType ValueAt(float progress) const { return lerpableData.Lerp(progress); }

    Engine::Ref<TTarget> target;
    BaseTimer timer;
    LerpableData<TDataType> lerpableData;

private:
    void EndTracking() const {
        if (!registerToTracker) return;
        registerToTracker = false;
        AnimationsTracker::Instance().OnAnimationCompleted();
    }

    mutable bool registerToTracker = false;
    IUpdater* updater = nullptr;
};

} // namespace Tarvo::Animations
