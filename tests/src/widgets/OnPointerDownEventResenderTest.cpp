/*
 * Presses, holds and releases on one area and counts the events: one comes with the press itself,
 * and none from holding, releasing or tapping elsewhere.
 */
#include "src/widgets/OnPointerDownEventResender.h"
#include "tests/src/widgets/WidgetsFixture.h"

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::UI::OnPointerDownEventResender;

TEST_F(WidgetsFixture, PointerDownResenderReportsTheTouchBeforeItIsReleasedAndOnlyOnItsArea) {
    const Engine::Vector2 centre{540, 960};
    auto* area = Square("StartArea", centre)->gameObject()->AddComponent<OnPointerDownEventResender>();
    int downs = 0;
    area->PointerDownEventTriggered.Subscribe([&] { ++downs; });

    Press(centre);
    EXPECT_EQ(downs, 1) << "on the press";
    // Held for several frames so that an event repeated on each frame would show up in the count.
    RunFrames(5);
    Release();
    EXPECT_EQ(downs, 1) << "holding and releasing add nothing";

    Tap({100, 100});
    EXPECT_EQ(downs, 1) << "a touch elsewhere";
}

} // namespace
} // namespace WidgetsTest
