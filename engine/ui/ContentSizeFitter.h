#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class RectTransform;

// Sizes its own rect to what the layout elements on it want (a layout group's children, say), per axis.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit[0]; }
    void SetHorizontalFit(FitMode value) { SetFit(0, value); }
    FitMode verticalFit() const { return fit[1]; }
    void SetVerticalFit(FitMode value) { SetFit(1, value); }

    void SetLayoutHorizontal() override { FitAxis(0); }
    void SetLayoutVertical() override { FitAxis(1); }

protected:
    void OnAttached() override;
    void OnEnable() override;

private:
    void SetFit(int axis, FitMode value);
    void FitAxis(int axis);
    RectTransform* rectTransform() const;

    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine
