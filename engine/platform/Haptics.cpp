#include "engine/platform/Haptics.h"

namespace Engine {
namespace {
bool enabled = true;
}

void Haptics::SetEnabled(bool value) { enabled = value; }
bool Haptics::IsEnabled() { return enabled; }

} // namespace Engine
