/*
 * Checks the billboards that float over cars: the shared canvas that holds them, the spawners that
 * copy them from templates, and the rules for showing them. A spawner added to an active car makes
 * its copies at once, ties them to the car and the main camera, and drops them when the car is
 * disabled. Each frame a billboard then decides whether it is visible and where it stands. Tests
 * therefore change the car, camera or race first, run a frame and then look. The last test checks
 * that the real car prefabs carry the right spawner and template.
 */
#include "content/cars/CarModels.h"
#include "content/ui/CarHUDLayouts.h"
#include "src/core/GlobalGameParameters.h"
#include "src/progression/BossBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/race/BotCarsLoader.h"
#include "src/screens/CarBossHUD.h"
#include "src/screens/CarHUDCanvas.h"
#include "src/screens/CarHUDSpawner.h"
#include "src/screens/CarPlaceHUD.h"
#include "src/screens/PlayerCarHUDSpawner.h"
#include "tests/src/cars/StubCarActor.h"
#include "tests/src/screens/HudFixture.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace HudTests {
namespace {

using Tarvo::Velorun::CarActor;
using Tarvo::Velorun::Content::CarHUDLayouts;
using Tarvo::Velorun::UI::CarBossHUD;
using Tarvo::Velorun::UI::CarHUDBase;
using Tarvo::Velorun::UI::CarHUDCanvas;
using Tarvo::Velorun::UI::CarHUDSpawner;
using Tarvo::Velorun::UI::CarPlaceHUD;
using Tarvo::Velorun::UI::PlayerCarHUDSpawner;
using Templates = std::vector<Engine::Ref<CarHUDBase>>;

// A car at the origin and a main camera 10 m behind it looking along the road.
class CarHUDTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        // No test hands the camera to a spawner; the billboards find it themselves and are
        // expected to end up with this one.
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.0f, 2.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        car = Engine::GameObject::Create("Bot")->AddComponent<CarTests::StubCarActor>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // canvas without checking it again.
        ASSERT_NE(CarHUDCanvas::Instance(), nullptr);
    }

    static CarHUDBase* Template(const char* path) { return CarHUDCanvas::Instance()->Template(path); }
    // Adds a spawner of the chosen type to the given car, or to the fixture's car when none is
    // given. The car is active, so the billboards already exist when this returns. That is why
    // settings which affect spawning must be changed before the call.
    template <class Spawner = CarHUDSpawner>
    Spawner* Spawn(Templates templates, CarActor* onCar = nullptr) {
        return (onCar ? onCar : car)->gameObject()->template AddComponent<Spawner>(std::move(templates));
    }
    // Expects exactly one billboard and returns it as T. The count check is not fatal, so callers
    // must test for null, which comes back when the list is empty or the billboard is of another
    // type.
    template <class T>
    static T* Only(const CarHUDSpawner* spawner) {
        EXPECT_EQ(spawner->SpawnedCarHuds().size(), 1u);
        return spawner->SpawnedCarHuds().empty() ? nullptr : dynamic_cast<T*>(spawner->SpawnedCarHuds()[0].Get());
    }
    // Visibility is read from the view holder, since a hidden billboard's own object stays active
    // and can show itself again later.
    static bool Shown(const CarHUDBase* billboard) { return billboard->ViewHolder->activeSelf(); }

    Engine::Camera* camera = nullptr;
    CarTests::StubCarActor* car = nullptr;
};

TEST_F(CarHUDTest, TheHudCanvasIsOneKeptCanvasDrawnUnderTheWindows) {
    CarHUDCanvas* canvas = CarHUDCanvas::Instance();
    EXPECT_EQ(CarHUDCanvas::Instance(), canvas);
    auto* uiCanvas = canvas->GetComponent<Engine::Canvas>();
    ASSERT_NE(uiCanvas, nullptr);
    // A negative order draws the billboards below canvases that use order zero or higher.
    EXPECT_LT(uiCanvas->sortingOrder(), 0);
    // Templates are built once and never take part in a frame.
    CarHUDBase* place = Template(CarHUDLayouts::CarPlaceHUDPath);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(Template(CarHUDLayouts::CarPlaceHUDPath), place);
    EXPECT_FALSE(place->gameObject()->activeInHierarchy());
    EXPECT_NE(dynamic_cast<CarBossHUD*>(Template(CarHUDLayouts::CarBossHUDPath)), nullptr);
    // An unknown path gives null and an error that names the path, rather than an empty billboard.
    EXPECT_EQ(Template("UI/NoSuchBillboard"), nullptr);
    EXPECT_TRUE(log->Contains("UI/NoSuchBillboard"));
}

TEST_F(CarHUDTest, ASpawnerCopiesItsTemplatesOntoTheHudCanvasWhileItsCarIsEnabled) {
    auto* spawner = Spawn({Template(CarHUDLayouts::CarPlaceHUDPath), Template(CarHUDLayouts::CarBossHUDPath)});
    ASSERT_EQ(spawner->SpawnedCarHuds().size(), 2u);
    EXPECT_EQ(spawner->targetCar.Get(), car);
    for (const auto& billboard : spawner->SpawnedCarHuds()) {
        EXPECT_EQ(billboard->TargetCar(), car);
        EXPECT_EQ(billboard->lookCam.Get(), camera);
        // On the canvas, not under the car.
        EXPECT_EQ(billboard->transform()->parent(), CarHUDCanvas::Instance()->BillboardsLayer());
        EXPECT_TRUE(billboard->gameObject()->activeInHierarchy());
    }
    // A copy of the list, because the spawner empties its own when the car is disabled. The Refs
    // in the copy still reach the old billboards and turn false once those are destroyed.
    const Templates first = spawner->SpawnedCarHuds();

    car->gameObject()->SetActive(false);
    EXPECT_TRUE(spawner->SpawnedCarHuds().empty());
    // The billboards are released from car and camera immediately but live until the end of the
    // frame, so they can only be examined before the next RunFrames.
    EXPECT_EQ(first[0]->TargetCar(), nullptr);
    EXPECT_EQ(first[0]->lookCam.Get(), nullptr);
    RunFrames(1);
    // The expression is false only when both Refs are empty, so one surviving billboard is enough
    // to fail.
    EXPECT_FALSE(first[0] || first[1]) << "destroyed with the car's disabling";

    // The templates outlive the disabling, so enabling the car builds a fresh pair.
    car->gameObject()->SetActive(true);
    EXPECT_EQ(spawner->SpawnedCarHuds().size(), 2u);
}

// The billboard stands on the screen point of the car's offset, and only while that point is in front of
// the camera.
TEST_F(CarHUDTest, ABillboardFollowsItsCarsScreenPointAndHidesBehindTheCamera) {
    FakeRaceInProgress race;
    // A place billboard also needs a running race with an entry for its car. Supplying both leaves
    // the camera as the only thing that decides visibility here.
    race.places[car->InstanceID()] = 2;
    auto* billboard = Only<CarPlaceHUD>(Spawn({Template(CarHUDLayouts::CarPlaceHUDPath)}));
    ASSERT_NE(billboard, nullptr);
    const struct {
        Engine::Vector3 carAt;
        bool shown;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},
        {{3.0f, 0.0f, 20.0f}, true},
        {{0.0f, 0.0f, -15.0f}, false},  // behind the camera
    };
    // The camera stands at z = -10 and looks towards positive z. Cars at 0 and 20 are in front of
    // it, while the one at -15 is 5 units behind and must be hidden.
    for (const auto& c : cases) {
        car->transform()->SetPosition(c.carAt);
        RunFrames(1);
        EXPECT_EQ(Shown(billboard), c.shown) << c.carAt.z;
        // The position of a hidden billboard is not checked, as a point behind the camera has no
        // useful place on the screen.
        if (!c.shown) continue;
        // The expected point is worked out again from the car's position plus the billboard's
        // offset. The billboard's own position is in screen pixels, so the two compare directly,
        // within half a pixel.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(c.carAt + billboard->Offset);
        const Engine::Vector3 at = billboard->transform()->position();
        EXPECT_NEAR(at.x, screen.x, 0.5f) << c.carAt.z;
        EXPECT_NEAR(at.y, screen.y, 0.5f) << c.carAt.z;
    }
}

TEST_F(CarHUDTest, WithoutACameraNoBillboardShows) {
    FakeRaceInProgress race;
    race.places[car->InstanceID()] = 1;
    // Removed before the spawn and at once, so the billboard never has a camera to find. The race
    // entry above rules out a missing place as the reason for hiding.
    Engine::World::DestroyImmediate(camera->gameObject());
    auto* billboard = Only<CarPlaceHUD>(Spawn({Template(CarHUDLayouts::CarPlaceHUDPath)}));
    ASSERT_NE(billboard, nullptr);
    RunFrames(2);
    EXPECT_FALSE(Shown(billboard));
    EXPECT_FALSE(billboard->IsInView());
}

TEST_F(CarHUDTest, APlaceBillboardShowsOnlyWhileTheRunningRaceHasAPlaceForItsCar) {
    auto* billboard = Only<CarPlaceHUD>(Spawn({Template(CarHUDLayouts::CarPlaceHUDPath)}));
    ASSERT_NE(billboard, nullptr);
    // Reads the text anew on each call, so the checks below see the current label.
    const auto label = [&] { return billboard->placeLabel->text(); };

    RunFrames(1);
    EXPECT_FALSE(Shown(billboard)) << "no race";
    {
        FakeRaceInProgress race;
        // The race has an entry, but under an id 1000 away from this car's, which separates a
        // missing place from a missing race.
        race.places[car->InstanceID() + 1000] = 1;
        RunFrames(1);
        EXPECT_FALSE(Shown(billboard)) << "no entry for this car";

        race.places[car->InstanceID()] = 3;
        RunFrames(1);
        EXPECT_TRUE(Shown(billboard));
        EXPECT_EQ(label(), "第3");

        // Formatted again only when the place changes.
        billboard->placeLabel->SetText("untouched");
        RunFrames(1);
        EXPECT_EQ(label(), "untouched");
        race.places[car->InstanceID()] = 1;
        RunFrames(1);
        EXPECT_EQ(label(), "第1");

        // The car's entry is still there, so only the completed flag can hide the billboard.
        race.completed = true;
        RunFrames(1);
        EXPECT_FALSE(Shown(billboard)) << "the player has finished";
    }
    // The fake race went out of scope with the block above, so this frame runs without one.
    RunFrames(1);
    EXPECT_FALSE(Shown(billboard)) << "the race is over";
}

// Parameters/GlobalGameParameters as loaded, changed for one test and put back.
class ShowPlayerPlaceHudOff {
public:
    // The loaded object must be the very one that Instance returns; otherwise the change would not
    // reach the code that reads the setting.
    ShowPlayerPlaceHudOff()
        : parameters(Engine::Resources::Load<Tarvo::Velorun::GlobalGameParameters>(Tarvo::Velorun::GlobalGameParameters::ResourcePath)) {
        EXPECT_EQ(parameters.get(), &Tarvo::Velorun::GlobalGameParameters::Instance());
        parameters->ShowPlayerPlaceHud = false;
    }
    // Runs even when a failed ASSERT leaves the test early, so the shared parameters do not stay
    // switched off for later tests.
    ~ShowPlayerPlaceHudOff() { parameters->ShowPlayerPlaceHud = true; }

private:
    // Shared ownership keeps the parameters alive until the destructor has written to them.
    std::shared_ptr<Tarvo::Velorun::GlobalGameParameters> parameters;
};

TEST_F(CarHUDTest, WithShowPlayerPlaceHudOffThePlayersCarGetsItsOtherBillboardsButNoPlace) {
    CarHUDBase* place = Template(CarHUDLayouts::CarPlaceHUDPath);
    CarHUDBase* boss = Template(CarHUDLayouts::CarBossHUDPath);
    {
        // Switched on, the player's spawner is an ordinary one.
        auto* spawner = Spawn<PlayerCarHUDSpawner>({place, boss});
        EXPECT_EQ(spawner->SpawnedCarHuds().size(), 2u);
        // Removes the first spawner at once, so that the car carries only the one under test in
        // the second half.
        Engine::World::DestroyImmediate(spawner);
    }
    // Has to exist before the spawn, because the spawner filters its templates as it is added. It
    // stays in force until the end of the test, so the bot below is checked with the setting off
    // as well.
    const ShowPlayerPlaceHudOff off;
    // The place template is given twice, around the boss one, to show that every match is removed:
    // three templates go in and only the boss one remains.
    auto* player = Spawn<PlayerCarHUDSpawner>({place, boss, place});
    ASSERT_EQ(player->SpawnedCarHuds().size(), 1u);
    EXPECT_NE(dynamic_cast<CarBossHUD*>(player->SpawnedCarHuds()[0].Get()), nullptr);
    ASSERT_EQ(player->carHudTemplates.size(), 1u) << "the place templates are dropped for good";
    // A bot's spawner is not the player's: it keeps its place.
    auto* bot = Engine::GameObject::Create("OtherBot")->AddComponent<CarTests::StubCarActor>();
    EXPECT_NE(Only<CarPlaceHUD>(Spawn({place}, bot)), nullptr);
}

TEST_F(CarHUDTest, TheBossBillboardShowsTheBossAvatarAndShowsTheCrownForAMissingOneReportingItOnce) {
    Tarvo::Velorun::PlayerProfile::CreateNew();
    // A reference into the shared bank, so writing Avatar changes what the billboards read. With a
    // new profile they are expected to show this first boss.
    Tarvo::Velorun::BossParameters& boss = Tarvo::Velorun::BossBank::Instance().Bosses.at(0);
    // Must be a copy, since the loop overwrites the field it comes from.
    const std::string shipped = boss.Avatar;
    const struct {
        std::string avatar;
        std::string shows;
        long reports;
    } cases[] = {
        {shipped, shipped, 0},
        {"UI/Sprites/Bosses/Nobody_Avatar", CarBossHUD::FallbackAvatar, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avatar);
        boss.Avatar = c.avatar;
        // Clears earlier messages so that the count below belongs to this case alone.
        log->errors.clear();
        const auto expected = Engine::Sprite::Load(c.shows);
        ASSERT_NE(expected, nullptr);
        // Two billboards on two cars ask for the same avatar. When it is missing both show the
        // fallback, yet only one report is expected. The second pass adds another spawner to the
        // fixture's car, which does no harm because Only reads just the spawner it is given.
        auto* first = Only<CarBossHUD>(Spawn({Template(CarHUDLayouts::CarBossHUDPath)}));
        auto* other = Engine::GameObject::Create("Boss2")->AddComponent<CarTests::StubCarActor>();
        auto* second = Only<CarBossHUD>(Spawn({Template(CarHUDLayouts::CarBossHUDPath)}, other));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->bossImg->sprite(), expected);
        EXPECT_EQ(second->bossImg->sprite(), expected);
        // Counts only the lines about the boss avatar, so an unrelated error does not change the
        // result.
        const auto reports = std::count_if(log->errors.begin(), log->errors.end(),
                                           [](const std::string& line) { return line.find("Boss avatar") != std::string::npos; });
        EXPECT_EQ(reports, c.reports);
        // No race is running here; unlike the place billboard, the boss one shows without it.
        RunFrames(1);
        EXPECT_TRUE(Shown(first));
    }
}

TEST_F(CarHUDTest, TheCarPrefabsCarryTheirBillboards) {
    const auto& models = Tarvo::Velorun::Content::CarModels::Instance();
    ASSERT_FALSE(models.BotCars.empty());
    const auto& bank = Tarvo::Velorun::BossBank::Instance();
    ASSERT_FALSE(bank.Bosses.empty());
    // One prefab of each kind: the player's car needs the player's spawner, a bot the ordinary
    // one, and a boss the ordinary one with a boss billboard. The bot's path is put together from
    // the folder and the name of the first bot chassis.
    const struct {
        std::string prefab;
        bool playersSpawner;
        bool boss;
    } cases[] = {
        {Tarvo::Velorun::PlayerCarActor::PrefabPath, true, false},
        {std::string(Tarvo::Velorun::BotCarsLoader::BotCarPrefabsFolder) + models.BotCars[0].chassis.name, false, false},
        {bank.Bosses[0].CarPrefab, false, true},
    };
    for (const auto& c : cases) {
        Engine::GameObject* built = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(c.prefab));
        ASSERT_NE(built, nullptr) << c.prefab;
        // Finds either kind of spawner, since the player's one derives from this type; the cast
        // below tells them apart.
        auto* spawner = built->GetComponent<CarHUDSpawner>();
        ASSERT_NE(spawner, nullptr) << c.prefab;
        EXPECT_EQ(dynamic_cast<PlayerCarHUDSpawner*>(spawner) != nullptr, c.playersSpawner) << c.prefab;
        ASSERT_EQ(spawner->carHudTemplates.size(), 1u) << c.prefab;
        EXPECT_EQ(dynamic_cast<CarBossHUD*>(spawner->carHudTemplates[0].Get()) != nullptr, c.boss) << c.prefab;
        // Nothing here assigns the target, so the built prefab must have connected the spawner to
        // its own car.
        EXPECT_EQ(spawner->targetCar.Get(), built->GetComponent<CarActor>()) << c.prefab;
    }
}

} // namespace
} // namespace HudTests
