/*
 * Checks the small helpers for vectors, colours and containers on fixed values.
 */
#include "src/core/Extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace Extensions = Tarvo::Extensions;

TEST(Extensions, XZTakesTheGroundPlane) {
    // The result's second component is the input's z, not its y: (1, 2, 3) becomes (1, 3).
    EXPECT_EQ(Extensions::XZ({1.0f, 2.0f, 3.0f}), Engine::Vector2(1.0f, 3.0f));
}

TEST(Extensions, SetAlphaKeepsTheColour) {
    EXPECT_EQ(Extensions::SetAlpha(Engine::Color(0.25f, 0.5f, 0.75f, 1.0f), 0.5f),
              Engine::Color(0.25f, 0.5f, 0.75f, 0.5f));
}

TEST(Extensions, IsNullOrEmpty) {
    const std::vector<int> empty;
    const std::vector<int> full = {1};
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(Extensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(full));
    // The pointer overload treats a null pointer as empty, and otherwise looks at the container it
    // points to.
    EXPECT_TRUE(Extensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(&full));
}

TEST(Extensions, Contains) {
    const std::vector<std::string> names = {"Neon", "Tire"};
    EXPECT_TRUE(Extensions::Contains(names, "Tire"));
    EXPECT_FALSE(Extensions::Contains(names, "Skin"));
    // Contains is not tied to vectors: a fixed-size array works too, and an empty container holds
    // nothing.
    const std::array<int, 3> ids = {4, 5, 6};
    EXPECT_TRUE(Extensions::Contains(ids, 6));
    EXPECT_FALSE(Extensions::Contains(ids, 7));
    EXPECT_FALSE(Extensions::Contains(std::vector<int>{}, 0));
}

} // namespace
