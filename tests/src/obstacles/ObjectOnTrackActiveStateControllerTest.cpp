/*
 * Checks how an object on the track is switched on and off by its distance to the cars in the
 * race. The controller gets the fixture's car list through a provider and looks at it on a timer,
 * so a change needs enough frames before it can be checked. Stub cars simply report the distance
 * they are given.
 */
#include "src/race/ObjectOnTrackActiveStateController.h"
#include "tests/src/cars/StubCarActor.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace ObstacleTests {
namespace {

using Tarvo::Velorun::CarActor;
using Tarvo::Velorun::ObjectOnTrackActiveStateController;

class ObjectOnTrackActiveStateControllerTest : public ObstacleTestFixture {
protected:
    void SetUp() override {
        ObstacleTestFixture::SetUp();
        // Returns a reference to the fixture's own list, so cars added or cleared later are seen
        // without setting the provider again.
        ObjectOnTrackActiveStateController::SetCarsInRaceProvider([this]() -> const std::vector<CarActor*>& { return cars; });
    }
    void PlaceCars(const std::vector<float>& distances) {
        for (float d : distances) {
            auto* car = Engine::GameObject::Create("Car")->AddComponent<CarTests::StubCarActor>();
            car->standingDistance = d;
            cars.push_back(car);
        }
    }
    std::vector<CarActor*> cars;
};

// A car at 40 is 60 m short of the object, over the 50 m limit, so it is off; one at 115 is 15 m
// past, within 20, so it is on. At 130 the object goes off for good, unless another car is still
// to come, such as the one at 40.
TEST_F(ObjectOnTrackActiveStateControllerTest, ActiveOnlyNearSomeCar) {
    struct Case {
        std::vector<float> carDistances;
        bool active;
        bool permanentlyOff;
    };
    // The object stands at 100 m; live up to 50 m ahead of a car and 20 m behind it.
    const Case cases[] = {
        {{40.0f}, false, false},        {{60.0f}, true, false},        {{115.0f}, true, false},
        {{130.0f}, false, true},        {{130.0f, 40.0f}, false, false}, {{130.0f, 70.0f}, true, false},
        {{}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carDistances.size() << " cars, first " << (c.carDistances.empty() ? 0.0f : c.carDistances[0]));
        // Only the list is emptied; the stub objects of earlier passes stay in the world but no
        // longer count.
        cars.clear();
        PlaceCars(c.carDistances);
        auto* object = Engine::GameObject::Create("Prop");
        object->transform()->SetPosition({0.0f, 0.0f, 100.0f});
        auto* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(object->transform(), false);
        auto* part = object->AddComponent<Engine::MeshRenderer>();
        auto* controller = object->AddComponent<ObjectOnTrackActiveStateController>();
        controller->minDistanceBeforeCarsToBeActive = 50.0f;
        controller->minDistanceBehindCarsToBeActive = 20.0f;
        controller->activeStateCheckTimeInterval = 0.1f;
        controller->componentsToToggle = {part};
        // The null entry checks that a gap in the list is skipped.
        controller->objectsToToggle = {body, nullptr};
        controller->disablePermanentlyIfBehindCars = true;
        RunFrames(10);
        EXPECT_NEAR(controller->DistanceFromRaceTrackStart(), 100.0f, 1e-3f);
        EXPECT_EQ(controller->IsActive(), c.active);
        EXPECT_EQ(part->enabled(), c.active);
        EXPECT_EQ(body->activeSelf(), c.active);
        EXPECT_EQ(!object->activeSelf(), c.permanentlyOff);
    }
}

TEST_F(ObjectOnTrackActiveStateControllerTest, ComesBackWhenACarApproaches) {
    PlaceCars({0.0f});
    auto* object = Engine::GameObject::Create("Prop");
    object->transform()->SetPosition({0.0f, 0.0f, 100.0f});
    auto* part = object->AddComponent<Engine::MeshRenderer>();
    auto* controller = object->AddComponent<ObjectOnTrackActiveStateController>();
    controller->minDistanceBeforeCarsToBeActive = 50.0f;
    controller->activeStateCheckTimeInterval = 0.1f;
    controller->componentsToToggle = {part};
    RunFrames(10);
    EXPECT_FALSE(part->enabled());
    // The gap shrinks from 100 m to 30 m, inside the 50 m limit. The cast holds because PlaceCars
    // fills the list with stubs.
    static_cast<CarTests::StubCarActor*>(cars[0])->standingDistance = 70.0f;
    // Seen at the next check, within one interval.
    RunFrames(6);
    EXPECT_TRUE(part->enabled());
}

} // namespace
} // namespace ObstacleTests
