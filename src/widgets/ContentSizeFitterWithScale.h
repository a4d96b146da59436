#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutInterfaces.h"

#include <cstdint>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// Sizes its own rect, per axis, to the largest of the tracked rects as drawn (size times local scale),
// counting only those whose objects are active; so a slot fits a child that pulses or is scaled down.
class ContentSizeFitterWithScale : public Engine::Behaviour, public Engine::ILayoutController {
public:
    enum class FitMode : int32_t { Unconstrained = 0, PreferredSize = 1 };

    std::vector<Engine::Ref<Engine::RectTransform>> trackedRectTransforms;

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { FitAxis(0); }
    void SetLayoutVertical() override { FitAxis(1); }

protected:
    void OnAttached() override;
    void OnEnable() override { MarkForRebuild(); }

private:
    void FitAxis(int axis);
    void MarkForRebuild();
    Engine::RectTransform* Rect();

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    Engine::Ref<Engine::RectTransform> m_Rect;
};

} // namespace Tarvo::Velorun::UI
