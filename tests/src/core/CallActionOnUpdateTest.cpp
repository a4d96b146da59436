/*
 * Checks that a CallActionOnUpdate held by a SimpleUpdater hands the delta of both updates to its
 * callback, in order, and neither asks for removal nor drops out afterwards.
 */
#include "src/core/CallActionOnUpdate.h"
#include "src/core/SimpleUpdater.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo {
namespace {

TEST(CallActionOnUpdate, PassesEveryDeltaAndStaysRegistered) {
    std::vector<float> deltas;
    CallActionOnUpdate call([&deltas](float delta) { deltas.push_back(delta); });
    SimpleUpdater layer;
    layer.AddToUpdate(&call);
    layer.UpdateObject(0.1f);
    layer.UpdateObject(0.2f);
    EXPECT_EQ(deltas, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_FALSE(call.CanBeRemovedFromUpdate());
    EXPECT_TRUE(layer.Contains(&call));
}

} // namespace
} // namespace Tarvo
