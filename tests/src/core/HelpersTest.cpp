/*
 * Checks that the camera's field of view scales linearly with the aspect ratio.
 */
#include "src/core/Helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(Helpers, ScaleCameraFovByCurrentAspectIsProportional) {
    struct Case { float fov, referenceAspect, currentAspect, expected; };
    // The result is fov * currentAspect / referenceAspect: 60 * 0.75 / 0.5 = 90, and the swapped
    // aspects give 40.
    const Case cases[] = {
        {60.0f, 9.0f / 16.0f, 9.0f / 16.0f, 60.0f},
        {60.0f, 0.5f, 0.75f, 90.0f},
        {60.0f, 0.75f, 0.5f, 40.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Tarvo::Helpers::ScaleCameraFovByCurrentAspect(c.fov, c.referenceAspect, c.currentAspect),
                        c.expected);
    }
}

} // namespace
