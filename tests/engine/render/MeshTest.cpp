/*
 * Runs Mesh on a hand-built floor quad and LayerMask on its table of names. The Mesh tests start
 * from MakeFlatQuad, then change one array and ask IsValid, or watch the version number. The layer
 * names are reached through static calls, so that test resets them before and after itself.
 */
#include "engine/core/LayerMask.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

// Leaves colors alone, so a test that fills them has to undo that itself.
void MakeFlatQuad(Engine::Mesh& mesh) {
    mesh.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.normals.clear();
    mesh.uv.clear();
}

TEST(Mesh, NormalsOfAClockwiseFloorPointUp) {
    Engine::Mesh mesh;
    MakeFlatQuad(mesh);
    mesh.RecalculateNormals();
    for (const auto& n : mesh.normals) EXPECT_NEAR(n.y, 1.0f, 1e-6f);
    EXPECT_EQ(mesh.bounds().size(), Engine::Vector3(1, 0, 1));
}

TEST(Mesh, ValidityCatchesBrokenIndexLists) {
    Engine::Mesh mesh;
    MakeFlatQuad(mesh);
    EXPECT_TRUE(mesh.IsValid());
    // Breaks two rules at once: seven indices are not whole triangles, and 9 is past the four
    // vertices.
    mesh.triangles.push_back(9);
    EXPECT_FALSE(mesh.IsValid());
    MakeFlatQuad(mesh);
    // The count stays at six here, so only the range is wrong: the last valid index is 3.
    mesh.triangles[4] = 4;
    EXPECT_FALSE(mesh.IsValid());
    MakeFlatQuad(mesh);
    mesh.uv = {{0, 0}};
    EXPECT_FALSE(mesh.IsValid());
}

TEST(LayerMask, NamesAndMasks) {
    Engine::LayerMask::ResetNames();
    EXPECT_TRUE(Engine::LayerMask::SetLayerName(8, "Road"));
    EXPECT_TRUE(Engine::LayerMask::SetLayerName(9, "ObstacleTrigger"));
    EXPECT_FALSE(Engine::LayerMask::SetLayerName(10, "Road"));
    EXPECT_FALSE(Engine::LayerMask::SetLayerName(32, "Outside"));
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Road"), 8);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Nowhere"), -1);
    // The unknown name adds no bit: 256 + 512 = 768.
    const Engine::LayerMask mask = Engine::LayerMask::GetMask({"Road", "ObstacleTrigger", "Nowhere"});
    EXPECT_EQ(mask.value, (1u << 8) | (1u << 9));
    EXPECT_TRUE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(0));
    Engine::LayerMask::ResetNames();
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Road"), -1);
}

TEST(Mesh, VersionMovesOnMarkModifiedAndNewNormals) {
    Engine::Mesh mesh;
    MakeFlatQuad(mesh);
    const uint32_t start = mesh.version();
    mesh.MarkModified();
    EXPECT_EQ(mesh.version(), start + 1);
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.version(), start + 2);
}

TEST(Mesh, ColoursAreOptionalButOnePerVertexWhenGiven) {
    Engine::Mesh mesh;
    MakeFlatQuad(mesh);
    mesh.colors.assign(4, Engine::Color::red());
    EXPECT_TRUE(mesh.IsValid());
    mesh.colors.pop_back();
    EXPECT_FALSE(mesh.IsValid());
}

} // namespace
