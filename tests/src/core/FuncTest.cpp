/*
 * Checks at compile time that Func takes its result type last, after the parameters, and becomes
 * the matching std::function; references among the parameters are kept.
 */
#include "src/core/Func.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace Tarvo {
namespace {

TEST(Func, TheLastTypeIsTheResult) {
    static_assert(std::is_same_v<Func<bool>, std::function<bool()>>);
    static_assert(std::is_same_v<Func<int, bool>, std::function<bool(int)>>);
    static_assert(std::is_same_v<Func<int, const std::string&, float>, std::function<float(int, const std::string&)>>);
    const Func<int, int, int> add = [](int a, int b) { return a + b; };
    EXPECT_EQ(add(2, 3), 5);
}

} // namespace
} // namespace Tarvo
