/*
 * Draws real canvases through OpenGL into a small off-screen target and checks the pixels that
 * come back, along with the renderer's own counts of quads and draw calls. A typical test builds a
 * canvas and its graphics, calls the fixture's Draw, which lays out, clears, draws and reads back,
 * then samples points chosen to lie inside or just outside the shapes. Between draws some tests
 * change sibling order, sorting or sprites, to see the next frame follow. The last tests leave
 * that path: one calls the layout and the draw directly to count allocations, the other goes
 * through the full renderer with a camera.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/GlyphPageTexture.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/CanvasDrawFixture.h"
#include "tests/engine/ui/TempResourceRoot.h"
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <functional>

namespace {

using Engine::Color;
using RenderTests::SameColor;

class CanvasRendererGlTest : public UiTest::CanvasDrawFixture {};

TEST_F(CanvasRendererGlTest, AnImageDrawsItsColourOverItsRectOnly) {
    Engine::Canvas* canvas = MakeCanvas();
    AddImage(canvas->transform(), {20, 30}, {40, 20}, Color::red());
    const auto frame = Draw();
    // A rect from (20, 30) sized 40 x 20 covers columns 20 to 59 and rows 30 to 49. The first two
    // samples are its opposite corners, the next three lie one pixel outside.
    EXPECT_TRUE(SameColor(frame->GetPixel(20, 30), Color::red()));
    EXPECT_TRUE(SameColor(frame->GetPixel(59, 49), Color::red()));
    EXPECT_TRUE(SameColor(frame->GetPixel(19, 40), Color::black()));
    EXPECT_TRUE(SameColor(frame->GetPixel(60, 40), Color::black()));
    EXPECT_TRUE(SameColor(frame->GetPixel(40, 50), Color::black()));
    // The exact area catches stray pixels that the single samples would miss.
    EXPECT_EQ(Count(*frame, Ink), 40 * 20);
    EXPECT_EQ(canvasRenderer->quadCount(), 1);
    EXPECT_EQ(canvasRenderer->drawCalls(), 1);
}

// Canvas units become screen pixels through the canvas's scale factor.
TEST_F(CanvasRendererGlTest, AScaledCanvasDrawsInScreenPixels) {
    Engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
    // A 256-unit reference on a 128-pixel screen gives a factor of 0.5, so 100 units cover 50
    // pixels.
    scaler->SetReferenceResolution({256, 256});
    AddImage(canvas->transform(), {0, 0}, {100, 100}, Color::green());
    const auto frame = Draw();
    EXPECT_EQ(Count(*frame, Ink), 50 * 50);
    EXPECT_TRUE(SameColor(frame->GetPixel(49, 49), Color::green()));
}

TEST_F(CanvasRendererGlTest, ALaterSiblingDrawsOverAnEarlierOne) {
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Image* back = AddImage(canvas->transform(), {10, 10}, {50, 50}, Color::red());
    AddImage(canvas->transform(), {40, 40}, {50, 50}, Color::blue());
    // The two squares overlap from 40 to 59, so (50, 50) belongs to both and shows whichever was
    // drawn last.
    EXPECT_TRUE(SameColor(Draw()->GetPixel(50, 50), Color::blue()));
    back->transform()->SetAsLastSibling();
    EXPECT_TRUE(SameColor(Draw()->GetPixel(50, 50), Color::red()));
}

// Children draw over their parent, depth first: a parent's later sibling covers the parent's children.
TEST_F(CanvasRendererGlTest, ChildrenDrawAfterTheirParentAndBeforeItsNextSibling) {
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Image* parent = AddImage(canvas->transform(), {0, 0}, {60, 60}, Color::red());
    AddImage(parent->transform(), {10, 10}, {40, 40}, Color::green());
    AddImage(canvas->transform(), {30, 30}, {60, 60}, Color::blue());
    const auto frame = Draw();
    EXPECT_TRUE(SameColor(frame->GetPixel(5, 5), Color::red()));
    EXPECT_TRUE(SameColor(frame->GetPixel(20, 20), Color::green()));
    // This point lies in all three rects: parent 0 to 59, child 10 to 49, sibling 30 to 89. Blue
    // here means that the sibling came after the child as well as after the parent.
    EXPECT_TRUE(SameColor(frame->GetPixel(40, 40), Color::blue()));
}

// Group alpha multiplies down the tree and with the graphic's own alpha; the colour is blended over the
// frame below.
TEST_F(CanvasRendererGlTest, CanvasGroupAlphaBlendsTheSubtreeOverTheFrame) {
    // The expected alpha is the product of outer group, inner group and image, as in 0.5 * 0.5 * 1
    // = 0.25. The last row ignores parent groups, so the outer 0.25 drops out and 0.8 remains.
    const struct {
        float outer;
        float inner;
        float imageAlpha;
        bool ignoreParents;
        float expected;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, false, 1.0f},
        {0.5f, 1.0f, 1.0f, false, 0.5f},
        {0.5f, 0.5f, 1.0f, false, 0.25f},
        {0.5f, 1.0f, 0.5f, false, 0.25f},
        {0.25f, 0.8f, 1.0f, true, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << " " << c.inner << " " << c.imageAlpha);
        Engine::Canvas* canvas = MakeCanvas();
        Engine::RectTransform* outer = Place(canvas->transform(), {0, 0}, {128, 128});
        outer->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(c.outer);
        Engine::RectTransform* inner = Place(outer, {0, 0}, {128, 128});
        auto* group = inner->gameObject()->AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(c.inner);
        group->SetIgnoreParentGroups(c.ignoreParents);
        AddImage(inner, {10, 10}, {20, 20}, {1, 1, 1, c.imageAlpha});
        const float e = c.expected;
        // White at alpha e over black gives e in each colour channel.
        EXPECT_TRUE(SameColor(Draw(Color::black())->GetPixel(20, 20), {e, e, e, 1}));
        // Over red, what is left of the red shows through.
        EXPECT_TRUE(SameColor(Draw(Color::red())->GetPixel(20, 20), {1, e, e, 1}));
        // Removed at once so that the next case's canvas is drawn alone and doesn't blend over
        // this one.
        Engine::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasRendererGlTest, InactiveDisabledAndInvisibleGraphicsAreLeftOut) {
    // Each entry hides the same image in a different way, from the object itself up to its canvas.
    const struct {
        const char* name;
        std::function<void(Engine::Image&)> hide;
    } cases[] = {
        {"inactive object", [](Engine::Image& i) { i.gameObject()->SetActive(false); }},
        {"inactive parent", [](Engine::Image& i) { i.transform()->parent()->gameObject()->SetActive(false); }},
        {"disabled image", [](Engine::Image& i) { i.SetEnabled(false); }},
        {"clear colour", [](Engine::Image& i) { i.SetColor(Color::clear()); }},
        {"group at zero", [](Engine::Image& i) { i.gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f); }},
        {"disabled canvas", [](Engine::Image& i) { i.canvas()->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Canvas* canvas = MakeCanvas();
        // An object between canvas and image, so that the "inactive parent" case switches off
        // something other than the canvas itself.
        Engine::RectTransform* holder = Place(canvas->transform(), {0, 0}, {128, 128});
        Engine::Image* image = AddImage(holder, {0, 0}, {64, 64}, Color::white());
        c.hide(*image);
        EXPECT_EQ(Count(*Draw(), Ink), 0);
        // No quads means that the graphic was skipped, not drawn with nothing to show.
        EXPECT_EQ(canvasRenderer->quadCount(), 0);
        Engine::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasRendererGlTest, AHigherSortingOrderDrawsAboveWhateverWasEnabledFirst) {
    Engine::Canvas* top = MakeCanvas("Top");
    // This canvas is created first and would lie underneath if creation order decided. The second
    // keeps its default order, and the first still covers it where they overlap, from 32 to 63.
    top->SetSortingOrder(1);
    AddImage(top->transform(), {0, 0}, {64, 64}, Color::red());
    Engine::Canvas* bottom = MakeCanvas("Bottom");
    AddImage(bottom->transform(), {32, 32}, {64, 64}, Color::green());
    EXPECT_TRUE(SameColor(Draw()->GetPixel(48, 48), Color::red()));
    bottom->SetSortingOrder(2);
    EXPECT_TRUE(SameColor(Draw()->GetPixel(48, 48), Color::green()));
}

// A nested canvas that overrides sorting leaves its parent's walk and draws in its own turn.
TEST_F(CanvasRendererGlTest, ANestedCanvasOverridingSortingDrawsInItsOwnTurn) {
    Engine::Canvas* root = MakeCanvas();
    Engine::RectTransform* popup = Place(root->transform(), {0, 0}, {128, 128});
    auto* nested = popup->gameObject()->AddComponent<Engine::Canvas>();
    AddImage(popup, {0, 0}, {64, 64}, Color::red());
    // A later sibling of the popup, so while the nested canvas is part of the tree this image
    // covers it.
    AddImage(root->transform(), {32, 32}, {64, 64}, Color::green());
    EXPECT_TRUE(SameColor(Draw()->GetPixel(48, 48), Color::green())) << "without override it is part of the tree";
    nested->SetOverrideSorting(true);
    // Order 5 puts the nested canvas after its root, and the popup now covers the sibling that hid
    // it.
    nested->SetSortingOrder(5);
    EXPECT_TRUE(SameColor(Draw()->GetPixel(48, 48), Color::red()));
}

TEST_F(CanvasRendererGlTest, SlicedSpriteCornersKeepTheirPixels) {
    UiTest::TempResourceRoot resources;
    resources.WriteSlicedSprite("Frame");
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Image* image = AddImage(canvas->transform(), {10, 10}, {100, 60}, Color::white());
    image->SetSprite(Engine::Sprite::Load("UI/Sprites/Frame"));
    ASSERT_TRUE(image->sprite());
    image->SetType(Engine::Image::Type::Sliced);
    const auto frame = Draw();
    // Corners stay 4 x 4 pixels; stretched they would be 25 x 15.
    for (const auto& [x, y] : {std::pair{11, 11}, {108, 11}, {11, 68}, {108, 68}})
        EXPECT_TRUE(SameColor(frame->GetPixel(x, y), Color::red())) << x << ", " << y;
    // Ten pixels in from the left is past a 4-pixel corner, but would still be red if the corner
    // had been stretched to 25.
    EXPECT_TRUE(SameColor(frame->GetPixel(20, 11), Color::green()));
    EXPECT_TRUE(SameColor(frame->GetPixel(11, 30), Color::green()));
    EXPECT_TRUE(SameColor(frame->GetPixel(60, 40), Color::blue()));
}

TEST_F(CanvasRendererGlTest, TextInkFallsInsideItsRectInItsColour) {
    ASSERT_TRUE(Engine::FontAsset::Default());
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Text* text = AddText(canvas->transform(), {10, 40}, {100, 50}, "H1", 40, Color::yellow());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    const auto frame = Draw();
    const int ink = Count(*frame, Ink);
    EXPECT_GT(ink, 150);
    // The box is the text's own rect, so equal counts mean that the whole ink lies inside it.
    EXPECT_EQ(Count(*frame, Ink, 10, 40, 110, 90), ink) << "no ink outside the rect";
    // Inside the strokes the colour is the text's, not a blend.
    EXPECT_GT(Count(*frame, [](Color c) { return RenderTests::Near(c, Color::yellow()); }), 60);
    // Yellow fading into black keeps blue below red, so a pixel with more blue than red would be a
    // foreign colour. The small margin absorbs rounding.
    EXPECT_EQ(Count(*frame, [](Color c) { return c.b > c.r + 0.02f; }), 0) << "only shades of yellow";
}

// The face is cut where the field crosses its edge: the ink fills the glyph's quad less the field's
// padding (6 px of a 48 px em) on every side, neither grown nor thinned.
TEST_F(CanvasRendererGlTest, GlyphInkCoversTheOutlineBoxAtTheFieldsEdge) {
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Text* text = AddText(canvas->transform(), {5, 5}, {118, 118}, "H", 80, Color::white());
    const auto frame = Draw();
    // The layout is read after Draw, which brings it up to date. The single quad is asserted
    // because the lines below take the first one without looking further.
    ASSERT_EQ(text->layout().quads.size(), 1u);
    const Engine::TextGlyphQuad& quad = text->layout().quads.front();
    // The padding grows with the font size: 6 / 48 of an 80-pixel em is 10 pixels on each side.
    const float padding = 6.0f / 48.0f * 80.0f;
    // The rect's pivot (its bottom left) sits at (5, 5) on the target.
    const float left = 5 + quad.min.x + padding, right = 5 + quad.max.x - padding;
    const float bottom = 5 + quad.min.y + padding, top = 5 + quad.max.y - padding;
    // The bounds start inverted, so the first lit pixel replaces them all. If nothing is drawn
    // they stay that way and the comparisons below fail.
    int minX = Size, maxX = -1, minY = Size, maxY = -1;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (frame->GetPixel(x, y).r > 0.5f) {
                // The maximum is stored as x + 1, the pixel's far edge, to match the quad's edges,
                // which are positions and not pixel indices.
                minX = std::min(minX, x), maxX = std::max(maxX, x + 1);
                minY = std::min(minY, y), maxY = std::max(maxY, y + 1);
            }
    // The tolerance of a pixel and a half allows for antialiased edges that fall between pixels.
    EXPECT_NEAR(minX, left, 1.5f);
    EXPECT_NEAR(maxX, right, 1.5f);
    EXPECT_NEAR(minY, bottom, 1.5f);
    EXPECT_NEAR(maxY, top, 1.5f);
}

TEST_F(CanvasRendererGlTest, CjkTextDrawsFromTheFallbackFace) {
    Engine::Canvas* canvas = MakeCanvas();
    AddText(canvas->transform(), {0, 30}, {128, 60}, "比赛", 48, Color::white());
    const auto frame = Draw();
    EXPECT_GT(Count(*frame, Ink), 300);
    // The target is split at its middle, so that ink from one character can't make up for the
    // other one missing.
    EXPECT_GT(Count(*frame, Ink, 0, 30, 64, 90), 100) << "the first character";
    EXPECT_GT(Count(*frame, Ink, 64, 30, 128, 90), 100) << "the second character";
}

TEST_F(CanvasRendererGlTest, AnOutlineDarkensAroundTheGlyphs) {
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Text* text = AddText(canvas->transform(), {0, 20}, {128, 90}, "88", 64, Color::white());
    // On mid grey both a black outline and a white face stand out; on the default black the
    // outline would be invisible.
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    auto dark = [](Color c) { return c.r < 0.2f; };
    const auto plain = Draw(grey);
    // Without an outline nothing is darker than the grey, so dark pixels in the second frame must
    // come from the outline.
    EXPECT_EQ(Count(*plain, dark), 0);
    text->SetOutlineWidth(5);
    text->SetOutlineColor(Color::black());
    const auto outlined = Draw(grey);
    EXPECT_GT(Count(*outlined, dark), 200);
    const int white = Count(*plain, [](Color c) { return c.r > 0.95f; });
    // An outline that ate into the strokes would lower the number of white pixels; a tenth either
    // way is allowed.
    EXPECT_NEAR(Count(*outlined, [](Color c) { return c.r > 0.95f; }), white, white / 10) << "the face keeps its size";
}

TEST_F(CanvasRendererGlTest, QuadsSharingATextureDrawInOneCall) {
    UiTest::TempResourceRoot resources;
    resources.WriteSlicedSprite("A");
    resources.WriteSlicedSprite("B");
    const auto a = Engine::Sprite::Load("UI/Sprites/A");
    const auto b = Engine::Sprite::Load("UI/Sprites/B");
    Engine::Canvas* canvas = MakeCanvas();
    std::vector<Engine::Image*> images;
    for (int i = 0; i < 10; ++i) {
        images.push_back(AddImage(canvas->transform(), {static_cast<float>(i * 10), 0}, {10, 10}, Color::white()));
        images.back()->SetSprite(a);
    }
    Draw();
    EXPECT_EQ(canvasRenderer->quadCount(), 10);
    EXPECT_EQ(canvasRenderer->drawCalls(), 1);
    // The fifth of ten images changes texture, which splits the run into four, one and five quads.
    images[4]->SetSprite(b);
    Draw();
    EXPECT_EQ(canvasRenderer->drawCalls(), 3) << "a, then b, then a again: order wins over batching";
    images[4]->SetSprite(a);
    for (int i = 0; i < 3; ++i) AddText(canvas->transform(), {0, 20.0f + i * 30}, {128, 30}, "12", 24, Color::white());
    Draw();
    // Ten images and three texts of two glyphs each: 10 + 3 * 2 = 16.
    EXPECT_EQ(canvasRenderer->quadCount(), 16);
    // The texts were added last, so they follow the images in draw order and form one run of their
    // own.
    EXPECT_EQ(canvasRenderer->drawCalls(), 2) << "the images, then the texts on one atlas page";
}

TEST_F(CanvasRendererGlTest, AStaticCanvasAllocatesNothingPerFrameAndUploadsGlyphsOnce) {
    UiTest::TempResourceRoot resources;
    resources.WriteSlicedSprite("Button");
    const auto sprite = Engine::Sprite::Load("UI/Sprites/Button");
    Engine::Canvas* canvas = MakeCanvas();
    canvas->gameObject()->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    for (int i = 0; i < 20; ++i) {
        Engine::Image* image = AddImage(canvas->transform(), {static_cast<float>(i % 4) * 250, static_cast<float>(i / 4) * 300},
                                        {200, 120}, Color::white());
        image->SetSprite(sprite);
        image->SetType(Engine::Image::Type::Sliced);
    }
    for (int i = 0; i < 10; ++i)
        AddText(canvas->transform(), {20, static_cast<float>(i) * 180}, {1000, 100}, "Lap 2/3 00:42.17 中文", 64, Color::white())
            ->SetOutlineWidth(4);
    // The first frames lay out the text, fill the glyph page and grow the buffers. Counting starts
    // once that is done.
    for (int frame = 0; frame < 3; ++frame) Draw();
    auto* page = dynamic_cast<Engine::GlyphPageTexture*>(Engine::FontAsset::Default()->PageTexture(0));
    // PageTexture hands back a more general type; the upload count belongs to the derived class,
    // so the cast must succeed before it is read.
    ASSERT_TRUE(page);
    const int uploads = page->uploadCount();
    {
        TestSupport::AllocationCounter counter;
        for (int frame = 0; frame < 30; ++frame) {
            // Repeats layout and drawing by hand, because the fixture's Draw creates a texture and
            // reads pixels back, which would itself allocate.
            Engine::Canvas::ForceUpdateCanvases();
            canvasRenderer->DrawOverlay(Size, Size);
        }
        EXPECT_EQ(counter.Count(), 0u);
    }
    EXPECT_EQ(page->uploadCount(), uploads) << "no new glyphs, no upload";
    // Characters that the earlier texts don't contain. All of them must reach the page in a single
    // upload.
    AddText(canvas->transform(), {0, 0}, {1000, 100}, "Qqjü", 64, Color::white());
    Draw();
    EXPECT_EQ(page->uploadCount(), uploads + 1) << "new glyphs changed the page once";
}

// Through the renderer: the canvas goes over the camera's frame in the window.
TEST_F(CanvasRendererGlTest, TheRendererDrawsOverlayPassesOverTheCameras) {
    // Replaces the size that the fixture set, so that the canvas and the camera's frame both match
    // the area read back below.
    Engine::Screen::SetSize(RenderTests::TargetSize, RenderTests::TargetSize);
    Engine::Renderer renderer;
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::blue());
    Engine::Canvas* canvas = MakeCanvas();
    AddImage(canvas->transform(), {16, 16}, {32, 32}, Color::red());
    // This test doesn't go through Draw, so the layout has to be brought up to date here before
    // the renderer runs.
    Engine::Canvas::ForceUpdateCanvases();
    auto frame = [&renderer] {
        renderer.Render();
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        image->ReadPixels(0, 0, RenderTests::TargetSize, RenderTests::TargetSize);
        return image;
    };
    // The renderer gets a raw pointer while the fixture keeps ownership. The fixture frees it in
    // TearDown, after this local renderer is gone.
    renderer.AddOverlayPass(canvasRenderer.get());
    auto drawn = frame();
    EXPECT_TRUE(SameColor(drawn->GetPixel(32, 32), Color::red()));
    // Outside the image, which covers 16 to 47, the camera's background must survive: the overlay
    // draws over the frame without clearing it.
    EXPECT_TRUE(SameColor(drawn->GetPixel(4, 4), Color::blue()));
    renderer.RemoveOverlayPass(canvasRenderer.get());
    // With the pass removed the same point shows the camera's blue, so the red came from the
    // overlay and not from the camera's own drawing.
    EXPECT_TRUE(SameColor(frame()->GetPixel(32, 32), Color::blue()));
}

} // namespace
