#pragma once

#include "src/core/IUpdatable.h"
#include "src/core/Singletone.h"
#include "src/core/TypeName.h"
#include "src/input/IdleInputModule.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Tarvo::Velorun::Input {

// Runs the active input module once per frame on the Input layer, while active. Each module type has one
// instance for the whole run, so a module keeps its state between activations.
class InputController : public Singletone<InputController>, public IUpdatable {
public:
    InputController();

    void SetIdleInputModule() { SetCurrentInputModule(idleInputModule); }
    template <class T>
    T& SetInputModule() {
        auto& cached = inputModulesMap[std::type_index(typeid(T))];
        if (!cached) cached = CachedModule{std::make_unique<T>(), TypeName<T>()};
        SetCurrentInputModule(cached.module.get(), cached.typeName);
        return static_cast<T&>(*cached.module);
    }
    // Disables the current module and enables the new one, even when they are the same.
    void SetCurrentInputModule(InputModuleBase* module, std::string typeName = "IdleInputModule");
    InputModuleBase* CurrentInputModule() const { return currentInputModule; }

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool active) { m_IsActive = active; }

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;
    void DebugCurrentInputModuleName() const;

private:
    struct CachedModule {
        std::unique_ptr<InputModuleBase> module;
        std::string typeName;
        explicit operator bool() const { return module != nullptr; }
    };

    std::unique_ptr<IdleInputModule> idleModuleStorage = std::make_unique<IdleInputModule>();
    IdleInputModule* idleInputModule = idleModuleStorage.get();
    InputModuleBase* currentInputModule = nullptr;
    std::string currentTypeName;
    std::map<std::type_index, CachedModule> inputModulesMap;
    bool m_IsActive = false;
};

} // namespace Tarvo::Velorun::Input
