/*
 * Checks what a physics raycast reports: the nearest collider, filtered by layer mask, reach and
 * trigger setting, with its distance, point and normal. Scenes are built with the fixture's
 * helpers, and most rays run along z at boxes whose near face is half a unit before their centre.
 * Many tests change a collider and cast again without a step between, so they also require such
 * changes to be visible to queries at once.
 */
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <string>
#include <vector>

namespace PhysicsTests {
namespace {

using Engine::LayerMask;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

class PhysicsRaycast : public PhysicsFixture {};

// One mask and the result expected for it; distance has no meaning when hits is false.
struct MaskCase {
    uint32_t mask;
    bool hits;
    float distance;
};

TEST_F(PhysicsRaycast, ReturnsTheNearestColliderOnTheMasksLayers) {
    // Boxes 1 m deep along +z: layer 8 at z = 5, layer 9 at z = 10, layer 8 again at z = 15.
    StaticBox({0, 0, 5}, {2, 2, 1}, 8);
    StaticBox({0, 0, 10}, {2, 2, 1}, 9);
    StaticBox({0, 0, 15}, {2, 2, 1}, 8);
    // The layer 9 box stands behind a layer 8 one, so the mask has to filter during the search.
    // Taking the nearest hit and then testing its layer would find nothing for 1u << 9. An empty
    // mask hits nothing.
    const std::vector<MaskCase> cases = {
        {LayerMask::Everything().value, true, 4.5f},
        {1u << 8, true, 4.5f},
        {1u << 9, true, 9.5f},
        {1u << 10, false, 0.0f},
        {0u, false, 0.0f},
    };
    for (const MaskCase& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask(c.mask), hit);
        ASSERT_EQ(found, c.hits) << "mask " << c.mask;
        // After a miss there is no hit to compare, so the remaining checks are skipped.
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << "mask " << c.mask;
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        // The normal points back at the ray, which travels along +z.
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_TRUE(LayerMask(c.mask).Contains(hit.collider->gameObject()->layer()));
    }
}

TEST_F(PhysicsRaycast, FindsTheNearestHitOnEitherSideOfAShortReach) {
    // Faces at 1.9 m and 2.1 m: a query that looks near first must still see both.
    StaticBox({0, 0, 2.4f}, {2, 2, 1}, 8);
    StaticBox({0, 0, 2.6f}, {2, 2, 1}, 9);
    // The boxes overlap, so the face at 2.1 lies inside the layer 8 box. With layer 9 alone the
    // ray must ignore that box and still find the face within it.
    for (const MaskCase& c : {MaskCase{(1u << 8) | (1u << 9), true, 1.9f}, MaskCase{1u << 9, true, 2.1f}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, LayerMask(c.mask), hit)) << c.mask;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.mask;
    }
}

TEST_F(PhysicsRaycast, StopsAtMaxDistance) {
    StaticBox({0, 0, 10}, {2, 2, 1});
    // The near face is at 9.5, so a reach of 9.0 falls short and 9.6 just gets there.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.0f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.6f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100.0f));
}

TEST_F(PhysicsRaycast, HitsTriggersUnlessToldNotTo) {
    StaticBox({0, 0, 5}, {2, 2, 1})->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    StaticBox({0, 0, 10}, {2, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The final false leaves triggers out, so the ray passes the box at 4.5 and reaches the solid
    // one at 9.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Everything(), hit, false));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsRaycast, HitsAMeshColliderWithinAMillimetre) {
    // The height function is a plane, so the flat triangles match it everywhere and the formula
    // gives the expected height even inside a cell. A curved surface would differ between
    // vertices.
    auto* ground = MeshGround(GridMesh(40.0f, 40, [](float x, float z) { return 0.25f + 0.05f * x - 0.02f * z; }));
    // Cells are 1 unit wide, so the third point, with x = 12, falls on an edge shared by two
    // cells, where a gap in the mesh would show.
    for (const Vector3 at : {Vector3{0.3f, 0, 0.7f}, Vector3{-7.55f, 0, 3.1f}, Vector3{12.0f, 0, -9.9f}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({at.x, 10, at.z}, {0, -1, 0}, 50.0f, LayerMask::Everything(), hit));
        const float expected = 0.25f + 0.05f * at.x - 0.02f * at.z;
        EXPECT_NEAR(hit.point.y, expected, 1e-3f);
        EXPECT_NEAR(hit.distance, 10.0f - expected, 1e-3f);
        // The slope is slight, with a normal y of about 0.9986, so this mainly confirms that the
        // hit faces up.
        EXPECT_GT(hit.normal.y, 0.99f);
        EXPECT_EQ(hit.collider, ground->GetComponent<Engine::MeshCollider>());
    }
}

TEST_F(PhysicsRaycast, SeesTheChildCollidersOfABodyOnTheirOwnLayers) {
    Engine::Rigidbody* body = DynamicBox({0, 0, 5}, {1, 1, 1}, 1.0f, 8);
    body->SetIsKinematic(true);
    auto* wing = Engine::GameObject::Create("Wing");
    wing->SetLayer(9);
    wing->transform()->SetParent(body->transform());
    wing->transform()->SetLocalPosition({0, 3, 0});
    wing->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    RaycastHit hit;
    // The wing's centre is at (0, 3, 5), so its surface is 4.5 away. The body's own box reaches
    // only to y = 0.5, well below this ray.
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 100.0f, LayerMask(1u << 9), hit));
    EXPECT_EQ(hit.collider, wing->GetComponent<Engine::SphereCollider>());
    // The wing has no Rigidbody of its own and reports the one on its parent.
    EXPECT_EQ(hit.collider->attachedRigidbody(), body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The wing is matched by its own layer 9 and not by the body's layer 8.
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 100.0f, LayerMask(1u << 8)));
}

TEST_F(PhysicsRaycast, MissesCollidersOfDestroyedAndInactiveObjects) {
    auto* near = StaticBox({0, 0, 5}, {2, 2, 1});
    auto* far = StaticBox({0, 0, 10}, {2, 2, 1});
    RaycastHit hit;
    // No step runs in this test, so each of the changes must reach the next query directly.
    near->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    Engine::DestroyImmediate(far);
    // The far box is gone and the near one is inactive, leaving nothing to hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    near->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    near->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(PhysicsRaycast, DisablingOneColliderOfABodyKeepsTheRest) {
    Engine::Rigidbody* body = DynamicBox({0, 10, 0}, {1, 1, 1});
    body->SetUseGravity(false);
    auto* nose = Engine::GameObject::Create("Nose");
    nose->transform()->SetParent(body->transform(), false);
    nose->transform()->SetLocalPosition({0, 0, 2});
    nose->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    body->SetVelocity({0, 0, 1});
    Step();
    // The nose surface is about 2.5 ahead of the body, some 7.5 from the ray's start, so 7.6
    // reaches it. The box front is about 9.5 away and out of reach, so once the nose is disabled
    // the same ray must miss.
    EXPECT_TRUE(Physics::Raycast({0, 10, 10}, {0, 0, -1}, 7.6f));
    nose->GetComponent<Engine::SphereCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 10}, {0, 0, -1}, 7.6f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 10}, {0, 0, -1}, 20.0f, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.collider, body->GetComponent<Engine::BoxCollider>());
    // Dropping a part from the body must not disturb its motion.
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-5f);
    // Moving a part on the body reshapes the body before the next step.
    nose->GetComponent<Engine::SphereCollider>()->SetEnabled(true);
    nose->transform()->SetLocalPosition({0, 0, 4});
    Step();
    ASSERT_TRUE(Physics::Raycast({0, 10, 10}, {0, 0, -1}, 20.0f, LayerMask::Everything(), hit));
    // The nose is now 4 ahead with a radius of 0.5. The body moved during the step, so the
    // expected point is measured from its current position.
    EXPECT_NEAR(hit.point.z, body->position().z + 4.5f, 1e-3f);
}

} // namespace
} // namespace PhysicsTests
