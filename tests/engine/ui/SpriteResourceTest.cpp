/*
 * Checks how sprite documents are loaded from disk and how an Image turns the result into a mesh.
 * Tests that need files write a PNG and a JSON document into a temporary resource root, then call
 * Sprite::Load with the path minus its extension. Loaded sprites are cached by path, so rewriting
 * a document has no effect until the cache is emptied. Failures are seen in two ways, a null
 * sprite and the errors collected by LogCapture, which therefore has to exist before the load.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/TempResourceRoot.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Engine::Sprite;

class SpriteResourceTest : public UiTest::UiFixture {
protected:
    // Being a fixture member, it is built before SetUp and destroyed after TearDown, so each test
    // has its own folder and starts with an empty cache.
    UiTest::TempResourceRoot resources;
};

TEST_F(SpriteResourceTest, ReadsTextureSizeBorderAndPixelsPerUnitAndCachesByPath) {
    // The image is larger than the 30 x 20 given in the document, so the texture's size and the
    // sprite's size cannot be mistaken for each other.
    resources.WritePng("UI/Sprites/Panel.png", 32, 24, [](int, int) { return Engine::Color::white(); });
    resources.WriteText("UI/Sprites/Panel.json",
                        R"({"texture": "UI/Sprites/Panel.png", "size": [30, 20], "border": [1, 2, 3, 4], "pixelsPerUnit": 2})");
    TestSupport::LogCapture log;
    const auto sprite = Sprite::Load("UI/Sprites/Panel");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(log.errors.empty());
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->texture()->width(), 32);
    EXPECT_EQ(sprite->texture()->height(), 24);
    EXPECT_EQ(sprite->rect().width, 30.0f);
    EXPECT_EQ(sprite->rect().height, 20.0f);
    // Four different border numbers, so a swapped pair would be caught.
    EXPECT_EQ(sprite->border().x, 1.0f);
    EXPECT_EQ(sprite->border().y, 2.0f);
    EXPECT_EQ(sprite->border().z, 3.0f);
    EXPECT_EQ(sprite->border().w, 4.0f);
    EXPECT_EQ(sprite->pixelsPerUnit(), 2.0f);
    // Compares the returned handles, not the contents: the second load must give the same sprite
    // object.
    EXPECT_EQ(Sprite::Load("UI/Sprites/Panel"), sprite);
}

TEST_F(SpriteResourceTest, SizeDefaultsToTheWholeImage) {
    resources.WritePng("UI/Sprites/Dot.png", 8, 6, [](int, int) { return Engine::Color::white(); });
    resources.WriteText("UI/Sprites/Dot.json", R"({"texture": "UI/Sprites/Dot.png"})");
    const auto sprite = Sprite::Load("UI/Sprites/Dot");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 8.0f);
    EXPECT_EQ(sprite->rect().height, 6.0f);
    EXPECT_EQ(sprite->pixelsPerUnit(), 1.0f);
}

// Every bad document is refused with its path in the log, once, and the sprite is null.
TEST_F(SpriteResourceTest, MissingOrMalformedDocumentsYieldNullAndNameThePath) {
    // The limits in the table refer to this 16 x 16 image: a size of 17 is one pixel too wide, and
    // side borders of 9 + 8 = 17 do not fit into 16.
    resources.WritePng("UI/Sprites/Good.png", 16, 16, [](int, int) { return Engine::Color::white(); });
    // This file exists but cannot be decoded, which is a separate path from the absent image
    // although both expect the same message.
    resources.WriteText("UI/Sprites/NotAnImage.png", "this is not a picture");
    const struct {
        const char* name;
        const char* document;  // null: no document at all
        // A piece of text the error must contain, either the reason or the quoted name of the
        // offending field.
        const char* expected;
    } cases[] = {
        // Documents that are not there or not JSON are not cached, and are reported at each load.
        {"Missing", nullptr, "not found"},
        {"NotJson", R"({"texture": )", "not valid JSON"},
        {"NotAnObject", R"([1, 2])", "must be an object"},
        {"NoTexture", R"({"size": [16, 16]})", "\"texture\""},
        {"TextureLeavesTheRoot", R"({"texture": "../outside.png"})", "\"texture\""},
        {"ImageMissing", R"({"texture": "UI/Sprites/Absent.png"})", "cannot be read"},
        {"ImageUnreadable", R"({"texture": "UI/Sprites/NotAnImage.png"})", "cannot be read"},
        {"SizeTooLarge", R"({"texture": "UI/Sprites/Good.png", "size": [17, 16]})", "\"size\""},
        {"SizeNotTwoNumbers", R"({"texture": "UI/Sprites/Good.png", "size": [16]})", "\"size\""},
        {"BorderWiderThanSprite", R"({"texture": "UI/Sprites/Good.png", "border": [9, 0, 8, 0]})", "\"border\""},
        {"BorderNegative", R"({"texture": "UI/Sprites/Good.png", "border": [-1, 0, 0, 0]})", "\"border\""},
        {"BorderNotNumbers", R"({"texture": "UI/Sprites/Good.png", "border": ["a", 0, 0, 0]})", "\"border\""},
        {"PixelsPerUnitZero", R"({"texture": "UI/Sprites/Good.png", "pixelsPerUnit": 0})", "\"pixelsPerUnit\""},
        {"PixelsPerUnitBeyondFloat", R"({"texture": "UI/Sprites/Good.png", "pixelsPerUnit": 1e300})", "\"pixelsPerUnit\""},
        {"BorderBeyondFloat", R"({"texture": "UI/Sprites/Good.png", "border": [1e300, 0, 0, 0]})", "\"border\""},
        {"NumberBeyondDouble", R"({"texture": "UI/Sprites/Good.png", "size": [1e400, 16]})", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("UI/Sprites/") + c.name;
        // With no document nothing is written, so the load meets a path that does not exist.
        if (c.document) resources.WriteText(path + ".json", c.document);
        // A new capture for each case keeps errors from earlier cases out of the search and the
        // count.
        TestSupport::LogCapture log;
        EXPECT_FALSE(Sprite::Load(path));
        // The quoted path and the reason must appear in the same message; two separate errors
        // holding one each would not do.
        const bool named = std::any_of(log.errors.begin(), log.errors.end(), [&](const std::string& e) {
            return e.find("'" + path + "'") != std::string::npos && e.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(named) << testing::PrintToString(log.errors);
        const size_t reported = log.errors.size();
        EXPECT_FALSE(Sprite::Load(path));
        // Leaves out the cases that are reported at each load. The 1e400 row is among them because
        // the number already fails in parsing, while 1e300 fits a double, parses, and is refused
        // later as too large for a float.
        if (c.document && std::string(c.expected) != "not valid JSON") {
            EXPECT_EQ(log.errors.size(), reported) << "a broken sprite is reported once";
        }
    }
}

// An image without a sprite is Unity's plain coloured rect: one quad over the rect, white texture.
TEST_F(SpriteResourceTest, AnImageWithoutASpriteIsOnePlainQuad) {
    Engine::RectTransform* rt = MakeRect(nullptr, {0, 0}, {0, 0}, {0, 0}, {40, 20});
    auto* image = rt->gameObject()->AddComponent<Engine::Image>();
    // Sliced is set although there are no borders to cut, and the mesh must still be a single quad
    // of 4 vertices.
    image->SetType(Engine::Image::Type::Sliced);
    EXPECT_EQ(image->mesh().size(), 4u);
    EXPECT_EQ(image->QuadMaterial(0).texture, nullptr);
}

// Sliced borders are the sprite's pixels over its pixels per unit (and the image's multiplier).
TEST_F(SpriteResourceTest, SlicedBordersShrinkWithThePixelsPerUnit) {
    resources.WritePng("UI/Sprites/Frame.png", 16, 16, [](int, int) { return Engine::Color::white(); });
    const struct {
        float spritePixelsPerUnit;
        float multiplier;
        float expectedLeft;
    } cases[] = {{1, 1, 4}, {2, 1, 2}, {1, 2, 2}, {2, 2, 1}};
    // The expected border is 4 / (sprite value * multiplier), so the last row gives 4 / (2 * 2) =
    // 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spritePixelsPerUnit << " x " << c.multiplier);
        // Each pass rewrites the same path. Without emptying the cache, Load would hand back the
        // sprite from the first pass with its old pixels per unit.
        Engine::Resources::UnloadAll();
        resources.WriteText("UI/Sprites/Frame.json", R"({"texture": "UI/Sprites/Frame.png", "border": [4, 4, 4, 4], "pixelsPerUnit": )" +
                                                         std::to_string(c.spritePixelsPerUnit) + "}");
        // With the pivot at the bottom left the mesh starts at (0, 0), so a vertex position can be
        // read directly as a border width.
        Engine::RectTransform* rt = MakeRect(nullptr, {0, 0}, {0, 0}, {0, 0}, {40, 20});
        auto* image = rt->gameObject()->AddComponent<Engine::Image>();
        image->SetSprite(Sprite::Load("UI/Sprites/Frame"));
        image->SetType(Engine::Image::Type::Sliced);
        image->SetPixelsPerUnitMultiplier(c.multiplier);
        const auto& mesh = image->mesh();
        // Nine quads of 4 vertices. Asserted, because the lines below index into the mesh.
        ASSERT_EQ(mesh.size(), 36u);
        // The first quad is the bottom-left corner: its top-right vertex.
        EXPECT_FLOAT_EQ(mesh[2].position.x, c.expectedLeft);
        EXPECT_FLOAT_EQ(mesh[2].position.y, c.expectedLeft);
    }
}

} // namespace
