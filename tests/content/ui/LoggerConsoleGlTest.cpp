#include "content/ui/LoggerPrefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "src/core/Logger.h"
#include "tests/engine/ui/CanvasDrawFixture.h"

namespace {

class LoggerConsoleGlTest : public UiTest::CanvasDrawFixture {};

// The console's error lines reach the screen in red over its dark panel.
TEST_F(LoggerConsoleGlTest, AnErrorLineDrawsRedInTheView) {
    Tarvo::Velorun::Content::LoggerPrefab::RegisterAll();
    Engine::GameObject* root =
        Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(Tarvo::Velorun::Content::LoggerPrefab::Path));
    auto* logger = root->GetComponent<Tarvo::Logger>();
    logger->Init();
    // The 128-pixel target shrinks the 1080-wide console about eightfold; big letters stay readable.
    logger->currentlyActiveTextComponent->SetFontSize(300.0f);
    const auto red = [](Engine::Color c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; };
    const auto panel = [](Engine::Color c) { return c.r < 0.4f && c.g < 0.4f && c.b < 0.4f; };

    // The clear button is red too: only what the line adds counts.
    const auto before = Draw(Engine::Color::white());
    const int redBefore = Count(*before, red);
    EXPECT_GT(Count(*before, panel, 10, 10, 100, 80), 5000);

    const bool echo = Engine::Debug::ConsoleEcho();
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::LogError("MMM");
    Engine::Debug::SetConsoleEcho(echo);
    EXPECT_GT(Count(*Draw(Engine::Color::white()), red), redBefore + 20);
}

} // namespace
