#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/engine/ui/UiFixture.h"

#include <GLES3/gl3.h>

#include <functional>
#include <memory>

namespace UiTest {

// A canvas renderer drawing over a 128 x 128 target cleared to black; the screen is that size, so an
// unscaled canvas's units are the target's pixels.
class CanvasDrawFixture : public UiFixture {
protected:
    static constexpr int Size = 128;

    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa)";
        Engine::Screen::SetSize(Size, Size);
        target = std::make_unique<Engine::RenderTexture>(Size, Size);
        ASSERT_TRUE(target->Create());
        canvasRenderer = std::make_unique<Engine::CanvasRenderer>();
    }
    void TearDown() override {
        canvasRenderer.reset();
        Engine::RenderTexture::SetActive(nullptr);
        target.reset();
        UiFixture::TearDown();
    }

    // Lays the canvases out, draws them over a cleared target and reads it back.
    std::unique_ptr<Engine::Texture2D> Draw(Engine::Color clear = Engine::Color::black()) {
        Engine::Canvas::ForceUpdateCanvases();
        Engine::RenderTexture::SetActive(target.get());
        Engine::RenderTexture::BindActive();
        glViewport(0, 0, Size, Size);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
        canvasRenderer->DrawOverlay(Size, Size);
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        image->ReadPixels(0, 0, Size, Size);
        Engine::RenderTexture::SetActive(nullptr);
        return image;
    }

    // A rect of the canvas from `min`, `size` long, in canvas units.
    static Engine::RectTransform* Place(Engine::Transform* parent, Engine::Vector2 min, Engine::Vector2 size) {
        return MakeRect(parent, {0, 0}, {0, 0}, {0, 0}, size, min);
    }
    static Engine::Image* AddImage(Engine::Transform* parent, Engine::Vector2 min, Engine::Vector2 size, Engine::Color color) {
        auto* image = Place(parent, min, size)->gameObject()->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }
    static Engine::Text* AddText(Engine::Transform* parent, Engine::Vector2 min, Engine::Vector2 size, const std::string& content,
                                 float fontSize, Engine::Color color) {
        auto* text = Place(parent, min, size)->gameObject()->AddComponent<Engine::Text>();
        text->SetText(content);
        text->SetFontSize(fontSize);
        text->SetColor(color);
        return text;
    }

    // Pixels for which the test holds, within the box [min, max).
    static int Count(const Engine::Texture2D& image, const std::function<bool(Engine::Color)>& test, int minX = 0, int minY = 0,
                     int maxX = Size, int maxY = Size) {
        int found = 0;
        for (int y = minY; y < maxY; ++y)
            for (int x = minX; x < maxX; ++x)
                if (test(image.GetPixel(x, y))) ++found;
        return found;
    }
    static bool Ink(Engine::Color c) { return c.r + c.g + c.b > 0.05f; }

    std::unique_ptr<Engine::RenderTexture> target;
    std::unique_ptr<Engine::CanvasRenderer> canvasRenderer;
};

} // namespace UiTest
