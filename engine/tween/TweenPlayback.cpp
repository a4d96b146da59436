#include "engine/tween/TweenPlayback.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A pass owns its end: at an exact multiple of the duration a tween shows the end of the pass just
// played, not the start of the next one.
double PassIndex(double played, double duration) { return played > 0.0 ? std::ceil(played / duration) - 1.0 : 0.0; }

bool Mirrored(const TweenRecord& record, double pass) {
    return record.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0;
}

// Time played after the delay, held at the end of the last pass.
double Played(const TweenRecord& record, double total) {
    const double played = std::max(0.0, total - record.delay);
    return record.Infinite() ? played : std::min(played, static_cast<double>(record.duration) * record.loops);
}

void Stop(TweenRecord& record) {
    record.killed = true;
    for (const SequenceEntry& entry : record.entries) {
        if (entry.child >= 0) Stop(TweenManager::Record(entry.child));
    }
}

void Finish(TweenRecord& record, bool atEnd, bool silent) {
    if (!silent && record.onUpdate) record.onUpdate();
    if (record.killed) return;
    if (!atEnd) {
        record.complete = false;
    } else if (!record.complete) {
        record.complete = true;
        if (!silent && record.onComplete) record.onComplete();
    }
}

void GotoTween(TweenRecord& tween, double total, bool silent) {
    tween.elapsed = total;
    if (!tween.started) {
        if (total < tween.delay) return;
        tween.started = true;
        tween.value->CaptureStart();
    }
    const double duration = tween.duration;
    const double played = Played(tween, total);
    double pass = 0.0;
    double progress = 1.0;
    bool atEnd = true;
    if (duration > 0.0) {
        pass = PassIndex(played, duration);
        progress = (played - pass * duration) / duration;
        atEnd = !tween.Infinite() && played >= duration * tween.loops;
    } else if (!tween.Infinite()) {
        pass = tween.loops - 1;
    }
    if (Mirrored(tween, pass)) progress = 1.0 - progress;
    tween.value->Apply(Easing::Evaluate(tween.ease, static_cast<float>(progress), tween.overshoot));
    Finish(tween, atEnd, silent);
}

// The nearest point strictly between `from` and `to` where something on the timeline begins or ends, or
// `to` when there is none.
double NextEvent(const TweenRecord& sequence, double from, double to) {
    const bool forward = to >= from;
    double next = to;
    auto consider = [&](double at) {
        if (forward ? at > from && at < next : at < from && at > next) next = at;
    };
    for (const SequenceEntry& entry : sequence.entries) {
        consider(entry.start);
        if (entry.child >= 0) consider(entry.start + entry.span);
    }
    return next;
}

// Moves the nested tweens that overlap the stretch from `from` to `to`, which holds no event inside it.
// Forwards they go in timeline order, backwards in reverse, so of two writing one value the later on the
// way wins. `inclusive` also takes those that only touch `from` (a fresh pass).
void MoveChildren(TweenRecord& sequence, double from, double to, bool inclusive, bool silent) {
    const bool forward = to >= from;
    const size_t count = sequence.entries.size();
    for (size_t k = 0; k < count && !sequence.killed; ++k) {
        const SequenceEntry& entry = sequence.entries[forward ? k : count - 1 - k];
        if (entry.child < 0) continue;
        const double at = entry.start;
        const double end = at + entry.span;
        const bool overlaps = forward ? at <= to && (end > from || (inclusive && end >= from))
                                      : end >= to && (at < from || (inclusive && at <= from));
        if (overlaps) TweenPlayback::Goto(TweenManager::Record(entry.child), std::clamp(to - at, 0.0, entry.span), silent);
    }
}

void RunCallbacksAt(TweenRecord& sequence, double at, bool forward, bool silent) {
    if (silent) return;
    const size_t count = sequence.entries.size();
    for (size_t k = 0; k < count && !sequence.killed; ++k) {
        const SequenceEntry& entry = sequence.entries[forward ? k : count - 1 - k];
        if (entry.child < 0 && entry.start == at && entry.callback) entry.callback();
    }
}

// Moves the sequence's timeline from position `from` to `to` of one pass, event by event, so callbacks and
// the nested tweens' own callbacks run in the order of their times even when one frame crosses many.
void MoveEntries(TweenRecord& sequence, double from, double to, bool silent) {
    const bool includeStart = sequence.fresh;
    if (from == to && !includeStart) return;
    // A silent move places the timeline; the loud move after it begins a pass of its own there.
    sequence.fresh = silent;
    const bool forward = to >= from;
    if (includeStart) {
        MoveChildren(sequence, from, from, true, silent);
        RunCallbacksAt(sequence, from, forward, silent);
    }
    double at = from;
    while (at != to && !sequence.killed) {
        const double next = NextEvent(sequence, at, to);
        MoveChildren(sequence, at, next, false, silent);
        if (sequence.killed) return;
        RunCallbacksAt(sequence, next, forward, silent);
        at = next;
    }
}

// Plays the current pass from where it stands to `loopTime`; odd yoyo passes run the timeline backwards.
void PlayPass(TweenRecord& sequence, double loopTime, bool silent) {
    const double duration = sequence.duration;
    const bool mirrored = Mirrored(sequence, sequence.loopIndex);
    const double from = mirrored ? duration - sequence.loopTime : sequence.loopTime;
    const double to = mirrored ? duration - loopTime : loopTime;
    sequence.loopTime = loopTime;
    MoveEntries(sequence, from, to, silent);
}

// Sets every entry to one end of the timeline without callbacks: a restart pass begins from a clean start.
void JumpEntries(TweenRecord& sequence, double position) {
    MoveEntries(sequence, position == 0.0 ? sequence.duration : 0.0, position, true);
}

void GotoSequence(TweenRecord& sequence, double total, bool silent) {
    if (sequence.TargetDestroyed()) {
        Stop(sequence);
        return;
    }
    sequence.elapsed = total;
    if (!sequence.started) {
        if (total < sequence.delay) return;
        sequence.started = true;
        std::stable_sort(sequence.entries.begin(), sequence.entries.end(),
                         [](const SequenceEntry& a, const SequenceEntry& b) { return a.start < b.start; });
    }
    const double duration = sequence.duration;
    if (duration <= 0.0) {
        if (!sequence.complete) MoveEntries(sequence, 0.0, 0.0, silent);
        if (!sequence.killed) Finish(sequence, true, silent);
        return;
    }
    const double played = Played(sequence, total);
    const double standing = sequence.loopIndex * duration + sequence.loopTime;
    const bool restart = sequence.loopType == LoopType::Restart;
    if (played > standing) {
        while (played > (sequence.loopIndex + 1) * duration &&
               (sequence.Infinite() || sequence.loopIndex + 1 < sequence.loops)) {
            PlayPass(sequence, duration, silent);
            if (sequence.killed) return;
            ++sequence.loopIndex;
            sequence.loopTime = 0.0;
            if (restart) JumpEntries(sequence, 0.0);
        }
        PlayPass(sequence, played - sequence.loopIndex * duration, silent);
    } else if (played < standing) {
        while (played < sequence.loopIndex * duration && sequence.loopIndex > 0) {
            PlayPass(sequence, 0.0, silent);
            if (sequence.killed) return;
            --sequence.loopIndex;
            sequence.loopTime = duration;
            if (restart) JumpEntries(sequence, duration);
        }
        PlayPass(sequence, played - sequence.loopIndex * duration, silent);
    }
    if (sequence.killed) return;
    Finish(sequence, !sequence.Infinite() && played >= duration * sequence.loops, silent);
}

} // namespace

void TweenPlayback::Goto(TweenRecord& record, double total, bool silent) {
    if (record.killed) return;
    if (!record.isSequence && record.TargetDestroyed()) {
        record.killed = true;
        return;
    }
    const bool wasBusy = record.busy;
    record.busy = true;
    if (record.isSequence) {
        GotoSequence(record, total, silent);
    } else {
        GotoTween(record, total, silent);
    }
    record.busy = wasBusy;
    if (!wasBusy && record.completeRequested) {
        record.completeRequested = false;
        Kill(record, true);
    }
}

void TweenPlayback::Kill(TweenRecord& record, bool complete) {
    if (record.killed) return;
    if (complete) {
        if (record.completing) return;
        if (record.busy) {
            record.completeRequested = true;
            return;
        }
        record.completing = true;
        Goto(record, EndTime(record), false);
        if (record.killed) return;
        // A tween looping for ever never arrives at an end by itself.
        if (!record.complete) {
            record.complete = true;
            if (record.onComplete) record.onComplete();
        }
    }
    Stop(record);
}

double TweenPlayback::EndTime(const TweenRecord& record) {
    if (!record.Infinite() || record.duration <= 0.0f) return record.Span();
    const double duration = record.duration;
    const double pass = record.isSequence ? record.loopIndex : PassIndex(Played(record, record.elapsed), duration);
    return record.delay + (pass + 1.0) * duration;
}

} // namespace Engine
