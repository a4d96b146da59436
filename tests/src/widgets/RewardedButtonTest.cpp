/*
 * Checks a button that offers an advertisement for a reward, once with no provider put in and once
 * with a fake one whose advertisement ends when the test says so. Init hands over the callback,
 * Tap opens the advertisement, Finish ends it, and the callback's answer lands in outcome.
 */
#include "engine/ui/CanvasGroup.h"
#include "src/widgets/RewardedButton.h"
#include "tests/src/widgets/WidgetsFixture.h"
#include "tests/support/FakeAdProvider.h"

#include <optional>

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::EAdPlacementType;
using Tarvo::Velorun::UI::RewardedButton;

class RewardedButtonTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        button = Square("Rewarded", centre)->gameObject()->AddComponent<RewardedButton>();
        // Far enough from the button's square that it does not cover the spot being tapped.
        readyMark = Square("Ready", {900, 900})->gameObject();
        button->loadingInactiveObjs = {readyMark};
    }
    // Left to each test, because a fake provider has to be in place before the button is
    // initialised.
    void Init() {
        button->Init(EAdPlacementType::CarUpgradeScreen, [this](bool rewarded) { outcome = rewarded; });
    }
    // Nothing in the fixture adds a CanvasGroup, so it is null unless the button brings its own.
    const Engine::CanvasGroup* Group() const { return button->gameObject()->GetComponent<Engine::CanvasGroup>(); }

    const Engine::Vector2 centre{540, 400};
    RewardedButton* button = nullptr;
    Engine::GameObject* readyMark = nullptr;
    // Empty means nothing was reported, which differs from a reported false.
    std::optional<bool> outcome;
};

TEST_F(RewardedButtonTest, WithoutAReadyAdvertisementTheButtonIsHiddenAndATapDoesNothing) {
    Init();
    ASSERT_NE(Group(), nullptr);
    EXPECT_FALSE(button->IsOffered());
    EXPECT_EQ(Group()->alpha(), 0.0f);
    EXPECT_FALSE(Group()->interactable());
    EXPECT_FALSE(readyMark->activeSelf());

    // Tapped anyway (the group still lets the engine route it here): nothing is ever reported.
    button->OnClick();
    RunFrames(3);
    EXPECT_FALSE(outcome.has_value());
}

TEST_F(RewardedButtonTest, OnlyAnAdvertisementWatchedToTheEndEarnsItsReward) {
    Tarvo::Velorun::Testing::ScopedFakeAds fake;
    Init();
    EXPECT_TRUE(button->IsOffered());
    EXPECT_EQ(Group()->alpha(), 1.0f);
    EXPECT_TRUE(readyMark->activeSelf());

    Tap(centre);
    ASSERT_EQ(fake.ads->opened, std::vector<std::string>{"dj_mfzs"});
    EXPECT_FALSE(outcome.has_value()) << "nothing is earned while the advertisement plays";
    ASSERT_TRUE(fake.ads->Finish(false));
    // An empty optional does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(outcome, false);

    // Closing the first advertisement early must leave the button able to open another.
    Tap(centre);
    ASSERT_TRUE(fake.ads->Finish(true));
    EXPECT_EQ(outcome, true);
}

} // namespace
} // namespace WidgetsTest
