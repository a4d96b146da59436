#pragma once

#include "content/scenes/MainScene.h"
#include "content/ui/GameCanvas.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/TimersManager.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/TypeName.h"
#include "src/flow/Level.h"
#include "src/flow/LevelSetupUtility.h"
#include "src/level/LevelsConfig.h"
#include "src/progression/CarBank.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/screens/LevelTransitionWindowUI.h"
#include "src/ui/UIController.h"
#include "tests/src/level/RaceFixture.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace FlowTests {

using Tarvo::The;
using Tarvo::Velorun::Level;

// The main scene with its interface over shipped levels, a private data folder, and a finger for taps.
// Races are not driven: RaceTo starts the level and has the player cross the line at once in a given place.
class LevelFlowFixture : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        static int counter = 0;
        dataDir = std::filesystem::path(::testing::TempDir()) / ("velorun_flow_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dataDir);
        Engine::PlayerPrefs::ResetForTests();
        Engine::PlayerPrefs::SetDataDirectory(dataDir.string());
        Tarvo::Velorun::PlayerProfile::CreateNew();
        // Timers run on the common layer, as start-up puts them.
        Tarvo::TimersManager::EnsureInstanceCreated();
        Tarvo::UpdateLayersManager::Instance()->AddToLayer(&Tarvo::TimersManager::Instance(), Tarvo::EUpdateLayer::Common);
        loop->AddModule(&ui);
        Tarvo::Velorun::Content::GameCanvas::RegisterAll();
        Tarvo::Velorun::Content::MainScene::Build();
    }
    void TearDown() override {
        RaceFixture::TearDown();
        Engine::PlayerPrefs::ResetForTests();
        std::filesystem::remove_all(dataDir);
    }

    // Edits the progression tuning for this test.
    void Progression(const std::function<void(nlohmann::ordered_json&)>& edit) {
        auto& parameters = Tarvo::Velorun::RewardsAndProgressionGameParameters::Instance();
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(parameters.ExportToJson());
        edit(document);
        parameters.ImportFromJson(document.dump());
    }

    static int IndexOf(const std::string& level) {
        const auto& levels = Tarvo::Velorun::LevelsConfig::Instance().LevelConfigs();
        const auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& c) { return c.levelPrefabName == level; });
        return it == levels.end() ? -1 : static_cast<int>(it - levels.begin());
    }

    // The first set-up of the game on this level: its start screen (or its boss's arrival) follows.
    void SetUpOn(const std::string& level) {
        auto& changer = The::LevelChanger();
        changer.SetCurrentLevelIndex(IndexOf(level));
        changer.inited = true;
        Tarvo::Velorun::LevelSetupUtility::PerfromInitialSetup();
        RunSeconds(1.0f);
    }

    // Starts the current level as the start button does and has the player finish in place.
    void RaceTo(int place) {
        ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
        Tap("StartArea");
        RunSeconds(0.5f);
        ASSERT_NE(Level::Current(), nullptr) << "the start tap started no level";
        The::EventManager().PlayerFinished.Invoke();
        Level::Current()->SetPlayerCarPlaceInRace(place);
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds / 0.02f))); }

    // The window in front: a shown transition cover, else the current screen.
    std::string Front() const {
        const auto* controller = The::UIController();
        if (!controller || !controller->CurrentUI()) return "";
        return Tarvo::TypeNameOf(*controller->CurrentUI());
    }

    static Engine::Transform* Named(Engine::Transform* root, const std::string& name) {
        if (root->gameObject()->name() == name && root->gameObject()->activeInHierarchy()) return root;
        for (int i = 0; i < root->childCount(); ++i)
            if (Engine::Transform* found = Named(root->GetChild(i), name)) return found;
        return nullptr;
    }

    // Runs until `screen` is current, fully shown and uncovered, for at most `seconds`; true when it is.
    bool WaitFor(const std::string& screen, float seconds = 10.0f) {
        for (float waited = 0.0f; waited < seconds; waited += 0.02f) {
            const auto* controller = The::UIController();
            const auto* cover = controller ? controller->GetWindow<Tarvo::Velorun::UI::LevelTransitionWindowUI>() : nullptr;
            if (Front() == screen && controller->CurrentUI()->IsShowed() && !(cover && cover->IsActive())) return true;
            RunFrames(1);
        }
        return false;
    }

    // A tap on the centre of the named object of the current screen, a frame down and a frame up.
    void Tap(const std::string& name) {
        auto* controller = The::UIController();
        ASSERT_TRUE(controller && controller->CurrentUI()) << "no screen to tap " << name << " on";
        auto* rect = dynamic_cast<Engine::RectTransform*>(Named(controller->CurrentUI()->transform(), name));
        ASSERT_NE(rect, nullptr) << "no " << name << " on " << Front();
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        finger.Press({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        RunFrames(1);
        finger.Release();
        RunFrames(1);
    }

    // Every item of these kinds owned, so the chain has none of them to offer after a race.
    template <class Types>
    static void OwnEvery(const Types& types) {
        using Tarvo::Velorun::UnlockItemTypeExtensions;
        for (auto type : types)
            for (int id : UnlockItemTypeExtensions::GetAllLockedItemIds(type)) UnlockItemTypeExtensions::GetUnlockedItemsData(type).Receive(id);
    }
    // Every stat of every tier bought, so no upgrade is left to offer for the car.
    static void FullyUpgrade(int carId) {
        using Tarvo::Velorun::UpgradeCarHelper;
        do {
            for (Tarvo::Velorun::Spec spec : UpgradeCarHelper::GetAllSpecs())
                UpgradeCarHelper::SetSpecLevelCurrent(carId, spec, UpgradeCarHelper::GetSpecLevelMax(carId, spec));
        } while (UpgradeCarHelper::TryUpgradeTier(carId));
    }
    static void OwnEverything() { OwnEvery(Tarvo::Velorun::UnlockItemTypeExtensions::AllTypes()); }

    int Balance() const { return Tarvo::Velorun::PlayerProfile::Current()->CurrencyAmount(); }

    // The balance as the saved preference file holds it.
    int SavedBalance() const {
        std::ifstream file(dataDir / "prefs.json");
        const auto prefs = nlohmann::json::parse(file, nullptr, false);
        if (!prefs.is_object() || !prefs.contains("PlayerProfile")) return -1;
        const auto profile = nlohmann::json::parse(prefs["PlayerProfile"].get<std::string>(), nullptr, false);
        return profile.is_object() ? profile.value("m_CurrencyAmount", -1) : -1;
    }

    Engine::UIModule ui;
    std::filesystem::path dataDir;
};

} // namespace FlowTests
