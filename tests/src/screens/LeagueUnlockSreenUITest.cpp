/*
 * Shows the league unlock window once for each of two leagues and checks its name, its icon and
 * the callback on closing. The icon bank is written first with one usable icon path and one that
 * leads nowhere, then the window and its controller are built over it. The same window instance is
 * reused for both leagues, so each pass must replace what the previous one displayed.
 */
#include "content/ui/LeagueUnlockSreenUILayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/LeagueUnlockSreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "src/widgets/LeagueIconSprite.h"
#include "tests/src/screens/ScreensFixture.h"

#include <memory>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::LeagueUnlockSreenUI;

TEST_F(ScreensFixture, LeagueUnlockSreenUIShowsTheLeagueAndClosesThroughOnFinish) {
    // An icon file that is there is shown; one that is not falls back to the flag.
    Write("Data/LeagueIconsBank", {{"Leagues",
                                    {{{"League", 1}, {"IconBig", "UI/Sprites/IconCup"}, {"IconSmall", "UI/Sprites/IconCup"}},
                                     {{"League", 2}, {"IconBig", "Sprites/Leagues/Nowhere"}, {"IconSmall", ""}}}}});
    Content::BuildLeagueUnlockSreenUI(windowsLayer);
    MakeController();
    auto* window = controller->GetWindow<LeagueUnlockSreenUI>();
    ASSERT_NE(window, nullptr);
    // Loaded once for comparison with the window's sprite by identity. This works because loading
    // the same path again yields the same sprite object.
    const auto fallback = UI::LeagueIconSprite::Load(UI::LeagueIconSprite::Fallback);
    struct Case {
        League league;
        const char* name;
        bool fallsBack;
    };
    int finishes = 0;
    for (const Case c : {Case{League::Vibes, "Vibes", false}, Case{League::Waterslides, "Waterslides", true}}) {
        auto parameters = std::make_shared<LeagueUnlockSreenUI::Parameters>();
        parameters->league = c.league;
        // The counter is captured by reference and is declared outside the loop, so it outlives
        // the parameters of both passes.
        parameters->onFinish = [&] { ++finishes; };
        window->Show(parameters);
        EXPECT_EQ(window->leagueNameTxt->text(), c.name);
        ASSERT_NE(window->leagueIconImg->sprite(), nullptr);
        EXPECT_EQ(window->leagueIconImg->sprite() == fallback, c.fallsBack) << c.name;
        // The name and icon are checked right after Show, but the tap waits until the showing
        // animation is over.
        RunSeconds(UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f);
        TapOn(window, "CloseButton");
    }
    // One call for each closed window: a missed callback would leave 1 or 0, and a repeated one
    // would give more than 2.
    EXPECT_EQ(finishes, 2);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
