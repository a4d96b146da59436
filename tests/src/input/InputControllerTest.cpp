/*
 * Checks how InputController switches and updates its modules by letting a small module write its
 * calls into a shared journal. A test selects a module, activates the controller and calls
 * UpdateObject, then compares the journal, which pins both the calls and their order. The journal
 * outlives a single test and the controller is a singleton, so SetUp clears the one and TearDown
 * resets the other.
 */
#include "src/core/SingletonRegistry.h"
#include "src/input/InputController.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::Velorun::Input {
namespace {

std::vector<std::string> journal;

class SteeringModule : public InputModuleBase {
public:
    void Update() override { journal.push_back("update " + std::to_string(++updates)); }
    void OnEnable(InputModuleBase* previous) override { journal.push_back(previous ? "enable after another" : "enable first"); }
    void OnDisable() override { journal.push_back("disable"); }
    int updates = 0;
};

class InputControllerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

TEST_F(InputControllerTest, RunsTheCurrentModuleOnlyWhileActive) {
    InputController& controller = InputController::Instance();
    SteeringModule& steering = controller.SetInputModule<SteeringModule>();
    controller.UpdateObject(0.01f);
    controller.SetIsActive(true);
    controller.UpdateObject(0.01f);
    // The update before SetIsActive left no entry, so the first counted one is the second call.
    // The module sees a previous one even on this first selection.
    EXPECT_EQ(journal, (std::vector<std::string>{"enable after another", "update 1"}));
    EXPECT_EQ(steering.updates, 1);
}

TEST_F(InputControllerTest, KeepsOneInstancePerModuleTypeAndReenablesOnReselect) {
    InputController& controller = InputController::Instance();
    SteeringModule* first = &controller.SetInputModule<SteeringModule>();
    controller.SetIsActive(true);
    controller.UpdateObject(0.01f);
    controller.SetIdleInputModule();
    controller.UpdateObject(0.01f);
    SteeringModule* again = &controller.SetInputModule<SteeringModule>();
    controller.SetInputModule<SteeringModule>();
    controller.UpdateObject(0.01f);
    EXPECT_EQ(first, again);
    // Going idle gives "disable" and the idle update adds nothing. The second selection enables
    // again, and selecting the module already current still gives a "disable" and "enable" pair.
    // The last entry is "update 2" because the counter lives on in the same instance.
    EXPECT_EQ(journal, (std::vector<std::string>{"enable after another", "update 1", "disable", "enable after another",
                                                 "disable", "enable after another", "update 2"}));
}

TEST_F(InputControllerTest, NamesTheCurrentModule) {
    TestSupport::LogCapture log;
    InputController::Instance().SetInputModule<SteeringModule>();
    InputController::Instance().DebugCurrentInputModuleName();
    EXPECT_TRUE(log.Contains("CurrentInputModule: <b>SteeringModule</b>"));
}

} // namespace
} // namespace Tarvo::Velorun::Input
