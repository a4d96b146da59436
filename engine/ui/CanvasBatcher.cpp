/*
 * Builds the frame's quad list in three passes: Collect walks each canvas that sorts on its own
 * and records visible graphics with their matrix and alpha, then every mesh is brought up to date,
 * then Emit writes vertices and groups them into runs. The order of the recorded items is the draw
 * order, so each pass keeps it.
 */
#include "engine/ui/CanvasBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine {
namespace {

// Clamped first, since converting an out-of-range float to a byte is undefined. Adding 0.5 rounds
// to nearest: 0.5 becomes 128 and 1.0 stays 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A quad without an outline fits beside any outline colour, and an outlined one may join a run
// that has none yet. Only two different outline colours force a split.
bool SameRun(const CanvasBatch& run, const UIQuadMaterial& material) {
    return run.texture == material.texture && run.distanceField == material.distanceField &&
           (material.outline <= 0.0f || !run.outlined || run.outlineColor == material.outlineColor);
}

} // namespace

void CanvasBatcher::Build() {
    items.clear();
    corners.clear();
    runs.clear();
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        if (!canvas->sortsOnItsOwn()) continue;
        // The walk starts at the canvas, so a nested one needs the matrix and group state of
        // everything above it worked out here.
        const Transform* parent = canvas->transform()->parent();
        Collect(canvas->transform(), parent ? parent->localToWorldMatrix() : Matrix4x4::identity(),
                CanvasGroup::Combined(parent), true);
    }
    // Meshes first, then the vertices: a text laid out later may grow a shared atlas page, which moves
    // the texture coordinates of texts laid out before it; their meshes are then built again.
    for (const Item& item : items) item.graphic->mesh();
    for (const Item& item : items) Emit(item);
}

void CanvasBatcher::Collect(Transform* element, const Matrix4x4& parentToWorld, CanvasGroup::State inherited, bool canvasRoot) {
    GameObject* object = element->gameObject();
    // Returning here drops the whole subtree, whereas a disabled or transparent graphic below is
    // skipped alone and its children are still walked.
    if (!object->activeSelf()) return;
    // Without the flag, the canvas that starts the walk would turn itself away.
    if (!canvasRoot) {
        if (const Canvas* nested = object->GetComponent<Canvas>(); nested && nested->sortsOnItsOwn()) return;
    }
    const CanvasGroup::State state = CanvasGroup::Apply(element, inherited);
    const Matrix4x4 localToWorld =
        parentToWorld * Matrix4x4::TRS(element->localPosition(), element->localRotation(), element->localScale());
    if (Graphic* graphic = object->GetComponent<Graphic>();
        graphic && graphic->isActiveAndEnabled() && graphic->color().a * state.alpha > 0.0f)
        items.push_back({graphic, localToWorld, state.alpha});
    for (int i = 0; i < element->childCount(); ++i) Collect(element->GetChild(i), localToWorld, state, false);
}

void CanvasBatcher::Emit(const Item& item) {
    const std::vector<UIVertex>& mesh = item.graphic->mesh();
    const int quads = static_cast<int>(mesh.size() / 4);
    for (int q = 0; q < quads; ++q) {
        const UIQuadMaterial material = item.graphic->QuadMaterial(q);
        // Only the last run is compared, because joining an earlier one would change what covers
        // what: textures A, B, A make three runs.
        if (runs.empty() || !SameRun(runs.back(), material)) {
            CanvasBatch& run = runs.emplace_back();
            run.texture = material.texture;
            run.distanceField = material.distanceField;
            // Taken before this quad's corners are added: with 8 corners stored, the run starts at
            // quad 2.
            run.firstQuad = static_cast<int>(corners.size() / 4);
        }
        CanvasBatch& run = runs.back();
        if (material.outline > 0.0f) {
            run.outlined = true;
            run.outlineColor = material.outlineColor;
        }
        ++run.quadCount;
        for (int corner = 0; corner < 4; ++corner) {
            const UIVertex& v = mesh[static_cast<size_t>(q * 4 + corner)];
            const Vector3 p = item.localToWorld.MultiplyPoint3x4(v.position);
            corners.push_back({p.x, p.y, v.uv.x, v.uv.y, ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                               ToByte(v.color.a * item.alpha), material.dilate, material.outline});
        }
    }
}

} // namespace Engine
