#pragma once

#include <memory>

namespace Engine {
class GameObject;
class Light;
} // namespace Engine

namespace Tarvo::Velorun {

class CameraAnimator;
class FollowCarCameraBehaviour;
class LevelPrefabConfig;
class RaceSession;

// What the player sees of a race: the main camera behind the player's car, then the level's finish view
// once the player is across the line; the level's sun, sky, fog and draw distances.
class RaceView {
public:
    // Seconds of the move from the follow camera to the finish view.
    static constexpr float FinishTransitionTime = 1.6f;

    explicit RaceView(const RaceSession& session);
    ~RaceView();
    RaceView(const RaceView&) = delete;
    RaceView& operator=(const RaceView&) = delete;

    Engine::GameObject* CameraObject() const { return cameraObject; }

private:
    void OnPlayerFinished();

    LevelPrefabConfig* level = nullptr;
    Engine::GameObject* cameraObject = nullptr;
    Engine::GameObject* sunObject = nullptr;
    CameraAnimator* animator = nullptr;
    std::unique_ptr<FollowCarCameraBehaviour> follow;
};

} // namespace Tarvo::Velorun
