/*
 * Checks random picks from a set of values and an override that replaces a default.
 */
#include "src/core/ValueOverride.h"
#include "src/core/ValuesRange.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

TEST(ValuesRange, GetRandomPicksEveryValueFairly) {
    Tarvo::StringValuesRange names;
    names.values = {"red", "green", "blue"};
    Engine::Random::InitState(3);
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[names.GetRandom()];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, count] : counts) {
        // 3000 draws over 3 values average 1000 each; the bounds allow 150 either way, and the
        // fixed seed makes the counts repeatable.
        EXPECT_GT(count, 850) << name;
        EXPECT_LT(count, 1150) << name;
    }
}

TEST(ValuesRange, SingleValueAndEmptySet) {
    Tarvo::IntValuesRange one;
    one.values = {42};
    EXPECT_EQ(one.GetRandom(), 42);
    const Tarvo::FloatValuesRange empty;
    EXPECT_THROW(empty.GetRandom(), std::logic_error);
}

TEST(ValueOverride, ReplacesTheDefaultOnlyWhenActive) {
    Tarvo::IntValueOverride botsNumber;
    EXPECT_EQ(botsNumber.GetValue(5), 5);
    botsNumber.value = 2;
    EXPECT_EQ(botsNumber.GetValue(5), 5);
    botsNumber.isActive = true;
    EXPECT_EQ(botsNumber.GetValue(5), 2);
    // Zero is a valid override: isActive alone decides, so an active 0 beats the default 5.
    botsNumber.value = 0;
    EXPECT_EQ(botsNumber.GetValue(5), 0);
}

} // namespace
