/*
 * Builds straight or bent rows of road slices for the track tests by placing one cross-section
 * profile at even steps. The shared array they return can be handed to a RoadSlicesMap.
 */
#pragma once

#include "src/track/RoadProfile.h"
#include "src/track/RoadSlicesMap.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace TestSupport {

using Tarvo::Velorun::RoadProfile;
using Tarvo::Velorun::RoadSlice;
using Tarvo::Velorun::RoadSlicesMap;

// The road is spacing * (count - 1) long: 11 slices at 2.0 give 20.
inline std::shared_ptr<std::vector<RoadSlice>> StraightSlices(int count, float spacing, const RoadProfile& profile) {
    auto slices = std::make_shared<std::vector<RoadSlice>>();
    for (int i = 0; i < count; ++i) {
        const float d = spacing * static_cast<float>(i);
        slices->push_back(profile.MakeSlice({0.0f, 0.0f, d}, Engine::Vector3::forward(), Engine::Vector3::up(), d));
    }
    return slices;
}

// A right-hand quarter circle of the given radius around (radius, 0, 0), starting at the origin heading +z.
inline std::shared_ptr<std::vector<RoadSlice>> BendSlices(int count, float radius, const RoadProfile& profile) {
    auto slices = std::make_shared<std::vector<RoadSlice>>();
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last slice at exactly 90 degrees; count has to be 2 or
        // more.
        const float angle = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) / static_cast<float>(count - 1);
        const Engine::Vector3 position{radius - radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
        const Engine::Vector3 forward{std::sin(angle), 0.0f, std::cos(angle)};
        // The distance is the arc length, slightly more than the straight line between
        // neighbouring centres.
        slices->push_back(profile.MakeSlice(position, forward, Engine::Vector3::up(), radius * angle));
    }
    return slices;
}

} // namespace TestSupport
