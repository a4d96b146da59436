#pragma once

namespace Engine {

// Something with sizes a layout group reads. A negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, so a group can sum up what its children want.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Where several elements on one object have an opinion, the highest priority wins.
    virtual int layoutPriority() const { return 0; }
};

// Something that sets rects: a layout group (its children) or a size fitter (its own). Called parents first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children, so a child's change is its parent's business.
class ILayoutGroup : public ILayoutController {};

} // namespace Engine
