#pragma once

#include "src/input/InputModuleBase.h"

namespace Tarvo::Velorun::Input {

// Outside the race nothing reads the finger.
class IdleInputModule : public InputModuleBase {
public:
    void Update() override {}
};

} // namespace Tarvo::Velorun::Input
