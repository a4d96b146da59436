/*
 * Checks a row of stick cells by turning it into a short string, one letter per spawned cell, so a
 * whole row is compared at once. Tests drive the bar through SetValue, HighlightValue, LockAll and
 * ClearAll, then compare the letters, the cell pointers or the captured error lines. Cells are
 * kept and hidden when the row gets shorter, and go away only through ClearAll or when something
 * else destroys them.
 */
#include "engine/core/World.h"
#include "src/widgets/ProgressStickBar.h"
#include "tests/src/widgets/StickBarCells.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::UI::ProgressStickBar;
using Tarvo::Velorun::UI::ProgressStickItem;
using State = ProgressStickItem::State;

class ProgressStickBarTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        bar = MakeStickBar(nullptr);
    }
    // One letter per cell that exists: '.' hidden, 'e' empty, 'F' filled, 'H' highlighted, 'L' locked.
    std::string Row() const {
        // Each reference is followed without a check, so Row() may be called only while all
        // spawned cells are alive.
        std::string row;
        for (const auto& item : bar->SpawnedItems()) {
            // Hidden is asked first, because a hidden cell still has a state that would otherwise
            // be printed as if it showed.
            if (!item->gameObject()->activeSelf()) {
                row += '.';
                continue;
            }
            switch (item->CurrentState()) {
            case State::Empty: row += 'e'; break;
            case State::Fill: row += 'F'; break;
            case State::Highlight: row += 'H'; break;
            case State::Lock: row += 'L'; break;
            }
        }
        return row;
    }
    // Plain pointers, used to tell whether a cell is still the same object; they own nothing and
    // go stale once a cell is destroyed.
    std::vector<ProgressStickItem*> Cells() const {
        std::vector<ProgressStickItem*> cells;
        for (const auto& item : bar->SpawnedItems()) cells.push_back(item.Get());
        return cells;
    }

    ProgressStickBar* bar = nullptr;
};

TEST_F(ProgressStickBarTest, ShowsCurrentOfMaxAndKeepsItsCellsWhenTheRowShrinksOrGrows) {
    struct Step {
        int current, max;
        const char* row;
    };
    // Applied in order on one bar.
    const Step steps[] = {
        {2, 5, "FFeee"},
        {4, 5, "FFFFe"},
        {0, 5, "eeeee"},
        {3, 3, "FFF.."},   // a shorter row hides the rest
        {9, 3, "FFF.."},   // more than max fills the row, no more
        {1, 7, "Feeeeee"}, // a longer one makes only the cells it lacks
        {-2, 2, "ee....."},
        {0, 0, "......."},
    };
    // Empty at the first step, so the comparison of kept cells begins with the second.
    std::vector<ProgressStickItem*> before;
    for (const Step& step : steps) {
        bar->SetValue(step.current, step.max);
        EXPECT_EQ(Row(), step.row) << step.current << " of " << step.max;
        const std::vector<ProgressStickItem*> now = Cells();
        // Indexing by the old count works because the list does not get shorter: after 1 of 7 it
        // stays at seven cells, even for 0 of 0.
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(now[i], before[i]) << "cell " << i << " kept";
        before = now;
    }
    // Hidden cells are checked here as well, since the last step leaves all seven hidden.
    for (ProgressStickItem* cell : before) EXPECT_EQ(cell->transform()->parent(), bar->itemParent.Get());
}

TEST_F(ProgressStickBarTest, EachStateShowsExactlyItsOwnObjects) {
    bar->SetValue(1, 3);
    bar->HighlightValue(2);
    EXPECT_EQ(Row(), "FHe");
    // Joins the names of the active children in child order, each followed by a space, which is
    // why the expected strings end in one.
    auto visible = [](const ProgressStickItem* cell) {
        std::string names;
        for (int i = 0; i < cell->transform()->childCount(); ++i) {
            const Engine::GameObject* child = cell->transform()->GetChild(i)->gameObject();
            if (child->activeSelf()) names += child->name() + " ";
        }
        return names;
    };
    const std::vector<ProgressStickItem*> cells = Cells();
    EXPECT_EQ(visible(cells[0]), "Fill ");
    EXPECT_EQ(visible(cells[1]), "Highlight ");
    EXPECT_EQ(visible(cells[2]), "Empty ");
    bar->LockAll();
    EXPECT_EQ(Row(), "LLL");
    // Locking must show both lock objects and also take away the highlight this cell had before.
    EXPECT_EQ(visible(cells[1]), "Lock LockIcon ");
}

TEST_F(ProgressStickBarTest, HighlightCountsFromOneAndRefusesCellsThatAreNotThere) {
    bar->SetValue(0, 4);
    // With four cells the valid numbers are 1 to 4, so 0 and 5 are the nearest ones outside.
    for (int outside : {0, 5, -1}) {
        // Cleared for each number, so that every refused call accounts for exactly one error of
        // its own.
        log->errors.clear();
        bar->HighlightValue(outside);
        EXPECT_EQ(Row(), "eeee") << outside;
        EXPECT_EQ(log->errors.size(), 1u) << outside;
    }
    bar->HighlightValue(4);
    EXPECT_EQ(Row(), "eeeH");
}

TEST_F(ProgressStickBarTest, ClearAllDestroysTheCellsAtOnceAndTheNextValueBuildsThemAgain) {
    bar->SetValue(2, 3);
    // A copy of the references, because ClearAll empties the bar's own list; a reference turns
    // false once its cell is destroyed.
    const std::vector<Engine::Ref<ProgressStickItem>> old = bar->SpawnedItems();
    bar->ClearAll();
    EXPECT_TRUE(bar->SpawnedItems().empty());
    for (const auto& cell : old) EXPECT_FALSE(cell);
    bar->SetValue(1, 2);
    EXPECT_EQ(Row(), "Fe");
}

TEST_F(ProgressStickBarTest, ACellDestroyedElsewhereOrAMissingTemplateLeavesTheRowShortWithAnError) {
    bar->SetValue(1, 3);
    // The middle cell goes without the bar being told. SetValue and LockAll must then get past the
    // dead reference without logging an error.
    Engine::World::DestroyImmediate(Cells()[1]->gameObject());
    bar->SetValue(3, 3);
    bar->LockAll();
    EXPECT_TRUE(log->errors.empty());

    ProgressStickBar* bare = Engine::GameObject::Create("Bare")->AddComponent<ProgressStickBar>();
    // Four cells are wanted and none can be made, yet only one error is expected. The size is
    // asserted before errors[0] is read.
    bare->SetValue(2, 4);
    EXPECT_TRUE(bare->SpawnedItems().empty());
    ASSERT_EQ(log->errors.size(), 1u) << "once per value, not once per cell";
    EXPECT_NE(log->errors[0].find("no cell template"), std::string::npos);
}

} // namespace
} // namespace WidgetsTest
