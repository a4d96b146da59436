#pragma once

#include "src/core/Action.h"
#include "src/core/IPoolObject.h"
#include "src/core/IUpdatable.h"

namespace Tarvo {

// Counts up to its duration and then fires its callback once. Driven by an update layer, by the
// timers service, or by hand through Update().
class BaseTimer : public IUpdatable, public IPoolObject {
public:
    BaseTimer();
    BaseTimer(float _time, bool start, Action<> callBack, bool _useUnscaledTime);

    void Init() override;
    bool CanBeUsed() const override;
    bool CanBeRemovedFromUpdate() const override;
    void UpdateObject(float deltaTime) override;
    virtual float Progress() const;
    virtual float TimeLeft() const;
    virtual void Start();
    virtual void Start(float t);
    // Advances by the engine's frame delta, unscaled or scaled as the timer was made.
    virtual bool Update();
    // True once finished (or not running); false while running, also when the callback restarted it.
    virtual bool Update(float timeDelta);

    // Replaces the callback, then starts.
    void Start(float t, Action<> callBack);
    float GetTime() const;
    bool IsActive() const;
    void AddCallback(const Action<>& callBack);
    // Keeps the elapsed time, so Resume continues from it.
    void Stop();
    void Resume();

private:
    Action<> completeCallback;
    float timer = 0.0f;
    float time = 0.0f;
    bool m_Active = false;
    bool useUnscaledTime = false;
};

} // namespace Tarvo
