/*
 * Caches an element's quads, which mesh() rebuilds when they are marked dirty, the rect differs
 * from the one built for, or a subclass calls them outdated. Setters only raise the flag, so
 * several changes before a draw cost one build.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

void Graphic::OnAttached() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Graphic::SetColor(Color value) {
    if (tint == value) return;
    tint = value;
    verticesDirty = true;
}

RectTransform* Graphic::rectTransform() const { return static_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

const std::vector<UIVertex>& Graphic::mesh() {
    const Rect r = rectTransform()->rect();
    if (verticesDirty || !SameRect(r, builtFor) || MeshOutdated()) {
        // PopulateMesh appends, so the old quads must go first; clear keeps the memory for reuse.
        vertices.clear();
        PopulateMesh(vertices, r);
        builtFor = r;
        verticesDirty = false;
    }
    return vertices;
}

UIQuadMaterial Graphic::QuadMaterial(int /*quad*/) const {
    UIQuadMaterial material;
    material.texture = mainTexture();
    return material;
}

void Graphic::PopulateMesh(std::vector<UIVertex>& out, const Rect& r) const {
    // The rect is relative to the pivot: 100 by 40 with a centred pivot runs from (-50, -20) to
    // (50, 20).
    AddQuad(out, {r.x, r.y}, {r.x + r.width, r.y + r.height}, Vector2::zero(), Vector2::one(), tint);
}

void Graphic::AddQuad(std::vector<UIVertex>& out, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color c) {
    // Corners go round the quad, as CanvasRenderer's indices expect; swapping two would fold it
    // over itself.
    out.push_back({{min.x, min.y, 0.0f}, {uvMin.x, uvMin.y}, c});
    out.push_back({{min.x, max.y, 0.0f}, {uvMin.x, uvMax.y}, c});
    out.push_back({{max.x, max.y, 0.0f}, {uvMax.x, uvMax.y}, c});
    out.push_back({{max.x, min.y, 0.0f}, {uvMax.x, uvMin.y}, c});
}

} // namespace Engine
