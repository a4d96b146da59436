#pragma once

#include "src/ui/UIAnimatedWindowBase.h"

namespace Tarvo::Velorun::UI {

// A tutorial is loaded when asked for and gone once it has hidden.
class TutorialWindowBase : public UIAnimatedWindowBase {
public:
    void HiddenCallback() override;
};

} // namespace Tarvo::Velorun::UI
