/*
 * Checks how the modifiers that apply at one point of a track are picked from a list and put in
 * order. The fixture creates each modifier on its own game object, gives it a range and appends it
 * to the list that Select passes on. A modifier is picked when its range contains the asked
 * fraction, and higher priorities come first.
 */
#include "src/track/RaceTrackAreaModifiersApplyingUtility.h"

#include "src/track/RaceTrackBlockRespawnAreaModifier.h"
#include "src/track/RaceTrackRespawnAreaLateralOffsetModifier.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvo::Velorun;

class RaceTrackAreaModifiersApplyingUtilityTest : public TestSupport::GameFixture {
protected:
    template <class T>
    T* Add(float start, float end) {
        T* modifier = Engine::GameObject::Create("Area")->AddComponent<T>();
        modifier->areaNormalizedRange = Tarvo::FloatRange(start, end);
        // The list keeps the order of the Add calls, which the tie test below depends on.
        modifiers.push_back(modifier);
        return modifier;
    }
    std::vector<RaceTrackAreaModifierBase*> Select(double percent) {
        return RaceTrackAreaModifiersApplyingUtility::GetRaceTrackAreaModifiers(modifiers, percent,
                                                                                ERaceTrackAreaModifierType::Respawn);
    }
    std::vector<RaceTrackAreaModifierBase*> modifiers;
};

TEST_F(RaceTrackAreaModifiersApplyingUtilityTest, DeclaredTypesPrioritiesAndStacking) {
    auto* block = Add<RaceTrackBlockRespawnAreaModifier>(0.1f, 0.2f);
    auto* offset = Add<RaceTrackRespawnAreaLateralOffsetModifier>(0.1f, 0.2f);
    EXPECT_EQ(block->Priority(), 100);
    EXPECT_EQ(block->StackingType(), ERaceTrackAreaModifierStackingType::DoesNotStack);
    EXPECT_EQ(offset->Priority(), 0);
    EXPECT_EQ(offset->StackingType(), ERaceTrackAreaModifierStackingType::Stack);
    EXPECT_EQ(offset->Type(), ERaceTrackAreaModifierType::Respawn);
    EXPECT_FLOAT_EQ(block->AreaStartPercent(), 0.1f);
    EXPECT_FLOAT_EQ(block->AreaEndPercent(), 0.2f);
}

TEST_F(RaceTrackAreaModifiersApplyingUtilityTest, BoundariesAreInside) {
    Add<RaceTrackBlockRespawnAreaModifier>(0.25f, 0.5f);
    struct Case {
        double percent;
        size_t count;
    };
    // Both ends count as inside. The ends 0.25 and 0.5 are exact in binary, so comparing a float
    // range with a double fraction brings in no rounding here.
    for (const Case& c : {Case{0.25, 1}, Case{0.5, 1}, Case{0.3, 1}, Case{0.2499, 0}, Case{0.5001, 0}})
        EXPECT_EQ(Select(c.percent).size(), c.count) << c.percent;
}

TEST_F(RaceTrackAreaModifiersApplyingUtilityTest, HigherPriorityFirstTiesInArrayOrder) {
    auto* offsetA = Add<RaceTrackRespawnAreaLateralOffsetModifier>(0.0f, 1.0f);
    auto* block = Add<RaceTrackBlockRespawnAreaModifier>(0.0f, 1.0f);
    auto* offsetB = Add<RaceTrackRespawnAreaLateralOffsetModifier>(0.0f, 1.0f);
    // This range starts at 0.8, so the query at 0.5 must drop it and return three of the four.
    Add<RaceTrackRespawnAreaLateralOffsetModifier>(0.8f, 1.0f);
    const auto selected = Select(0.5);
    ASSERT_EQ(selected.size(), 3u);
    // Priority 100 beats 0, so the block leads although it was added second; the two equal offsets
    // must keep their order, which an unstable sort would not guarantee.
    EXPECT_EQ(selected[0], block);
    EXPECT_EQ(selected[1], offsetA);
    EXPECT_EQ(selected[2], offsetB);
}

} // namespace
