/*
 * Keeps the haptics switch and a process-wide record of requests: while enabled, Play counts the
 * request and remembers its type.
 */
#include "engine/platform/Haptics.h"

namespace Engine {
namespace {
bool enabled = true;
int played = 0;
HapticType last = HapticType::LightImpact;
} // namespace

void Haptics::SetEnabled(bool value) { enabled = value; }
bool Haptics::IsEnabled() { return enabled; }

void Haptics::Play(HapticType type) {
    if (!enabled) return;
    ++played;
    last = type;
}

int Haptics::PlayedCount() { return played; }
HapticType Haptics::LastPlayed() { return last; }

} // namespace Engine
