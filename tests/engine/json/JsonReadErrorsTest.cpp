/*
 * Checks that collected read errors are joined with a separator between entries and none at the
 * end, a newline being the default.
 */
#include "engine/json/JsonReadErrors.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonReadErrors, JoinSeparatesLines) {
    Engine::JsonReadErrors errors;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(errors.Join(), "");
    errors.Add("a: expected int, got string");
    errors.Add("b: expected bool, got null");
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors.Join(), "a: expected int, got string\nb: expected bool, got null");
    EXPECT_EQ(errors.Join("; "), "a: expected int, got string; b: expected bool, got null");
}

} // namespace
