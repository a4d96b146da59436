/*
 * Keeps a list of keys sorted by time and evaluates the cubic between the two that surround a
 * given time. The constructor sorts and AddKey inserts in place, so Evaluate can find its segment
 * by binary search. AddKey refuses a time already taken, while the constructor keeps any
 * duplicates it is given.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Two keys at one time would make a zero-length segment; such curves hold a single key.
AnimationCurve TwoKeys(Keyframe start, Keyframe end) {
    if (start.time == end.time) {
        return AnimationCurve({start});
    }
    return AnimationCurve({start, end});
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

int AnimationCurve::AddKey(Keyframe key) {
    // The first key not earlier than the new one is both the insertion point and the only place an
    // equal time can show up.
    const auto position = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    if (position != keys_.end() && position->time == key.time) {
        return -1;
    }
    const auto index = position - keys_.begin();
    keys_.insert(position, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Strictly later, so a time exactly on a key starts that key's segment. Of several keys at one
    // time the last becomes k0, which keeps interval above zero.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierThan);
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // Handled before the cubic, where an infinite slope would make the sum infinite or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    const float interval = k1.time - k0.time;
    const float s = (time - k0.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time but s runs 0..1, hence the factor interval. Keys (0, 0) and
    // (2, 10) with flat tangents at time 0.5: s = 0.25, h01 = 0.15625, result 1.5625.
    return h00 * k0.value + h10 * interval * k0.outTangent + h01 * k1.value + h11 * interval * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero here; TwoKeys then keeps only the start key.
    const float slope = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys(Keyframe(timeStart, value), Keyframe(timeEnd, value));
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return TwoKeys(Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd));
}

} // namespace Engine
