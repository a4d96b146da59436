#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenPlayback.h"

#include <vector>

namespace Engine {
namespace {

struct Pool {
    std::vector<std::unique_ptr<TweenRecord>> slots;
    std::vector<int> freeSlots;
    // Slots the manager advances itself, in the order they were created.
    std::vector<int> running;
    // Inside Update or a Kill: slots are freed only once no callback of theirs can be running.
    int depth = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Runs a call that may run tween callbacks, and frees what it stopped once the outermost such call ends.
template <class Call>
void Guarded(Call call) {
    Pool& pool = ThePool();
    ++pool.depth;
    call();
    --pool.depth;
}

} // namespace

Tween TweenManager::Create(std::unique_ptr<TweenValueBase> value, float duration) {
    Pool& pool = ThePool();
    int slot = 0;
    if (!pool.freeSlots.empty()) {
        slot = pool.freeSlots.back();
        pool.freeSlots.pop_back();
    } else {
        slot = static_cast<int>(pool.slots.size());
        pool.slots.push_back(std::make_unique<TweenRecord>());
        // Freeing never allocates: there is always room to list every slot as free.
        pool.freeSlots.reserve(pool.slots.size());
    }
    TweenRecord& record = *pool.slots[static_cast<size_t>(slot)];
    record.inUse = true;
    record.duration = duration > 0.0f ? duration : 0.0f;
    record.isSequence = value == nullptr;
    record.value = std::move(value);
    pool.running.push_back(slot);
    return Tween(slot, record.generation);
}

TweenRecord* TweenManager::Find(int slot, uint32_t generation) {
    Pool& pool = ThePool();
    if (slot < 0 || static_cast<size_t>(slot) >= pool.slots.size()) return nullptr;
    TweenRecord& record = *pool.slots[static_cast<size_t>(slot)];
    return record.inUse && record.generation == generation ? &record : nullptr;
}

TweenRecord& TweenManager::Record(int slot) { return *ThePool().slots[static_cast<size_t>(slot)]; }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    Pool& pool = ThePool();
    Guarded([&] {
        // Tweens started by callbacks during this update wait for the next frame.
        const size_t count = pool.running.size();
        for (size_t i = 0; i < count; ++i) {
            TweenRecord& record = *pool.slots[static_cast<size_t>(pool.running[i])];
            if (record.killed || record.parent >= 0) continue;
            if (record.TargetDestroyed()) {
                TweenPlayback::Kill(record, false);
                continue;
            }
            const float delta = record.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
            if (delta <= 0.0f) continue;
            TweenPlayback::Goto(record, record.elapsed + delta, false);
            if (record.complete) TweenPlayback::Kill(record, false);
        }
    });
    Sweep();
}

void TweenManager::Kill(TweenRecord& record, bool complete) {
    Guarded([&] { TweenPlayback::Kill(record, complete); });
    Sweep();
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    Pool& pool = ThePool();
    int killed = 0;
    Guarded([&] {
        // Whole tweens first, in the order they started, then tweens nested in sequences that play on.
        for (size_t i = 0; i < pool.running.size(); ++i) {
            TweenRecord& record = *pool.slots[static_cast<size_t>(pool.running[i])];
            if (record.killed || record.parent >= 0 || record.target != target) continue;
            TweenPlayback::Kill(record, complete);
            ++killed;
        }
        for (size_t slot = 0; slot < pool.slots.size(); ++slot) {
            TweenRecord& record = *pool.slots[slot];
            if (!record.inUse || record.killed || record.parent < 0 || record.target != target) continue;
            TweenPlayback::Kill(record, complete);
            ++killed;
        }
    });
    Sweep();
    return killed;
}

void TweenManager::KillAll() {
    Pool& pool = ThePool();
    for (auto& record : pool.slots) record->killed = record->inUse;
    Sweep();
}

bool TweenManager::IsTweening(const Object* target) {
    if (!target) return false;
    for (const auto& record : ThePool().slots) {
        if (record->inUse && !record->killed && record->target == target && !record->TargetDestroyed()) return true;
    }
    return false;
}

int TweenManager::ActiveCount() {
    Pool& pool = ThePool();
    int count = 0;
    for (int slot : pool.running) {
        const TweenRecord& record = *pool.slots[static_cast<size_t>(slot)];
        if (record.inUse && !record.killed && record.parent < 0) ++count;
    }
    return count;
}

void TweenManager::Sweep() {
    Pool& pool = ThePool();
    if (pool.depth > 0) return;
    size_t kept = 0;
    for (int slot : pool.running) {
        TweenRecord& record = *pool.slots[static_cast<size_t>(slot)];
        // Nested tweens leave the list: their sequence frees them with itself.
        if (!record.inUse || record.parent >= 0) continue;
        if (record.killed) {
            Free(slot);
            continue;
        }
        pool.running[kept++] = slot;
    }
    pool.running.resize(kept);
}

void TweenManager::Free(int slot) {
    Pool& pool = ThePool();
    TweenRecord& record = *pool.slots[static_cast<size_t>(slot)];
    for (const SequenceEntry& entry : record.entries) {
        if (entry.child >= 0) Free(entry.child);
    }
    const uint32_t generation = record.generation + 1;
    record = TweenRecord{};
    record.generation = generation;
    pool.freeSlots.push_back(slot);
}

} // namespace Engine
