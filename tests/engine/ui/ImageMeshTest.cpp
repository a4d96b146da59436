/*
 * Checks the quads that images generate for sliced, filled and aspect-preserving drawing, and the
 * uvs of a raw image. Each test sets up an image of known size over a part of a 100 x 100 texture,
 * so one texel is 0.01 in uv, and reads its mesh after changing properties. The vertices are
 * turned into short rounded strings, one per quad, and compared as lists. Such a comparison fixes
 * the number of quads, their order and the order of corners within each, as well as the
 * coordinates.
 */
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Engine::Image;

// Each quad as "x,y x,y x,y x,y" and its uvs the same way, rounded to two decimals.
std::vector<std::string> Positions(const std::vector<Engine::UIVertex>& mesh, bool uv) {
    std::vector<std::string> quads;
    // Four vertices make a quad. Adding 3 to the index, rather than subtracting from the unsigned
    // size, keeps an empty mesh from wrapping round.
    for (size_t q = 0; q + 3 < mesh.size(); q += 4) {
        std::string text;
        for (size_t i = q; i < q + 4; ++i) {
            char buffer[48];
            const float x = uv ? mesh[i].uv.x : mesh[i].position.x;
            const float y = uv ? mesh[i].uv.y : mesh[i].position.y;
            // Rounding a tiny negative value gives -0, which %g would print as "-0"; adding 0.0
            // turns it into plain 0 so the strings match.
            std::snprintf(buffer, sizeof buffer, "%s%g,%g", i == q ? "" : " ", std::round(x * 100) / 100 + 0.0,
                          std::round(y * 100) / 100 + 0.0);
            text += buffer;
        }
        quads.push_back(text);
    }
    return quads;
}

class ImageMeshTest : public UiTest::UiFixture {
protected:
    // The image's rect runs from (0, 0) to size; the sprite is a part of a 100 x 100 texture.
    Image* MakeImage(Engine::Vector2 size, Engine::Rect spriteRect, Engine::Vector4 border = {}) {
        // With no parent and with anchors and pivot at zero, the rect starts at the origin, so the
        // expected positions can be read as distances from the lower left corner.
        Engine::RectTransform* rt = MakeRect(nullptr, {0, 0}, {0, 0}, {0, 0}, size);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(100, 100), spriteRect, border));
        return image;
    }
};

// The cuts fall at x 10 and 200 - 30 = 170, and at y 20 and 100 - 40 = 60. In the texture the same
// borders are at u 0.1 and 0.7, v 0.2 and 0.6. Quads run left to right, then bottom to top, and
// each starts at its lower left corner and goes up first.
TEST_F(ImageMeshTest, SlicedKeepsCornersUnscaledAndMapsBordersToTheirTexels) {
    // Borders left 10, bottom 20, right 30, top 40 on a 200 x 100 rect.
    Image* image = MakeImage({200, 100}, {0, 0, 100, 100}, {10, 20, 30, 40});
    image->SetType(Image::Type::Sliced);
    EXPECT_EQ(Positions(image->mesh(), false), (std::vector<std::string>{
                                                   "0,0 0,20 10,20 10,0", "10,0 10,20 170,20 170,0",
                                                   "170,0 170,20 200,20 200,0", "0,20 0,60 10,60 10,20",
                                                   "10,20 10,60 170,60 170,20", "170,20 170,60 200,60 200,20",
                                                   "0,60 0,100 10,100 10,60", "10,60 10,100 170,100 170,60",
                                                   "170,60 170,100 200,100 200,60"}));
    EXPECT_EQ(Positions(image->mesh(), true), (std::vector<std::string>{
                                                  "0,0 0,0.2 0.1,0.2 0.1,0", "0.1,0 0.1,0.2 0.7,0.2 0.7,0",
                                                  "0.7,0 0.7,0.2 1,0.2 1,0", "0,0.2 0,0.6 0.1,0.6 0.1,0.2",
                                                  "0.1,0.2 0.1,0.6 0.7,0.6 0.7,0.2", "0.7,0.2 0.7,0.6 1,0.6 1,0.2",
                                                  "0,0.6 0,1 0.1,1 0.1,0.6", "0.1,0.6 0.1,1 0.7,1 0.7,0.6",
                                                  "0.7,0.6 0.7,1 1,1 1,0.6"}));
    // Leaves out only the middle quad of the nine.
    image->SetFillCenter(false);
    EXPECT_EQ(image->mesh().size(), 8u * 4u);
}

// Each axis scales its two borders by the room there is: 20 / 40 turns 10 and 30 into 5 and 15,
// and 30 / 60 turns 20 and 40 into 10 and 20. The pieces with no extent are left out, so four
// corner quads remain.
TEST_F(ImageMeshTest, SlicedBordersShrinkTogetherInASmallRect) {
    // 40 of horizontal border in 20, 60 of vertical border in 30: the middle row and column vanish.
    Image* image = MakeImage({20, 30}, {0, 0, 100, 100}, {10, 20, 30, 40});
    image->SetType(Image::Type::Sliced);
    EXPECT_EQ(Positions(image->mesh(), false),
              (std::vector<std::string>{"0,0 0,10 5,10 5,0", "5,0 5,10 20,10 20,0", "0,10 0,30 5,30 5,10",
                                        "5,10 5,30 20,30 20,10"}));
    // Only the positions shrink. The top right corner still shows its full border texels, u 0.7 to
    // 1 and v 0.6 to 1.
    EXPECT_EQ(Positions(image->mesh(), true)[3], "0.7,0.6 0.7,1 1,1 1,0.6");
}

// Origin 0 fills from the left or bottom, 1 from the right or top, and positions and uvs are cut
// by the same share. At 0.3 from the left the quad ends at x 30 and u 0.5 + 0.3 * 0.5 = 0.65; from
// the right it starts at x 70 and u 0.85.
TEST_F(ImageMeshTest, LinearFillsCutFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        std::string positions, uvs;
    };
    // The sprite is the right half of its texture: u runs 0.5..1.
    const std::vector<Case> cases = {
        {Image::FillMethod::Horizontal, 0, 0.3f, "0,0 0,50 30,50 30,0", "0.5,0 0.5,1 0.65,1 0.65,0"},
        {Image::FillMethod::Horizontal, 1, 0.3f, "70,0 70,50 100,50 100,0", "0.85,0 0.85,1 1,1 1,0"},
        {Image::FillMethod::Vertical, 0, 0.25f, "0,0 0,12.5 100,12.5 100,0", "0.5,0 0.5,0.25 1,0.25 1,0"},
        {Image::FillMethod::Vertical, 1, 0.25f, "0,37.5 0,50 100,50 100,37.5", "0.5,0.75 0.5,1 1,1 1,0.75"},
        {Image::FillMethod::Horizontal, 0, 1.0f, "0,0 0,50 100,50 100,0", "0.5,0 0.5,1 1,1 1,0"},
    };
    Image* image = MakeImage({100, 50}, {50, 0, 50, 100});
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        EXPECT_EQ(Positions(image->mesh(), false), std::vector<std::string>{c.positions});
        EXPECT_EQ(Positions(image->mesh(), true), std::vector<std::string>{c.uvs});
    }
    // An amount of zero gives no quad at all, not one of zero width.
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(image->mesh().empty());
}

// Each quarter the sweep touches gives one quad that begins at the centre. A quarter cut at or
// before its corner repeats a point, so that it still has four vertices. The quads come in a fixed
// order, counter-clockwise from the top right, wherever the sweep starts: the half fill from the
// bottom lists the top right quarter first.
TEST_F(ImageMeshTest, RadialFillSweepsQuartersFromItsOrigin) {
    struct Case {
        Image::Origin360 origin;
        bool clockwise;
        float amount;
        std::vector<std::string> positions;
    };
    // A 100 x 50 rect: the wedge is cut in the normalized square, so 1/8 from the top reaches the corner.
    const std::vector<Case> cases = {
        {Image::Origin360::Top, true, 0.25f, {"50,25 50,50 100,50 100,25"}},
        {Image::Origin360::Top, true, 0.125f, {"50,25 50,50 100,50 100,50"}},
        {Image::Origin360::Top, false, 0.125f, {"50,25 0,50 50,50 50,50"}},
        // 22.5 degrees below the right: tan(22.5) of the half height.
        {Image::Origin360::Right, true, 0.0625f, {"50,25 100,25 100,14.64 100,14.64"}},
        {Image::Origin360::Bottom, false, 0.5f, {"50,25 50,50 100,50 100,25", "50,25 100,25 100,0 50,0"}},
        {Image::Origin360::Left,
         true,
         1.0f,
         {"50,25 50,50 100,50 100,25", "50,25 0,25 0,50 50,50", "50,25 50,0 0,0 0,25", "50,25 100,25 100,0 50,0"}},
    };
    Image* image = MakeImage({100, 50}, {0, 0, 100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    for (const Case& c : cases) {
        // The 22.5 degree case ends at y 25 - 25 * tan(22.5) = 14.64 on the right edge.
        image->SetFillOrigin(static_cast<int>(c.origin));
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        EXPECT_EQ(Positions(image->mesh(), false), c.positions)
            << "origin " << static_cast<int>(c.origin) << " amount " << c.amount;
    }
    // Uvs follow the positions over the sprite: the top quarter reaches u 1, v 1.
    image->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    // The clockwise setting is still true from the last case, which is what puts this quarter at
    // the top right.
    image->SetFillAmount(0.25f);
    EXPECT_EQ(Positions(image->mesh(), true), std::vector<std::string>{"0.5,0.5 0.5,1 1,1 1,0.5"});
}

TEST_F(ImageMeshTest, PreserveAspectShrinksAboutThePivotAndRawImageUsesItsUvRect) {
    Image* image = MakeImage({200, 100}, {0, 0, 50, 100});
    // Moves the rect to x -200 to 0, since the pivot is the origin of its coordinates.
    image->rectTransform()->SetPivot({1, 0});
    image->SetPreserveAspect(true);
    // The sprite is 1:2, so 50 wide in a 100 high rect; the pivot at the right keeps the right edge.
    EXPECT_EQ(Positions(image->mesh(), false), std::vector<std::string>{"-50,0 -50,100 0,100 0,0"});
    // Narrowing the quad does not crop the sprite: the uvs still span its whole width, 0 to 0.5 of
    // the texture.
    EXPECT_EQ(Positions(image->mesh(), true), std::vector<std::string>{"0,0 0,1 0.5,1 0.5,0"});

    auto* raw = MakeRect(nullptr, {0, 0}, {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Engine::RawImage>();
    // The uv rect is a corner and a size, so u ends at 0.25 + 0.5 and v at 0.5 + 0.25, both 0.75.
    raw->SetUvRect({0.25f, 0.5f, 0.5f, 0.25f});
    EXPECT_EQ(Positions(raw->mesh(), true), std::vector<std::string>{"0.25,0.5 0.25,0.75 0.75,0.75 0.75,0.5"});
}

} // namespace
