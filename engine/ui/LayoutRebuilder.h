#pragma once

namespace Engine {

class RectTransform;

// Layout runs only for what was marked dirty, once, before hit testing and drawing.
class LayoutRebuilder {
public:
    // Queues the layout the element belongs to: its outermost enclosing chain of layout groups, or the
    // element itself when it controls a layout. Ignored while a rebuild is setting rects.
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildPending();
    static bool HasPending();
};

} // namespace Engine
