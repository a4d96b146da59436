/*
 * Builds a sequence's timeline by adding entries to its pooled record. The public methods choose a
 * start time, and tweens and callbacks then pass through Add, which checks both sides before
 * changing either. The record's duration marks where the next append goes, and lastStart where the
 * next join goes.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (const TweenRecord* sequence = Record()) Add(sequence->duration, &tween, nullptr);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (const TweenRecord* sequence = Record()) Add(sequence->lastStart, &tween, nullptr);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    Add(std::max(0.0f, atPosition), &tween, nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenRecord* sequence = Editable();
    if (!sequence) return *this;
    // A Join after an interval starts with the gap: after a 1 s tween and a 0.5 s interval it
    // starts at 1, while an Append starts at 1.5.
    sequence->lastStart = sequence->duration;
    sequence->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const TweenRecord* sequence = Record()) Add(sequence->duration, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    Add(std::max(0.0f, atPosition), nullptr, std::move(callback));
    return *this;
}

TweenRecord* Sequence::Editable() const {
    TweenRecord* sequence = Record();
    if (!sequence || sequence->killed) return nullptr;
    // Refusing nested sequences also prevents cycles: once A sits in B, B cannot be added to A.
    if (sequence->started || sequence->parent >= 0) {
        Debug::LogError("Tween: a sequence cannot change once it has begun or sits inside another");
        return nullptr;
    }
    return sequence;
}

void Sequence::Add(double start, const Tween* tween, std::function<void()> callback) {
    TweenRecord* sequence = Editable();
    if (!sequence) return;
    SequenceEntry entry;
    entry.start = start;
    if (tween) {
        TweenRecord* child = tween->Record();
        if (!child || child->killed || child == sequence) {
            Debug::LogError("Tween: a sequence cannot take an inactive tween or itself");
            return;
        }
        if (child->started || child->parent >= 0) {
            Debug::LogError("Tween: a sequence cannot take a tween that has begun or sits in another sequence");
            return;
        }
        // Must come before the span is read below, since an endless tween has no finite length to
        // place.
        if (child->Infinite()) {
            Debug::LogWarning("Tween: a tween looping for ever plays once inside a sequence");
            child->loops = 1;
        }
        // From here the manager's Update skips the child, and another sequence will refuse it.
        child->parent = slot;
        // The child may already have counted part of its delay while waiting on its own.
        child->elapsed = 0.0;
        entry.child = tween->slot;
        entry.span = child->Span();
    }
    entry.callback = std::move(callback);
    sequence->entries.push_back(std::move(entry));
    sequence->lastStart = start;
    // An insert never shortens the timeline: a 1 s tween at 0.5 in a 2 s sequence leaves 2, though
    // lastStart becomes 0.5.
    sequence->duration = static_cast<float>(std::max<double>(sequence->duration, start + sequence->entries.back().span));
}

} // namespace Engine
