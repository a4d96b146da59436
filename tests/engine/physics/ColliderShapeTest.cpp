/*
 * Checks that collider surfaces sit where their size, centre, direction and object scale put them,
 * by casting a ray at an object and comparing the hit distance. A table drives the box, sphere and
 * capsule cases through the physics fixture. The last test uses no fixture, because it has to
 * create and destroy physics worlds itself to see how they find existing colliders.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace PhysicsTests {
namespace {

using Engine::GameObject;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

class ColliderShapes : public PhysicsFixture {};

// One row of the shape table: build adds and sets up the collider on an object already placed and
// scaled, and origin is relative to that object.
struct ShapeCase {
    std::string name;
    std::function<void(GameObject*)> build;
    Vector3 scale;
    Vector3 origin;     // ray start; the ray points at the object's origin
    float distance;     // to the first surface
};

TEST_F(ColliderShapes, SurfacesFollowCenterSizeAndScale) {
    // Rays start 10 units out, so the expected distance is 10 minus the scaled half extent: a box
    // 4 high gives 8, and at half scale 9. A sphere takes its largest scale factor: with scale (3,
    // 1, 2) the radius is 3 even along z, hence 7.
    const std::vector<ShapeCase> cases = {
        {"box", [](GameObject* o) { o->AddComponent<Engine::BoxCollider>()->SetSize({2, 4, 6}); }, {1, 1, 1},
         {0, 10, 0}, 8.0f},
        {"scaled box", [](GameObject* o) { o->AddComponent<Engine::BoxCollider>()->SetSize({2, 4, 6}); }, {1, 0.5f, 1},
         {0, 10, 0}, 9.0f},
        {"box centre", [](GameObject* o) {
             // The centre offset is scaled with the object, 1 * 2 = 2, and a box of default size
             // adds a half height of 1, so the top is at 3.
             auto* box = o->AddComponent<Engine::BoxCollider>();
             box->SetCenter({0, 1, 0});
         }, {1, 2, 1}, {0, 10, 0}, 10.0f - 2.0f - 1.0f},
        {"sphere", [](GameObject* o) { o->AddComponent<Engine::SphereCollider>()->SetRadius(1.5f); }, {1, 1, 1},
         {10, 0, 0}, 8.5f},
        {"scaled sphere", [](GameObject* o) { o->AddComponent<Engine::SphereCollider>()->SetRadius(1.0f); }, {3, 1, 2},
         {0, 0, -10}, 7.0f},
        {"capsule upright, from above", [](GameObject* o) {
             // The height includes the round caps, so the top is at 4 / 2 = 2, with no extra
             // radius added.
             auto* c = o->AddComponent<Engine::CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(4.0f);
         }, {1, 1, 1}, {0, 10, 0}, 8.0f},
        {"capsule upright, from the side", [](GameObject* o) {
             auto* c = o->AddComponent<Engine::CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(4.0f);
         }, {1, 1, 1}, {10, 0, 0}, 9.5f},
        {"capsule along x", [](GameObject* o) {
             auto* c = o->AddComponent<Engine::CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(4.0f);
             c->SetDirection(0);
         }, {1, 1, 1}, {10, 0, 0}, 8.0f},
        {"capsule along z, scaled", [](GameObject* o) {
             // Direction 2 lays the capsule along z, where the scale of 2 stretches its half
             // height from 2 to 4.
             auto* c = o->AddComponent<Engine::CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(4.0f);
             c->SetDirection(2);
         }, {1, 1, 2}, {0, 0, -10}, 6.0f},
    };
    float x = 0.0f;
    for (const ShapeCase& c : cases) {
        x += 100.0f;  // far apart
        GameObject* o = GameObject::Create(c.name);
        o->transform()->SetPosition({x, 0, 0});
        o->transform()->SetLocalScale(c.scale);
        c.build(o);
        RaycastHit hit;
        const Vector3 from = c.origin + Vector3(x, 0, 0);
        // The direction passed here is 10 long, yet the distance is expected in world units and
        // not as a fraction of it. The reach of 50 is too short to touch the neighbour 100 units
        // away.
        ASSERT_TRUE(Physics::Raycast(from, Vector3(x, 0, 0) - from, 50.0f, Engine::LayerMask::Everything(), hit)) << c.name;
        // Rays against round shapes go through Bullet's iterative convex cast: a few mm of slack.
        EXPECT_NEAR(hit.distance, c.distance, 3e-3f) << c.name;
        EXPECT_EQ(hit.collider->gameObject(), o) << c.name;
    }
}

TEST_F(ColliderShapes, ChangingASizeMovesTheSurface) {
    GameObject* o = StaticBox({0, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, Engine::LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // The top rises from 1 to 3. No step runs before the next ray, so the new size must take
    // effect at once.
    o->GetComponent<Engine::BoxCollider>()->SetSize({2, 6, 2});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, Engine::LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST(PhysicsWorldLifetime, AWorldPicksUpCollidersMadeBeforeIt) {
    // No world exists yet, so the ray below must report a miss even though the box is in place.
    Engine::GameLoop loop;
    StaticBox({0, 0, 0}, {2, 2, 2});
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    {
        Engine::PhysicsWorld world;
        EXPECT_EQ(Engine::PhysicsWorld::Current(), &world);
        EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    }
    EXPECT_EQ(Engine::PhysicsWorld::Current(), nullptr);
    // A second world must pick up the same box, so ending the first one must not leave the
    // collider tied to it.
    Engine::PhysicsWorld again;
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
}

} // namespace
} // namespace PhysicsTests
