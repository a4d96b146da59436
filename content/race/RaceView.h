#pragma once

#include <memory>

namespace Engine {
class GameObject;
class Light;
} // namespace Engine

namespace Tarvo::Velorun {

class CameraAnimator;
class CameraFirstPersonModeHandler;
class FollowCarCameraBehaviour;
class FollowCarFirstPersonCameraBehaviour;
class LevelPrefabConfig;
class RaceSession;

// What the player sees of a race: the main camera behind the player's car or at its driver's seat, then
// the level's finish view once the player is across the line; the level's sun, sky, fog and draw distances.
class RaceView {
public:
    // Seconds of the move from the follow camera to the finish view.
    static constexpr float FinishTransitionTime = 1.6f;

    explicit RaceView(const RaceSession& session, bool startInFirstPerson = false);
    ~RaceView();
    RaceView(const RaceView&) = delete;
    RaceView& operator=(const RaceView&) = delete;

    Engine::GameObject* CameraObject() const { return cameraObject; }
    bool IsFirstPersonMode() const { return firstPersonMode; }

    // Swaps the follow camera and the driver's seat at once, without a blend. False, with nothing changed,
    // when there is no player car or the player has finished.
    bool ToggleCameraMode();

private:
    void OnPlayerFinished();

    LevelPrefabConfig* level = nullptr;
    Engine::GameObject* cameraObject = nullptr;
    Engine::GameObject* sunObject = nullptr;
    CameraAnimator* animator = nullptr;
    std::unique_ptr<FollowCarCameraBehaviour> follow;
    std::unique_ptr<FollowCarFirstPersonCameraBehaviour> firstPerson;
    // Under the camera, shown in first-person mode.
    CameraFirstPersonModeHandler* interior = nullptr;
    bool firstPersonMode = false;
    bool finished = false;
};

} // namespace Tarvo::Velorun
