#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/EffectGeometry.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Camera;
class EffectBatch;
class EffectRenderer;
class IOverlayPass;
class Light;
class Material;
class MeshBufferCache;
class MeshRenderer;
class PostProcessPass;
class RenderTexture;
class ShaderProgram;
class Transform;
class Window;
struct SurfaceUniforms;

// Draws every enabled camera, lowest depth first: the sky or clear colour, then the active mesh
// renderers on the camera's layers that pass its culling, each lit by its layer's light (Light::ForLayer),
// opaque first and transparent far to near, then particles and trails (far to near, each in one draw),
// then the camera's blur pass; then the overlay passes, in the order they were added, over the window
// (the interface, say). With a window it presents the frame afterwards. Needs a current GL
// context from construction on; headless runs simply do not add it.
//
// Add it after the physics module: it records the poses of interpolated bodies after each fixed step.
class Renderer : public EngineModule {
public:
    explicit Renderer(Window* window = nullptr);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void FixedStep(float fixedDeltaTime) override;
    void Render() override;

    // The renderer does not own the pass; remove it before it goes.
    void AddOverlayPass(IOverlayPass* pass);
    void RemoveOverlayPass(IOverlayPass* pass);

    // Saves the next frame's window image to a PNG just before it is presented (the image is gone after).
    void RequestScreenshot(std::string path) { screenshotPath = std::move(path); }

    // Figures of the last frame.
    int drawCalls() const { return frameDrawCalls; }
    int triangles() const { return frameTriangles; }
    // Meshes with a GPU copy; copies of meshes nobody holds are freed after each frame.
    size_t cachedMeshCount() const;

private:
    struct Draw {
        MeshRenderer* renderer;
        const Material* material;
        const Light* light;
        Matrix4x4 localToWorld;
        unsigned vertexArray;
        int indexCount;
        float depth;
    };

    void DrawCamera(Camera& camera);
    void Clear(const Camera& camera, const Matrix4x4& worldToClip);
    void Collect(const Camera& camera, const Matrix4x4& worldToClip);
    void DrawSurfaces(const Camera& camera, const Matrix4x4& worldToClip);
    void Submit(const Draw& draw);
    void SetLight(const Light* light);
    void DrawEffects(const Camera& camera, const Matrix4x4& worldToClip);
    void DrawOverlays();
    void ApplyBlur(const PostProcessPass& pass, unsigned outputFramebuffer, int width, int height);
    Matrix4x4 DrawnLocalToWorld(Transform* transform) const;
    RenderTexture& BlurSource(int width, int height);

    Window* window;
    std::unique_ptr<ShaderProgram> surface;
    std::unique_ptr<ShaderProgram> sky;
    std::unique_ptr<ShaderProgram> blur;
    std::unique_ptr<SurfaceUniforms> uniforms;
    std::unique_ptr<MeshBufferCache> meshes;
    std::unique_ptr<RenderTexture> blurSource;
    std::unique_ptr<EffectBatch> effects;
    EffectGeometry effectGeometry;
    std::vector<std::pair<float, const EffectRenderer*>> effectDraws;
    unsigned emptyVertexArray = 0;
    // Few bodies move by fixed steps, so a flat list beats a map and keeps frames free of allocations.
    std::vector<std::pair<const Transform*, Matrix4x4>> interpolationOffsets;
    std::vector<Camera*> cameras;
    std::vector<IOverlayPass*> overlays;
    // Which light each layer takes, looked up once per frame.
    std::array<const Light*, LayerMask::LayerCount> layerLights{};
    std::vector<Draw> opaque;
    std::vector<Draw> transparent;
    std::string screenshotPath;
    int frameDrawCalls = 0;
    int frameTriangles = 0;
};

} // namespace Engine
