/*
 * Checks that a path made of marker transforms can be read forwards and backwards, as positions or
 * directed points, in local or world space. The fixture parents three markers to one root and adds
 * their transforms to the path in order. The tests compare the returned points with positions
 * worked out by hand, then destroy a marker to see the path become invalid.
 */
#include "src/track/TransformsPathData.h"

#include "src/track/DirectedPointExtensions.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using namespace Tarvo::Velorun;

class TransformsPathDataTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        root = GameObject::Create("Path");
        // The offset root makes the two spaces differ: the last marker is (0, 0, 10) locally and
        // (10, 0, 10) in the world.
        root->transform()->SetPosition({10, 0, 0});
        path = root->AddComponent<TransformsPathData>();
        for (int i = 0; i < 3; ++i) {
            GameObject* marker = GameObject::Create("Marker");
            marker->transform()->SetParent(root->transform(), false);
            // The markers get z = 0, 5 and 10 and yaws of 0, 30 and 60 degrees, so a wrong order
            // shows up in the values.
            marker->transform()->SetLocalPosition({0, 0, 5.0f * i});
            marker->transform()->SetLocalRotation(Quaternion::Euler(0, 30.0f * i, 0));
            markers.push_back(marker);
            path->pathTransforms.emplace_back(marker->transform());
        }
    }
    GameObject* root = nullptr;
    TransformsPathData* path = nullptr;
    std::vector<GameObject*> markers;
};

TEST_F(TransformsPathDataTest, ForwardAndBackwardInLocalAndWorldSpace) {
    EXPECT_TRUE(path->IsValid());
    EXPECT_EQ(path->FirstTransform(), markers[0]->transform());
    EXPECT_EQ(path->LastTransform(), markers[2]->transform());
    const auto local = path->GetForwardDirectionDirectedPath(true);
    const auto world = path->GetBackwardDirectionDirectedPath(false);
    ASSERT_EQ(local.size(), 3u);
    ASSERT_EQ(world.size(), 3u);
    EXPECT_EQ(local[2].position, (Vector3{0, 0, 10}));
    EXPECT_EQ(world[0].position, (Vector3{10, 0, 10}));
    EXPECT_EQ(world[2].position, (Vector3{10, 0, 0}));
    EXPECT_NEAR(local[1].rotation.eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(path->GetBackwardDirectionPath(true).front(), (Vector3{0, 0, 10}));
    EXPECT_EQ(path->GetForwardDirectionPath(false)[1], (Vector3{10, 0, 5}));
    // The first marker has no yaw, so its right, left and up are the plain axes.
    const Vector3 right = DirectedPointExtensions::Right(local[0]);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(DirectedPointExtensions::Left(local[0]).x, -1.0f, 1e-6f);
    EXPECT_NEAR(DirectedPointExtensions::Up(local[0]).y, 1.0f, 1e-6f);
}

TEST_F(TransformsPathDataTest, DestroyedMarkerMakesThePathInvalid) {
    // Its entry stays in pathTransforms; one dead transform is enough to fail the check.
    Engine::World::DestroyImmediate(markers[1]);
    EXPECT_FALSE(path->IsValid());
}

} // namespace
