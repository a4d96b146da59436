/*
 * Checks how PlayerCupPanel turns a finishing place into a text, two colours and a sprite.
 * SetPlace looks for the entry of that place and otherwise takes the entry with place 0, and with
 * neither it reports an error and changes nothing.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/widgets/PlayerCupPanel.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace WidgetsTest {
namespace {

using Engine::Color;
using Tarvo::Velorun::UI::PlayerCupPanel;

class PlayerCupPanelTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Cup");
        object->AddComponent<Engine::RectTransform>();
        panel = object->AddComponent<PlayerCupPanel>();
        panel->cupImg = object->AddComponent<Engine::Image>();
        auto* label = Engine::GameObject::Create("Place")->AddComponent<Engine::Text>();
        panel->placeText = label;
        gold = Engine::Sprite::Load("UI/Sprites/IconCup");
        plain = Engine::Sprite::Load("UI/Sprites/IconStar");
        // The fallback is deliberately not last, and place 2 has none of its own.
        panel->CupSetups = {{1, "st", gold, Color{1, 0.8f, 0.2f, 1}, Color{0.6f, 0.4f, 0, 1}},
                            {0, "th", plain, Color::white(), Color{0.1f, 0.1f, 0.2f, 1}},
                            {3, "rd", gold, Color{0.8f, 0.5f, 0.3f, 1}, Color{0.5f, 0.3f, 0.1f, 1}}};
    }

    PlayerCupPanel* panel = nullptr;
    std::shared_ptr<Engine::Sprite> gold, plain;
};

TEST_F(PlayerCupPanelTest, PicksThePlacesOwnCupOrTheFallbackEntry) {
    struct Case {
        int place;
        const char* text;
        size_t setup;
    };
    // The last column is an index into CupSetups, not a place. Place 2 has no entry and uses index
    // 1, but the text keeps the number asked for: "2 th" and not "0 th". Place 0 finds the same
    // entry directly.
    const Case cases[] = {{1, "1 st", 0}, {3, "3 rd", 2}, {2, "2 th", 1}, {0, "0 th", 1}, {12, "12 th", 1}};
    for (const Case& c : cases) {
        panel->SetPlace(c.place);
        const PlayerCupPanel::CupSetup& setup = panel->CupSetups[c.setup];
        EXPECT_EQ(panel->placeText->text(), c.text);
        EXPECT_EQ(panel->placeText->color(), setup.TextColor) << c.place;
        EXPECT_EQ(panel->cupImg->color(), setup.CupColor) << c.place;
        EXPECT_EQ(panel->cupImg->sprite(), setup.CupSprite) << c.place;
    }
}

TEST_F(PlayerCupPanelTest, AListWithoutAFallbackLeavesThePanelAsItWasWithAnError) {
    // Gives the panel a known text first, so that leaving it unchanged can be seen.
    panel->SetPlace(1);
    // Index 1 is the fallback. Places 1 and 3 remain, and neither matches 5.
    panel->CupSetups.erase(panel->CupSetups.begin() + 1);
    panel->SetPlace(5);
    EXPECT_EQ(panel->placeText->text(), "1 st");
    // An ASSERT, because the next line reads the first error and needs it to exist.
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("place 5"), std::string::npos);
}

} // namespace
} // namespace WidgetsTest
