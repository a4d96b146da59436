/*
 * Wraps a message in a yellow colour tag and passes it to the engine log, unless the shared flag
 * is off.
 */
#include "src/core/GameLog.h"

#include "engine/core/Debug.h"

#include <string>

namespace Tarvo {
namespace {
bool logEnable = true;
}

bool GameLog::LogEnable() { return logEnable; }
void GameLog::SetLogEnable(bool enabled) { logEnable = enabled; }

void GameLog::Log(std::string_view msg) {
    if (logEnable) Engine::Debug::Log("<color=yellow>" + std::string(msg) + "</color>");
}

} // namespace Tarvo
