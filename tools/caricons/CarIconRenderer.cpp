#include "tools/caricons/CarIconRenderer.h"

#include "content/render_scenes/PreviewStudio.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/level/GameLayers.h"
#include "src/progression/CarTier.h"
#include "src/progression/CarTiresBank.h"
#include "src/render_scenes/PreviewCarDressing.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loop/GameLoop.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo::Velorun::CarIcons {

namespace {

using Content::PreviewStudio;
using Engine::Color;
using Engine::Vector3;

constexpr int Layer = GameLayers::GarageRender;
constexpr int RenderSize = CarIconRenderer::Size * CarIconRenderer::Supersampling;
// Ahead and to the right of the car, a little above it: the nose, the right flank and the roof show.
constexpr float ViewYaw = 38.0f;
constexpr float ViewPitch = 22.0f;
// The span of the parts' boxes as a share of the preview camera's field of view. Boxes overstate the
// silhouette, so above 1 is what makes the car itself fill most of the width.
constexpr float Fill = 1.1f;
// Light enough that tinting by multiplying gives the tint's own colour, dark enough to keep the shading.
constexpr Color Paint{0.94f, 0.94f, 0.95f, 1.0f};
constexpr Color Ambient{0.55f, 0.57f, 0.6f, 1.0f};
// How many rings of transparent pixels round the car take the colour of their neighbours.
constexpr int ColourBleedRings = 2;

// The corners of the boxes round the car's solid parts; its soft ground shadow may go past the frame.
std::vector<Vector3> SolidCorners(const Engine::GameObject& car) {
    std::vector<Vector3> corners;
    for (const Engine::MeshRenderer* renderer : car.GetComponentsInChildren<Engine::MeshRenderer>()) {
        const auto material = renderer->sharedMaterial();
        if (!material || material->transparent()) continue;
        const Engine::Bounds bounds = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back(bounds.center + Vector3((corner & 1) ? bounds.extents.x : -bounds.extents.x,
                                                      (corner & 2) ? bounds.extents.y : -bounds.extents.y,
                                                      (corner & 4) ? bounds.extents.z : -bounds.extents.z));
    }
    if (corners.empty()) corners.push_back(car.transform()->position());
    return corners;
}

struct Framing {
    Vector3 target;
    float distance;
};

// Centres the car's solid parts in a view from `towardCamera` (a unit vector) and backs off until the
// widest of them fills `Fill` of the field of view.
Framing Frame(const std::vector<Vector3>& corners, Vector3 towardCamera, float fieldOfView) {
    const Vector3 right = Vector3::Cross(Vector3::up(), towardCamera * -1.0f).normalized();
    const Vector3 up = Vector3::Cross(towardCamera * -1.0f, right);
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    for (const Vector3& corner : corners) {
        const float along[3] = {Vector3::Dot(corner, right), Vector3::Dot(corner, up), Vector3::Dot(corner, towardCamera)};
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], along[axis]);
            high[axis] = std::max(high[axis], along[axis]);
        }
    }
    const Vector3 target = right * ((low[0] + high[0]) * 0.5f) + up * ((low[1] + high[1]) * 0.5f) +
                           towardCamera * ((low[2] + high[2]) * 0.5f);
    const float halfSpan = std::max(high[0] - low[0], high[1] - low[1]) * 0.5f;
    // The nearest corners stand this much closer to the camera than the target.
    const float nearer = (high[2] - low[2]) * 0.5f;
    return {target, halfSpan / std::tan(fieldOfView * 0.5f * Engine::Mathf::Deg2Rad) / Fill + nearer};
}

// Averages each block of the premultiplied render (bottom row first) into one straight-alpha pixel of
// the icon (top row first). Integer sums keep the result the same on every build.
Image Downsample(const std::vector<uint8_t>& rendered) {
    constexpr int n = CarIconRenderer::Supersampling;
    constexpr int size = CarIconRenderer::Size;
    Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint32_t sum[4] = {};
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx) {
                    const int row = RenderSize - 1 - (y * n + dy);
                    const uint8_t* p = &rendered[(static_cast<size_t>(row) * RenderSize + x * n + dx) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            uint8_t* out = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
            out[3] = static_cast<uint8_t>((sum[3] + n * n / 2) / (n * n));
            for (int c = 0; c < 3; ++c)
                out[c] = sum[3] == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (sum[c] * 255 + sum[3] / 2) / sum[3]));
        }
    return image;
}

// Transparent pixels next to the car take its colour, so filtering a scaled icon pulls no black into
// its edge.
void BleedColour(Image& image) {
    std::vector<bool> coloured(image.rgba.size() / 4);
    for (size_t i = 0; i < coloured.size(); ++i) coloured[i] = image.rgba[i * 4 + 3] > 0;
    for (int ring = 0; ring < ColourBleedRings; ++ring) {
        const std::vector<uint8_t> before = image.rgba;
        const std::vector<bool> known = coloured;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const size_t i = static_cast<size_t>(y) * image.width + x;
                if (known[i]) continue;
                uint32_t sum[3] = {}, count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(image.height - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(image.width - 1, x + 1); ++nx) {
                        const size_t j = static_cast<size_t>(ny) * image.width + nx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += before[j * 4 + c];
                        ++count;
                    }
                if (count == 0) continue;
                for (int c = 0; c < 3; ++c) image.rgba[i * 4 + c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
                coloured[i] = true;
            }
    }
}

} // namespace

CarIconRenderer::CarIconRenderer(Engine::GameLoop& loop)
    : m_Loop(loop),
      m_Renderer(std::make_unique<Engine::Renderer>()),
      m_Target(std::make_shared<Engine::RenderTexture>(RenderSize, RenderSize)),
      m_Paint(std::make_shared<Engine::Material>()) {
    m_Ready = m_Target->Create();
    if (!m_Ready) Engine::Debug::LogError("CarIconRenderer: cannot make a " + std::to_string(RenderSize) + " px render target");
    m_Paint->SetColor(Paint);
}

CarIconRenderer::~CarIconRenderer() { Engine::RenderTexture::SetActive(nullptr); }

bool CarIconRenderer::Ready() const { return m_Ready; }

Image CarIconRenderer::Render(const CarTier& tier) {
    // The render settings are global: the icon's light is the same whatever was set before, and is gone after.
    Engine::RenderSettings::Reset();
    Engine::RenderSettings::SetAmbientLight(Ambient);
    Engine::GameObject* stage = Engine::GameObject::Create("CarIconStage");
    CarVisualConfigurator* car = PreviewStudio::AddCarSlot(stage, "Car", Vector3::zero(), 0.0f);
    const auto& tires = CarTiresBank::Instance().ItemsT();
    PreviewCarDressing::Dress(*car, tier, nullptr, tires.empty() ? nullptr : &tires.front(), nullptr, Layer);
    if (!car->carBody) {
        Engine::Debug::LogError("CarIconRenderer: the body of " + tier.carAssetName + " does not load");
        Engine::World::DestroyImmediate(stage);
        Engine::RenderSettings::Reset();
        return {};
    }
    car->ApplyPaint(m_Paint);
    PreviewStudio::AddLight(stage, Layer);
    // Parts the dressing replaced go at the end of this frame.
    m_Loop.Run(1);

    // The stage's camera one unit from the origin gives the direction of the view; the framing then moves it.
    Engine::Camera* camera = PreviewStudio::AddCamera(stage, Layer, Vector3::zero(), ViewYaw, ViewPitch, 1.0f);
    const Vector3 towardCamera = camera->transform()->localPosition();
    const Framing framing = Frame(SolidCorners(*car->gameObject()), towardCamera, camera->fieldOfView());
    camera->transform()->SetLocalPosition(framing.target + towardCamera * framing.distance);
    camera->SetBackgroundColor(Color::clear());
    camera->SetFarClipPlane(framing.distance * 2.0f);
    camera->SetTargetTexture(m_Target.get());

    m_Renderer->Render();
    Engine::RenderTexture::SetActive(m_Target.get());
    Engine::Texture2D rendered(1, 1);
    rendered.ReadPixels(0, 0, RenderSize, RenderSize);
    Engine::RenderTexture::SetActive(nullptr);
    Engine::World::DestroyImmediate(stage);
    Engine::RenderSettings::Reset();

    Image image = Downsample(rendered.GetPixels32());
    BleedColour(image);
    return image;
}

} // namespace Tarvo::Velorun::CarIcons
