/*
 * Prepares a temporary game root for garage tests: shipped files are linked or copied from the
 * previous root, the tire bank is rewritten, and cached data is dropped before the profile and
 * content are set up. A test then works in a fixed order: change the profile and write parameters,
 * call Build to create the windows and the controller, and call Open to bring the garage up. The
 * remaining helpers read pages, grids and scroll positions through the garage pointer, which is
 * null until Build has run.
 */
#pragma once

#include "content/cars/CarBodies.h"
#include "content/cars/CarPrefabs.h"
#include "content/render_scenes/RenderScenes.h"
#include "content/ui/GarageScreenUILayout.h"
#include "content/ui/StartScreenUILayout.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/SingletonRegistry.h"
#include "src/level/GameLayers.h"
#include "src/screens/GarageGridList.h"
#include "src/screens/GarageItem.h"
#include "src/screens/GaragePage.h"
#include "src/screens/GarageScreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/src/screens/ScreensFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Tarvo::Velorun::Testing {

// The garage and the start screen over the shipped catalogue, on a 1080 x 1920 screen, with twelve tires
// (the shipped six twice over, ids 1 to 12) so the tire grid is longer than its view. The test sets the
// profile and the parameters, then opens the garage.
class GarageFixture : public ScreensFixture {
protected:
    // The margin of 0.05 s carries a wait past the last frame of the animation, so checks do not
    // land on its boundary.
    static constexpr float PastShowing = UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f;
    static constexpr float PastHiding = UI::UIWindowDefaultAnimation::HidingDuration + 0.05f;

    void SetUp() override {
        ScreensFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        // These folders are linked rather than copied, so they are the shipped files themselves
        // and a test must not write into them.
        for (const char* folder : {"Materials", "VFX"})
            std::filesystem::create_directory_symlink(previousRoot / folder, root / folder);
        // The rewards and progression parameters are left out so the fixture's own version stays
        // in place. The others overwrite whatever the base fixture put there.
        for (const auto& entry : std::filesystem::directory_iterator(previousRoot / "Parameters"))
            if (entry.path().stem() != "RewardsAndProgressionParameters")
                std::filesystem::copy_file(entry.path(), root / "Parameters" / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        for (const char* bank : {"CarsBank", "CarSkinsBank", "CarNeonsBank"})
            std::filesystem::copy_file(previousRoot / "Data" / (std::string(bank) + ".json"), root / "Data" / (std::string(bank) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
        json tires = json::parse(std::ifstream(previousRoot / "Data" / "CarTiresBank.json"))["carTires"];
        // The count is taken before the loop because the loop appends to the same array; testing
        // against the growing size would never end.
        const size_t shipped = tires.size();
        for (size_t i = 0; i < shipped; ++i) {
            // Copied by value, since push_back may reallocate the array and leave a reference into
            // it dangling.
            json copy = tires[i];
            // With six shipped tires, index 0 becomes id 7 and index 5 becomes id 12, so tire 8
            // looks like tire 2 and tire 9 like tire 3.
            copy["m_ID"] = static_cast<int>(shipped + i + 1);
            tires.push_back(copy);
        }
        WriteBank("Data/CarTiresBank", "carTires", tires);
        // What was read from the fixture's own catalogue goes.
        SingletonRegistry::ResetAllForTests();
        // Both caches are emptied after the files are written and before the profile is created,
        // so everything from here on reads the new catalogue.
        Engine::Resources::UnloadAll();
        PlayerProfile::CreateNew();
        GameLayers::Register();
        Content::CarPrefabs::RegisterAll();
        Content::CarBodies::RegisterAll();
        Content::RenderScenes::RegisterAll();
    }

    void TearDown() override {
        ScreensFixture::TearDown();
        // Layer names and the collision matrix are process-wide and were set up by
        // GameLayers::Register, so they are put back for later tests.
        Engine::LayerMask::ResetNames();
        Engine::Physics::ResetLayerCollisions();
    }

    // Builds the windows once the test has written its parameters.
    void Build() {
        Content::BuildStartScreenUI(windowsLayer);
        Content::BuildGarageScreenUI(windowsLayer);
        // The controller comes after both windows are built, and the garage is then looked up
        // through it.
        MakeController();
        garage = controller->GetWindow<UI::GarageScreenUI>();
        ASSERT_NE(garage, nullptr);
    }
    void Open() {
        // Waits only for the showing animation. The scroll to a new item may still be running on
        // return, so tests that need it finished wait AutoScrollDuration as well.
        controller->ChangeScreenUITo<UI::GarageScreenUI>(nullptr, false);
        RunSeconds(PastShowing);
        ASSERT_TRUE(garage->IsShowed());
        ASSERT_TRUE(garage->Initialized());
    }

    UI::GaragePage& PageAt(int index) const { return *garage->pages.at(static_cast<size_t>(index)); }
    UI::GarageGridList& Grid(int index) const { return *PageAt(index).gridList; }
    // The ids the page's grid shows, in grid order.
    std::vector<int> GridIds(int index) const {
        std::vector<int> ids;
        // Empty slots are skipped, so the result can be shorter than SpawnedItems.
        for (const auto& item : Grid(index).SpawnedItems)
            if (item) ids.push_back(item->ItemID());
        return ids;
    }
    // Zero at the top of the list; it grows as the grid is scrolled down.
    float ContentY(int index) const { return Grid(index).scroll->content()->anchoredPosition().y; }

    UI::GarageScreenUI* garage = nullptr;
};

} // namespace Tarvo::Velorun::Testing
