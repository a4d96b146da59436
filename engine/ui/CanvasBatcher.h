#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/CanvasGroup.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Graphic;
class Texture;
class Transform;

// A quad corner as the GPU takes it: screen pixels, texture coordinates, colour with the groups' alpha,
// and the distance-field dilation and outline of its glyph.
struct CanvasVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
    float dilate, outline;
};

// Consecutive quads drawn in one call.
struct CanvasBatch {
    Texture* texture = nullptr;
    bool distanceField = false;
    // Some quad of the run has an outline, in this colour.
    bool outlined = false;
    Color outlineColor;
    int firstQuad = 0;
    int quadCount = 0;
};

// Turns the enabled canvases into one list of quads in draw order: canvases back to front, each depth
// first (a later sibling on top), nested canvases that sort on their own in their own turn. Inactive
// objects, disabled graphics and invisible ones are left out. No GL: the draw pass uploads the result.
// Lists keep their capacity, so a steady screen allocates nothing.
class CanvasBatcher {
public:
    void Build();

    const std::vector<CanvasVertex>& vertices() const { return corners; }
    const std::vector<CanvasBatch>& batches() const { return runs; }
    int quadCount() const { return static_cast<int>(corners.size() / 4); }

private:
    struct Item {
        Graphic* graphic;
        Matrix4x4 localToWorld;
        float alpha;
    };

    void Collect(Transform* element, const Matrix4x4& parentToWorld, CanvasGroup::State inherited, bool canvasRoot);
    void Emit(const Item& item);

    std::vector<Item> items;
    std::vector<CanvasVertex> corners;
    std::vector<CanvasBatch> runs;
};

} // namespace Engine
