#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/race/RaceInProgress.h"
#include "tests/src/cars/CarTestFixture.h"

#include <map>
#include <string>

namespace HudTests {

// A race in progress as the level flow would register it, with places set by the test.
class FakeRaceInProgress : public Tarvo::Velorun::RaceInProgress {
public:
    FakeRaceInProgress() { SetCurrent(this); }
    ~FakeRaceInProgress() override { SetCurrent(nullptr); }
    FakeRaceInProgress(const FakeRaceInProgress&) = delete;
    FakeRaceInProgress& operator=(const FakeRaceInProgress&) = delete;

    int PlayerCarPlaceInRace() const override { return playerPlace; }
    const std::map<int, int>& CarIDToCarPlaceInRaceMap() const override { return places; }
    bool IsCompleted() const override { return completed; }

    int playerPlace = 1;
    std::map<int, int> places;
    bool completed = false;
};

// The game's update layers, car content (with the billboards) and a phone-sized screen.
class HudFixture : public CarTests::CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
    }

    // A bare screen canvas with a stretched windows layer.
    static Engine::RectTransform* MakeWindowsLayer() {
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        auto* layer = Engine::GameObject::Create("Windows")->AddComponent<Engine::RectTransform>();
        layer->SetParent(canvas->rectTransform(), false);
        layer->SetAnchorMin({0.0f, 0.0f});
        layer->SetAnchorMax({1.0f, 1.0f});
        layer->SetSizeDelta({0.0f, 0.0f});
        return layer;
    }
};

} // namespace HudTests
