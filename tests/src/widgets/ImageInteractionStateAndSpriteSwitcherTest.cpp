/*
 * Wakes the switcher on a touchable image and on an untouchable one, and checks that its first
 * state and sprite follow the image's raycast flag. It then flips the state and expects flag and
 * sprite to change together.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/widgets/ImageInteractionStateAndSpriteSwitcher.h"
#include "tests/support/GameFixture.h"

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::UI::ImageInteractionStateAndSpriteSwitcher;

using ImageSpriteSwitcherTest = TestSupport::GameFixture;

TEST_F(ImageSpriteSwitcherTest, StartsFromTheTouchFlagAndSwapsSpriteAndFlagTogether) {
    const auto on = Engine::Sprite::Load("UI/Sprites/ButtonPrimary");
    const auto off = Engine::Sprite::Load("UI/Sprites/ButtonNeutral");
    ASSERT_TRUE(on && off);
    for (bool touchable : {true, false}) {
        Engine::GameObject* object = Engine::GameObject::Create("Tab");
        // Kept inactive until the flag and both sprites are set, because the switcher chooses its
        // first state from them when it wakes.
        object->SetActive(false);
        auto* image = object->AddComponent<Engine::Image>();
        image->SetRaycastTarget(touchable);
        auto* switcher = object->AddComponent<ImageInteractionStateAndSpriteSwitcher>();
        switcher->activeStateImageParameters.sprite = on;
        switcher->inactiveStateImageParameters.sprite = off;
        object->SetActive(true);
        EXPECT_EQ(switcher->IsActive(), touchable);
        EXPECT_EQ(image->sprite(), touchable ? on : off);

        switcher->SetState(!touchable);
        EXPECT_EQ(image->raycastTarget(), !touchable);
        EXPECT_EQ(image->sprite(), touchable ? off : on);
    }
}

} // namespace
} // namespace WidgetsTest
