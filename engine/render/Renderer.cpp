/*
 * Draws a whole frame: it gathers interpolation offsets, one light per layer and the enabled
 * cameras, then draws each camera in depth order, the overlays, an optional screenshot, and
 * presents. For each camera it clears, collects the visible meshes into an opaque and a
 * transparent queue, draws those, then the effects, and last the blur if one is on. The queues,
 * offsets and lights are members refilled for each frame or camera, and they hold plain pointers,
 * so the scene must not change while Render runs. GL state carries over between steps, so each
 * step sets what it depends on.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectBatch.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBufferCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/PostProcessPass.h"
#include "engine/render/RenderInterpolation.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/InstanceList.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {

// Locations of the surface shader's uniforms, looked up once so that drawing passes plain
// integers. They belong to the program they were read from and must be read again if it is
// rebuilt.
struct SurfaceUniforms {
    explicit SurfaceUniforms(const ShaderProgram& p)
        : model(p.Uniform("uModel")), normalMatrix(p.Uniform("uNormalMatrix")), viewProjection(p.Uniform("uViewProjection")),
          textureTransform(p.Uniform("uTextureTransform")), color(p.Uniform("uColor")), emission(p.Uniform("uEmission")),
          hasTexture(p.Uniform("uHasTexture")), texture(p.Uniform("uTexture")), unlit(p.Uniform("uUnlit")),
          lightDirection(p.Uniform("uLightDirection")), lightColor(p.Uniform("uLightColor")), ambient(p.Uniform("uAmbient")),
          fogMode(p.Uniform("uFogMode")), fogColor(p.Uniform("uFogColor")), fogParams(p.Uniform("uFogParams")),
          cameraPosition(p.Uniform("uCameraPosition")), cameraForward(p.Uniform("uCameraForward")) {}

    int model, normalMatrix, viewProjection, textureTransform, color, emission, hasTexture, texture, unlit;
    int lightDirection, lightColor, ambient, fogMode, fogColor, fogParams, cameraPosition, cameraForward;
};

namespace {

void SetVector(int location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }
void SetRgb(int location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

// The upper 3x3 of the inverse transpose: normals stay perpendicular under non-uniform scale.
void SetNormalMatrix(int location, const Matrix4x4& localToWorld) {
    const Matrix4x4 n = localToWorld.inverse().transpose();
    // The matrix is stored by columns, so entries 3, 7 and 11, the fourth of each column, are left
    // out.
    const float m[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
    glUniformMatrix3fv(location, 1, GL_FALSE, m);
}

// The number the surface shader gets for the fog: 0 for none, then 1 to 3 by mode. A new mode
// needs a case here and a matching branch in the shader.
int FogModeIndex() {
    if (!RenderSettings::fog()) return 0;
    switch (RenderSettings::fogMode()) {
    case FogMode::Linear: return 1;
    case FogMode::Exponential: return 2;
    case FogMode::ExponentialSquared: return 3;
    }
    return 0;
}

} // namespace

// Needs a current GL context, as the shaders are built here. The uniforms read the surface
// program, so the class must declare surface before uniforms: members are initialised in
// declaration order, whatever the order of this list.
Renderer::Renderer(Window* presentTo)
    : window(presentTo), surface(std::make_unique<ShaderProgram>(Shaders::SurfaceVertex, Shaders::SurfaceFragment)),
      sky(std::make_unique<ShaderProgram>(Shaders::FullScreenVertex, Shaders::SkyFragment)),
      blur(std::make_unique<ShaderProgram>(Shaders::FullScreenVertex, Shaders::BlurFragment)),
      uniforms(std::make_unique<SurfaceUniforms>(*surface)), meshes(std::make_unique<MeshBufferCache>()),
      effects(std::make_unique<EffectBatch>()) {
    // Has no attributes set up; the sky and blur draws bind it because their vertex shader gets by
    // on the vertex number alone.
    glGenVertexArrays(1, &emptyVertexArray);
}

Renderer::~Renderer() { glDeleteVertexArrays(1, &emptyVertexArray); }

void Renderer::FixedStep(float /*fixedDeltaTime*/) {
    // Has to run after the step has moved the bodies; run earlier, it would record the pose of the
    // step before.
    for (RenderInterpolation* body : RenderInterpolation::All())
        if (body->isActiveAndEnabled()) body->RecordFixedStep();
}

void Renderer::Render() {
    frameDrawCalls = 0;
    frameTriangles = 0;
    // Offsets are worked out once per frame, so all cameras see a body at the same pose.
    interpolationOffsets.clear();
    const float alpha = Time::fixedStepAlpha();
    for (RenderInterpolation* body : RenderInterpolation::All())
        if (body->isActiveAndEnabled()) interpolationOffsets.emplace_back(body->transform(), body->RenderOffset(alpha));

    // Looked up once for the frame; Collect then indexes this table by a renderer's layer.
    for (int layer = 0; layer < static_cast<int>(layerLights.size()); ++layer)
        layerLights[static_cast<size_t>(layer)] = Light::ForLayer(layer);

    cameras.clear();
    for (Camera* camera : Camera::allCameras())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // Lower depth draws first, so a camera at depth 1 lands on top of one at 0. The stable sort
    // keeps list order among equal depths, so they do not swap places between frames.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });

    const bool windowCovered =
        std::any_of(cameras.begin(), cameras.end(), [](const Camera* camera) { return !camera->targetTexture(); });
    if (window && !windowCovered) {
        // No camera draws to the window: show the sky rather than last frame's leftovers.
        const Color c = RenderSettings::skyHorizonColor();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, window->width(), window->height());
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) DrawCamera(*camera);
    DrawOverlays();

    // Comes after the cameras because their queues carry vertex array names from this cache.
    meshes->DropUnused();
    if (!screenshotPath.empty()) {
        // The screenshot reads the active target, so that is switched to the window for the save
        // and then put back. This comes before Present, after which the window's buffer need not
        // hold the frame any more.
        RenderTexture* active = RenderTexture::active();
        RenderTexture::SetActive(nullptr);
        Screenshot::SaveToPng(screenshotPath);
        RenderTexture::SetActive(active);
        screenshotPath.clear();
    }
    // Drawing has left other framebuffers bound; this goes back to the active target, so later
    // reads come from it.
    RenderTexture::BindActive();
    if (window) window->Present();
}

// Null and repeated passes are ignored, so a pass draws once per frame. Only the pointer is kept:
// the owner must remove the pass before destroying it, and not add or remove any from inside
// DrawOverlay, which runs while the list is being walked.
void Renderer::AddOverlayPass(IOverlayPass* pass) {
    if (pass && std::find(overlays.begin(), overlays.end(), pass) == overlays.end()) overlays.push_back(pass);
}

void Renderer::RemoveOverlayPass(IOverlayPass* pass) { std::erase(overlays, pass); }

void Renderer::DrawOverlays() {
    if (overlays.empty()) return;
    // Without a window to ask, the size comes from Screen.
    const int width = window ? window->width() : Screen::width();
    const int height = window ? window->height() : Screen::height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    for (IOverlayPass* pass : overlays) pass->DrawOverlay(width, height);
}

size_t Renderer::cachedMeshCount() const { return meshes->size(); }

// The matrix to draw an object with: its own, corrected by the offset of the nearest interpolated
// transform at or above it. Only that one offset is used, so a part under a moving body shifts
// with the body. The offset is in world space and therefore goes on the left.
Matrix4x4 Renderer::DrawnLocalToWorld(Transform* transform) const {
    const Matrix4x4 localToWorld = transform->localToWorldMatrix();
    if (interpolationOffsets.empty()) return localToWorld;
    for (const Transform* t = transform; t; t = t->parent()) {
        for (const auto& [body, offset] : interpolationOffsets)
            if (body == t) return offset * localToWorld;
    }
    return localToWorld;
}

// The image a blurred camera draws into before the blur, kept for reuse and replaced when the size
// differs. A reference from an earlier call is therefore dead after a call with another size.
RenderTexture& Renderer::BlurSource(int width, int height) {
    if (!blurSource || blurSource->width() != width || blurSource->height() != height)
        blurSource = std::make_unique<RenderTexture>(width, height);
    return *blurSource;
}

void Renderer::DrawCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture();
    const int width = camera.pixelWidth();
    const int height = camera.pixelHeight();
    // Taken before the binding below, because building a render texture on first use leaves
    // framebuffer 0 bound.
    const unsigned output = target ? target->Framebuffer() : 0;
    // One pass per frame: the first of the camera's passes that is on.
    const PostProcessPass* pass = nullptr;
    for (const PostProcessPass* candidate : camera.gameObject()->GetComponents<PostProcessPass>())
        if (candidate->IsActive()) {
            pass = candidate;
            break;
        }
    const bool blurred = pass != nullptr;
    // With blur the scene goes to the side texture first, since the blur pass cannot read the
    // framebuffer it writes to.
    glBindFramebuffer(GL_FRAMEBUFFER, blurred ? BlurSource(width, height).Framebuffer() : output);
    glViewport(0, 0, width, height);

    // Multiplied right to left: a world point goes into camera space first, then through the
    // projection.
    const Matrix4x4 worldToClip = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Clear(camera, worldToClip);
    Collect(camera, worldToClip);
    DrawSurfaces(camera, worldToClip);
    DrawEffects(camera, worldToClip);
    if (blurred) ApplyBlur(*pass, output, width, height);
}

void Renderer::Clear(const Camera& camera, const Matrix4x4& worldToClip) {
    // glClear obeys the depth mask, so with writes off the old depth would survive the clear.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox: {
        // The colour is not cleared because the sky triangle covers the whole viewport. With the
        // depth test off it writes no depth either, so everything drawn later lies in front of it.
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        sky->Use();
        glUniformMatrix4fv(sky->Uniform("uClipToWorld"), 1, GL_FALSE, worldToClip.inverse().m);
        SetRgb(sky->Uniform("uSkyColor"), RenderSettings::skyColor());
        SetRgb(sky->Uniform("uHorizonColor"), RenderSettings::skyHorizonColor());
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        break;
    }
    case CameraClearFlags::SolidColor: {
        const Color c = camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Keeps the colour already there, so this camera draws over the earlier ones without being
    // hidden by their depth.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
}

// Fills the two queues with what this camera sees. The cheap checks come first: enabled, has
// materials, layer in the mask, has a mesh. Only then are buffers fetched, which may upload the
// mesh, and the world box tested against the layer's culling distance and the frustum. A mesh is
// therefore uploaded even if the box test then drops it, since the box comes with the buffers.
void Renderer::Collect(const Camera& camera, const Matrix4x4& worldToClip) {
    opaque.clear();
    transparent.clear();
    const Frustum frustum(worldToClip);
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    for (MeshRenderer* renderer : InstanceList<MeshRenderer>::All()) {
        if (!renderer->isActiveAndEnabled() || renderer->sharedMaterials().empty()) continue;
        const int layer = renderer->layer();
        if (!camera.cullingMask().Contains(layer)) continue;
        const std::shared_ptr<Mesh> mesh = renderer->sharedMesh();
        if (!mesh) continue;
        const MeshBufferCache::Buffers* buffers = meshes->Get(mesh);
        if (!buffers) continue;
        // Culling uses the drawn pose, not the transform's, so a body at the edge of the view is
        // judged where it will appear.
        const Matrix4x4 localToWorld = DrawnLocalToWorld(renderer->transform());
        const Bounds bounds = MeshRenderer::WorldBounds(buffers->bounds, localToWorld);
        if (!camera.PassesLayerCulling(bounds, layer) || !frustum.Intersects(bounds)) continue;
        // Depth is measured along the view direction, not as a straight distance: looking along +z
        // from the origin, a centre at (3, 0, 10) has depth 10.
        const float depth = Vector3::Dot(bounds.center - eye, forward);
        // Each material draws the whole mesh again; null slots are skipped.
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
            if (!material) continue;
            const Draw draw{renderer, material.get(), layerLights[static_cast<size_t>(layer)], localToWorld,
                            buffers->vertexArray, buffers->indexCount, depth};
            (material->transparent() ? transparent : opaque).push_back(draw);
        }
    }
    // Blending needs the far surfaces first. Opaque draws stay in list order, as the depth test
    // sorts them out. The stable sort keeps a mesh's materials in their slot order, since they
    // share one depth.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
}

// Draws both queues with one shader. What holds for the whole camera is set once up front; the
// light is set when it changes, and the rest in Submit for each draw.
void Renderer::DrawSurfaces(const Camera& camera, const Matrix4x4& worldToClip) {
    if (opaque.empty() && transparent.empty()) return;
    surface->Use();
    glUniformMatrix4fv(uniforms->viewProjection, 1, GL_FALSE, worldToClip.m);
    SetVector(uniforms->cameraPosition, camera.transform()->position());
    SetVector(uniforms->cameraForward, camera.transform()->forward());
    SetRgb(uniforms->ambient, RenderSettings::ambientLight());
    glUniform1i(uniforms->fogMode, FogModeIndex());
    SetRgb(uniforms->fogColor, RenderSettings::fogColor());
    glUniform3f(uniforms->fogParams, RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                RenderSettings::fogEndDistance());
    glUniform1i(uniforms->texture, 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so the second material of a mesh can draw over the first at exactly the
    // same depth.
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise in our left-handed world, and still do on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Puts the uniforms in step with current = nullptr below. Without it, a first draw with no
    // light would keep the light left by the previous camera.
    SetLight(nullptr);
    const Light* current = nullptr;
    // Draws are not grouped by light: the uniforms change only where the light does.
    const auto submitLit = [this, &current](const Draw& draw) {
        if (draw.light != current) SetLight(current = draw.light);
        Submit(draw);
    };
    for (const Draw& draw : opaque) submitLit(draw);
    glEnable(GL_BLEND);
    // Alpha composes as "over" too: a target cleared to clear keeps the surface's own coverage (not its
    // square), and an opaque target stays opaque under glass.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so one pane does
    // not block another drawn after it.
    glDepthMask(GL_FALSE);
    for (const Draw& draw : transparent) submitLit(draw);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::SetLight(const Light* light) {
    // Without a light the colour is black, so it adds nothing, and the direction still gets a
    // vector of nonzero length.
    SetVector(uniforms->lightDirection, light ? light->direction() : Vector3::down());
    SetRgb(uniforms->lightColor, light ? light->color() * light->intensity() : Color::black());
}

// Sets the uniforms that differ per draw and draws the mesh. It relies on DrawSurfaces having put
// the surface program in use, texture unit 0 active and the light set.
void Renderer::Submit(const Draw& draw) {
    const Material& material = *draw.material;
    glUniformMatrix4fv(uniforms->model, 1, GL_FALSE, draw.localToWorld.m);
    SetNormalMatrix(uniforms->normalMatrix, draw.localToWorld);
    // The property block belongs to the renderer, so objects sharing a material can still differ
    // in colour.
    const Color color = draw.renderer->propertyBlock().GetColor(material.color());
    glUniform4f(uniforms->color, color.r, color.g, color.b, color.a);
    SetRgb(uniforms->emission, material.emissionColor());
    glUniform1i(uniforms->unlit, material.unlit() ? 1 : 0);
    const Vector2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
    glUniform4f(uniforms->textureTransform, scale.x, scale.y, offset.x, offset.y);
    const std::shared_ptr<Texture>& texture = material.mainTexture();
    glUniform1i(uniforms->hasTexture, texture ? 1 : 0);
    // With no texture the last one stays bound, and hasTexture = 0 tells the shader so.
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->NativeTexture());
    glBindVertexArray(draw.vertexArray);
    // The null pointer means offset 0 in the index buffer recorded in the vertex array. Three
    // indices make a triangle, so 36 count as 12 below.
    glDrawElements(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT, nullptr);
    ++frameDrawCalls;
    frameTriangles += draw.indexCount / 3;
}

// Draws the effects over the finished surfaces, farthest first. The order goes by each effect's
// own position along the view direction, so an effect is placed as a whole and not particle by
// particle.
void Renderer::DrawEffects(const Camera& camera, const Matrix4x4& worldToClip) {
    const Transform* eye = camera.transform();
    const EffectView view{eye->position(), eye->right(), eye->up(), eye->forward()};
    effectDraws.clear();
    for (const EffectRenderer* effect : InstanceList<EffectRenderer>::All()) {
        if (!effect->isActiveAndEnabled() || !camera.cullingMask().Contains(effect->layer())) continue;
        effectDraws.emplace_back(Vector3::Dot(effect->transform()->position() - view.position, view.forward), effect);
    }
    if (effectDraws.empty()) return;
    std::stable_sort(effectDraws.begin(), effectDraws.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    effects->Begin(worldToClip);
    for (const auto& [depth, effect] : effectDraws) {
        // One geometry buffer serves all effects in turn, so it must be emptied first or the
        // previous effect would be drawn again. An effect with nothing to show costs no draw call
        // and is not counted.
        effectGeometry.Clear();
        effect->BuildGeometry(view, effectGeometry);
        if (effectGeometry.empty()) continue;
        effects->Draw(effectGeometry, effect->blendMode(), effect->sprite());
        ++frameDrawCalls;
        frameTriangles += static_cast<int>(effectGeometry.indices.size() / 3);
    }
    effects->End();
}

// Copies the side image to the camera's real output through the blur shader. It may only follow
// BlurSource for the same camera, which makes sure that blurSource exists and has this size.
void Renderer::ApplyBlur(const PostProcessPass& pass, unsigned outputFramebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
    glViewport(0, 0, width, height);
    // State left by the scene must not touch the full-screen triangle: the output's depth could
    // reject it, culling could drop it, and blending would mix in the old image.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    blur->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, blurSource->NativeTexture());
    glUniform1i(blur->Uniform("uSource"), 0);
    glUniform1i(blur->Uniform("uRadial"), pass.mode() == BlurMode::Radial ? 1 : 0);
    glUniform1f(blur->Uniform("uStrength"), pass.strength());
    glUniform2f(blur->Uniform("uCenter"), pass.center().x, pass.center().y);
    glUniform2f(blur->Uniform("uDirection"), pass.direction().x, pass.direction().y);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Unbinds the shared array so that later buffer or attribute calls cannot alter it.
    glBindVertexArray(0);
}

} // namespace Engine
