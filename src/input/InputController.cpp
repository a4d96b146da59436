/*
 * Switches between input modules, keeping one current, and passes the frame update on to it while
 * the controller is active.
 */
#include "src/input/InputController.h"

#include "engine/core/Debug.h"

namespace Tarvo::Velorun::Input {

InputController::InputController() { SetIdleInputModule(); }

void InputController::SetCurrentInputModule(InputModuleBase* module, std::string typeName) {
    InputModuleBase* previous = currentInputModule;
    // The old module is disabled before the new one is enabled; the constructor's first switch has
    // no old module.
    if (previous) previous->OnDisable();
    if (module) module->OnEnable(previous);
    currentInputModule = module;
    currentTypeName = std::move(typeName);
}

void InputController::UpdateObject(float /*deltaTime*/) {
    if (m_IsActive && currentInputModule) currentInputModule->Update();
}

void InputController::DebugCurrentInputModuleName() const {
    Engine::Debug::Log("CurrentInputModule: <b>" + currentTypeName + "</b>");
}

} // namespace Tarvo::Velorun::Input
