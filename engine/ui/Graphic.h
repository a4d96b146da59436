#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Screen.h"

#include <vector>

namespace Engine {

class Canvas;
class RectTransform;
class Texture;

struct UIVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// How the draw pass shades one quad of a graphic's mesh.
struct UIQuadMaterial {
    // Null draws plain white.
    Texture* texture = nullptr;
    // The texture's red channel is a glyph's distance field (0.5 on the edge) rather than a picture.
    bool distanceField = false;
    // In distance-field units: how far the face grows (synthetic bold) and how far out the outline reaches.
    float dilate = 0.0f;
    float outline = 0.0f;
    Color outlineColor;
};

// Something a canvas draws and the pointer can hit. Its geometry is a list of quads built on the CPU,
// in the element's local space (the pivot at the origin): moving, rotating or fading an element leaves
// it alone, the draw pass applies the world matrix and the canvas groups' alpha.
class Graphic : public Behaviour {
public:
    const Color& color() const { return tint; }
    void SetColor(Color value);
    // Only raycast targets take the pointer.
    bool raycastTarget() const { return isRaycastTarget; }
    void SetRaycastTarget(bool value) { isRaycastTarget = value; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Null draws plain white.
    virtual Texture* mainTexture() const { return nullptr; }

    // Quads of four vertices each: bottom left, top left, top right, bottom right. Built again only after a
    // change of the graphic or of its rect's size or pivot.
    const std::vector<UIVertex>& mesh();
    void SetVerticesDirty() { verticesDirty = true; }
    // The texture and shading of one quad of mesh(): the main texture, unless a graphic draws from several.
    virtual UIQuadMaterial QuadMaterial(int quad) const;

protected:
    void OnAttached() override;
    // The default is one quad over the rect.
    virtual void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) const;
    // True when the mesh is stale for a reason the graphic cannot report as it happens (a shared glyph
    // atlas grew, moving every text's texture coordinates).
    virtual bool MeshOutdated() const { return false; }
    // A quad; uv corners follow the position corners.
    static void AddQuad(std::vector<UIVertex>& vertices, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                        Color color);

private:
    std::vector<UIVertex> vertices;
    Rect builtFor{};
    Color tint = Color::white();
    bool isRaycastTarget = true;
    bool verticesDirty = true;
};

} // namespace Engine
