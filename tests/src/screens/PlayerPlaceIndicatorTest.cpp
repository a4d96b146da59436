/*
 * Checks the text that shows a car's place in the race: the suffix picked for a number, and how
 * the label follows place events. The fixture builds a label and an indicator on one inactive
 * object. Each test then enables the object, sends places through the shared event manager and
 * reads the label back.
 */
#include "src/screens/PlayerPlaceIndicator.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "tests/src/screens/HudFixture.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace HudTests {
namespace {

using Tarvo::Velorun::UI::PlayerPlaceIndicator;

TEST(PlayerPlacePrefix, OnlyOneTwoAndThreeHaveTheirOwnSuffix) {
    const struct {
        int place;
        const char* prefix;
    } cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {13, "th"}, {21, "th"}, {0, "th"}, {-1, "th"}};
    // Suffixes go by the whole number, not its last digit: 21 gives "th", and so do 0 and -1.
    for (const auto& c : cases) EXPECT_EQ(PlayerPlaceIndicator::GetPlacePrefix(c.place), c.prefix) << c.place;
}

class PlayerPlaceIndicatorTest : public HudFixture {
protected:
    // Made inactive, so each test decides what is there when it is enabled.
    void SetUp() override {
        HudFixture::SetUp();
        object = Engine::GameObject::Create("Place");
        object->SetActive(false);
        text = object->AddComponent<Engine::Text>();
        indicator = object->AddComponent<PlayerPlaceIndicator>();
        indicator->placeText = text;
    }
    static void PlaceChanged(int place) { Tarvo::The::EventManager().PlayerCarPlaceInRaceChanged.Invoke(place); }

    Engine::GameObject* object = nullptr;
    Engine::Text* text = nullptr;
    PlayerPlaceIndicator* indicator = nullptr;
};

TEST_F(PlayerPlaceIndicatorTest, ShowsTheRunningRacesPlaceWhenEnabledThenFollowsThePlaceEvents) {
    FakeRaceInProgress race;
    race.playerPlace = 3;
    object->SetActive(true);
    EXPECT_EQ(text->text(), "3 rd");
    PlaceChanged(1);
    EXPECT_EQ(text->text(), "1 st");

    // Going inactive ends the listening, so place 5 leaves "1 st" standing until the next enable
    // reads the race again.
    object->SetActive(false);
    PlaceChanged(5);
    EXPECT_EQ(text->text(), "1 st") << "no longer listening";
    race.playerPlace = 2;
    object->SetActive(true);
    EXPECT_EQ(text->text(), "2 nd");
}

TEST_F(PlayerPlaceIndicatorTest, WithoutARaceItWaitsForTheFirstPlace) {
    text->SetText("");
    object->SetActive(true);
    EXPECT_EQ(text->text(), "");
    PlaceChanged(12);
    EXPECT_EQ(text->text(), "12 th");
}

// The place is formatted again only when it changes, so a steady place costs nothing per frame.
TEST_F(PlayerPlaceIndicatorTest, TheSamePlaceIsNotFormattedAgain) {
    object->SetActive(true);
    PlaceChanged(4);
    // A marker text: formatting place 4 again would replace it with "4 th".
    text->SetText("untouched");
    PlaceChanged(4);
    EXPECT_EQ(text->text(), "untouched");
    PlaceChanged(2);
    EXPECT_EQ(text->text(), "2 nd");
}

TEST_F(PlayerPlaceIndicatorTest, AFormatChangedWhileOffIsUsedOnTheNextEnable) {
    FakeRaceInProgress race;
    race.playerPlace = 1;
    object->SetActive(true);
    object->SetActive(false);
    // The place is 1 at both enables, so "1st" also shows that enabling formats even an unchanged
    // place.
    indicator->format = "{0}{1}";
    object->SetActive(true);
    EXPECT_EQ(text->text(), "1st");
}

} // namespace
} // namespace HudTests
