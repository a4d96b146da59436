/*
 * Checks that a button with two faces shows the one matching its interactable flag, and that a tap
 * raises Clicked only while it is interactable. Each test step changes the flag, runs a frame so
 * the look can catch up, and then taps.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/UnlockButton.h"
#include "tests/src/widgets/WidgetsFixture.h"

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::UI::UnlockButton;

class UnlockButtonTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        // The button is 200 x 200, so a face of the same size at {100, 100} from its lower left
        // corner covers it exactly, and a tap at the centre lands on a face.
        Engine::RectTransform* rect = Square("Buy", centre);
        button = rect->gameObject()->AddComponent<UnlockButton>();
        // The faces lie over the button and take the taps for it, as in the shop's cells.
        for (auto* face : {&button->activeState, &button->inactiveState}) {
            *face = Square(face == &button->activeState ? "Active" : "Inactive", {100, 100});
            (*face)->SetParent(rect, false);
        }
        button->Clicked.Subscribe([this] { ++clicks; });
    }
    bool ShowsActive() const { return button->activeState->gameObject()->activeSelf(); }
    bool ShowsInactive() const { return button->inactiveState->gameObject()->activeSelf(); }

    const Engine::Vector2 centre{540, 400};
    UnlockButton* button = nullptr;
    int clicks = 0;
};

TEST_F(UnlockButtonTest, ItsLookFollowsInteractableWithinAFrameAndOnlyTheActiveOneClicks) {
    // The look is brought up to date by a frame and not promised right after the setter, so one
    // runs before every check.
    RunFrames(1);
    EXPECT_TRUE(ShowsActive());
    EXPECT_FALSE(ShowsInactive());

    button->SetInteractable(false);
    RunFrames(1);
    EXPECT_FALSE(ShowsActive());
    EXPECT_TRUE(ShowsInactive());
    Tap(centre);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    RunFrames(1);
    EXPECT_TRUE(ShowsActive());
    EXPECT_FALSE(ShowsInactive());
    Tap(centre);
    // Counts over the whole test, so it also confirms that the earlier tap on the inactive face
    // added nothing.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace WidgetsTest
