/*
 * Looks the record up by slot and generation on each call, so a handle to a reused slot finds
 * nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace Engine {

TweenRecord* Tween::Record() const { return TweenManager::Find(slot, generation); }

bool Tween::IsActive() const {
    const TweenRecord* record = Record();
    // A killed record can still be found until its slot is freed.
    return record && !record->killed;
}

void Tween::Kill(bool complete) const {
    if (TweenRecord* record = Record()) TweenManager::Kill(*record, complete);
}

float Tween::Duration() const {
    const TweenRecord* record = Record();
    return record ? record->duration : 0.0f;
}

} // namespace Engine
