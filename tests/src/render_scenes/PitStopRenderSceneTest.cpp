/*
 * Checks the pit stop stage in two parts: dressing its car in a requested tier with the player's
 * selected look, and turning the tier-up animation's calls into events and callbacks. The fixture
 * builds the stage by hand with one car slot and loads no scene. Every event is written as a word
 * into one list, so a test can compare order as well as count. The test makes the animation's
 * calls itself, in place of a running clip.
 */
#include "src/render_scenes/PitStopRenderScene.h"

#include "content/render_scenes/PreviewStudio.h"
#include "src/level/GameLayers.h"
#include "src/progression/PlayerProfile.h"
#include "tests/src/render_scenes/PreviewCarFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace RenderSceneTests {
namespace {

using Engine::GameObject;
using Tarvo::Velorun::GameLayers;
using Tarvo::Velorun::PitStopRenderScene;
using Tarvo::Velorun::PlayerProfile;

class PitStopRenderSceneTest : public PreviewCarFixture {
protected:
    void SetUp() override {
        PreviewCarFixture::SetUp();
        GameObject* stage = GameObject::Create("PitStop");
        scene = stage->AddComponent<PitStopRenderScene>();
        scene->car = Tarvo::Velorun::Content::PreviewStudio::AddCarSlot(stage, "Car", Engine::Vector3::zero(), 0.0f);
        // The handlers capture the test object and share its list, which keeps the order across
        // different events.
        scene->onUpgradeSpec += [this] { events.push_back("spec"); };
        scene->onUpgradeTierStart += [this] { events.push_back("start"); };
        scene->onUpgradeTierReplace += [this] { events.push_back("replace"); };
        scene->onUpgradeTierParkBack += [this] { events.push_back("park back"); };
        scene->onUpgradeTierFinish += [this] { events.push_back("finish"); };
    }

    // Receives the item before selecting it, so the selection does not depend on what a new
    // profile owns. A failed assertion only leaves this helper; the calling test runs on.
    static void Select(Tarvo::Velorun::UnlockedItemData& items, int id) {
        items.Receive(id);
        ASSERT_TRUE(items.TrySelect(id));
    }

    PitStopRenderScene* scene = nullptr;
    std::vector<std::string> events;
};

TEST_F(PitStopRenderSceneTest, TheCarComesInTheAskedTierAndTheProfilesSelectedLook) {
    PlayerProfile& profile = *PlayerProfile::Current();
    // SetCar takes just a car and a tier, so wheels, skin and neon have to be chosen in the
    // profile before it is called. Here tire 3 is Offroad, skin 4 is Mint and neon 5 is AmberGlow.
    Select(profile.CarTireDatas(), 3);
    Select(profile.CarSkinDatas(), 4);
    Select(profile.CarNeonDatas(), 5);
    scene->SetCar(6, 2);
    RunFrames(1);
    const CarVisualConfigurator& car = *scene->CurrentCar();
    // Tier 2 counts from 0 and is the third body, hence T3.
    EXPECT_EQ(BodyName(car), "Nova_T3");
    for (const Engine::Ref<GameObject>* tire : {&car.tireForwardLeft, &car.tireForwardRight, &car.tireBackLeft, &car.tireBackRight}) {
        ASSERT_TRUE(*tire);
        EXPECT_EQ((*tire)->name(), "Offroad");
    }
    EXPECT_EQ(Paint(car), SkinMaterial("Materials/Skins/Mint"));
    ASSERT_TRUE(car.currentNeon);
    EXPECT_EQ(car.currentNeon->name(), "AmberGlow");
    EXPECT_TRUE(AllBelow(*car.gameObject(), [](const GameObject& o) { return o.layer() == GameLayers::PitstopRender; }));
}

TEST_F(PitStopRenderSceneTest, AMissingTierIsLoggedAndLeavesTheCarAsItWas) {
    scene->SetCar(1, 0);
    Engine::Ref<GameObject> body = scene->CurrentCar()->carBody;
    scene->SetCar(1, 7);
    EXPECT_TRUE(log->Contains("Car 1 has no tier 7"));
    // Comparing the objects, not their names, shows that the body was kept and not rebuilt.
    EXPECT_EQ(scene->CurrentCar()->carBody, body);
}

TEST_F(PitStopRenderSceneTest, TheTierUpAnimationCallsBackOnceAtTheSwapAndAtTheEnd) {
    int replaced = 0, finished = 0;
    scene->PlayUpgradeSpec();
    scene->PlayUpgradeTier([&replaced] { ++replaced; }, [&finished] { ++finished; });
    // Starting the animation must call neither function. The counters only go up, so a sum of 0
    // means both are 0.
    EXPECT_EQ(replaced + finished, 0);
    struct Step {
        std::function<void()> call;
        int replaced, finished;
        const char* event;
    };
    // The first three steps are one run through the animation. The last two repeat the swap and
    // the end: their events fire again, but both counters stay at 1 because each callback is used
    // up by its first call.
    const std::vector<Step> steps{{[this] { scene->OnCarReplce(); }, 1, 0, "replace"},
                                  {[this] { scene->OnCarParkBack(); }, 1, 0, "park back"},
                                  {[this] { scene->OnCarLevelUpFinish(); }, 1, 1, "finish"},
                                  {[this] { scene->OnCarReplce(); }, 1, 1, "replace"},
                                  {[this] { scene->OnCarLevelUpFinish(); }, 1, 1, "finish"}};
    for (const Step& step : steps) {
        step.call();
        // Comparing after every step catches a callback that comes too early, such as finished
        // already at the park back, which totals at the end would miss.
        EXPECT_EQ(replaced, step.replaced) << step.event;
        EXPECT_EQ(finished, step.finished) << step.event;
        EXPECT_EQ(events.back(), step.event);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"spec", "start", "replace", "park back", "finish", "replace", "finish"}));
}

} // namespace
} // namespace RenderSceneTests
