#pragma once

namespace Tarvo::Velorun::Input {

// One way of reading the player's input; exactly one module is active at a time.
class InputModuleBase {
public:
    virtual ~InputModuleBase() = default;
    virtual void Update() = 0;
    virtual void OnEnable(InputModuleBase* /*previousInputModule*/) {}
    virtual void OnDisable() {}
};

} // namespace Tarvo::Velorun::Input
