/*
 * Drives the in-game log console through its own methods, through the engine's log and through
 * taps, and reads back its text blocks. Spawn makes it from the prefab; lines then go into the
 * current block of a pool, and when one does not fit, a hidden block is reused or a copy of the
 * template is added. Clear is what hides blocks and so makes them ready for reuse. One console at
 * a time stays alive, held in s_Instance, so a test that needs a fresh one tears the fixture down
 * first.
 */
#include "content/ui/LoggerPrefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "engine/text/TextLayout.h"
#include "src/core/Logger.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {
namespace {

using Engine::LogType;

class LoggerConsole : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Content::LoggerPrefab::RegisterAll();
    }
    // A console as the start-up sequence makes it, with the given capacity.
    Logger* Spawn(int capacity = 1000, bool visibleOnInit = true) {
        Engine::GameObject* root = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(Content::LoggerPrefab::Path));
        auto* logger = root->GetComponent<Logger>();
        // Both fields are set before Init, which already acts on visibleOnInit.
        logger->maxSymbolsPerOneTextComponent = capacity;
        logger->visibleOnInit = visibleOnInit;
        logger->Init();
        return logger;
    }
    static std::string Text(const Logger* logger, size_t block) { return logger->textComponentsPool.at(block)->text(); }
    // Reads the object's own flag, so a block inside a hidden view can still be active.
    static bool Active(const Engine::Component* c) { return c->gameObject()->activeSelf(); }
    // The screen point in the middle of a button (the root canvas maps canvas units to screen pixels).
    static Engine::Vector2 Centre(const Engine::Button* button) {
        Engine::Vector3 corners[4];
        button->gameObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        // Halfway between two opposite corners: (20, 40) and (120, 80) give (70, 60).
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // Outlive the loop that points at them.
    Engine::ScriptedInput finger;
    Engine::UIModule ui;
};

TEST_F(LoggerConsole, WarningsAndErrorsAreColouredAndTheStackTraceGoesFirst) {
    Logger* logger = Spawn();
    struct Case {
        LogType type;
        bool stackTrace;
        std::string shown;
    };
    // The colour tags wrap the message alone, and the trace stands before them with its own line
    // break.
    const Case cases[] = {
        {LogType::Log, false, "line"},
        {LogType::Warning, false, "<color=yellow>line</color>"},
        {LogType::Error, false, "<color=red>line</color>"},
        {LogType::Log, true, "at Race::Update\nline"},
        {LogType::Error, true, "at Race::Update\n<color=red>line</color>"},
    };
    for (const Case& c : cases) {
        logger->logStackTrace = c.stackTrace;
        EXPECT_EQ(logger->FormatLine("line", "at Race::Update", c.type), c.shown) << c.shown;
    }
}

TEST_F(LoggerConsole, MirrorsEveryEngineLineIntoTheCurrentBlock) {
    Logger* logger = Spawn();
    // The block may already hold text, so the expected lines are appended to what is there.
    const std::string before = logger->currentlyActiveTextComponent->text();
    Engine::Debug::Log("plain");
    Engine::Debug::LogWarning("careful");
    Engine::Debug::LogError("broken");
    EXPECT_EQ(logger->currentlyActiveTextComponent->text(),
              before + "plain\n<color=yellow>careful</color>\n<color=red>broken</color>\n");
    logger->logStackTrace = true;
    Engine::Debug::Log("traced");
    // The engine's log gives no trace, so the line starts on its own line.
    EXPECT_TRUE(logger->currentlyActiveTextComponent->text().ends_with("broken</color>\n\ntraced\n"));
}

TEST_F(LoggerConsole, TheTemplateIsTheFirstBlockAndALineThatWouldOverflowStartsACopy) {
    Logger* logger = Spawn(10);
    ASSERT_EQ(logger->textComponentsPool.size(), 1u);
    EXPECT_EQ(logger->currentlyActiveTextComponent, logger->textComponentTemplate);
    EXPECT_TRUE(Active(logger->textComponentTemplate.Get()));
    logger->currentlyActiveTextComponent->SetText("");

    Logger::Log("12345");
    Logger::Log("1234"); // 6 + 4 fits the capacity of 10 exactly.
    EXPECT_EQ(logger->textComponentsPool.size(), 1u);
    // With its line break this would make 12 characters, over the capacity of 10, so a second
    // block starts and the first keeps its text.
    Logger::Log("x");
    ASSERT_EQ(logger->textComponentsPool.size(), 2u);
    EXPECT_EQ(Text(logger, 0), "12345\n1234\n");
    Engine::Text* fresh = logger->textComponentsPool[1].Get();
    EXPECT_EQ(logger->currentlyActiveTextComponent, fresh);
    EXPECT_EQ(fresh->text(), "x\n");
    EXPECT_TRUE(Active(fresh));
    // The copy must keep the template's font size and rich text, or the colour tags would show as
    // plain letters.
    EXPECT_EQ(fresh->fontSize(), Content::LoggerPrefab::FontSize);
    EXPECT_TRUE(fresh->supportRichText());
    Engine::Transform* content = logger->textComponentTemplate->transform()->parent();
    EXPECT_EQ(fresh->transform()->parent(), content);
    EXPECT_EQ(fresh->transform()->GetSiblingIndex(), content->childCount() - 1);
}

TEST_F(LoggerConsole, ClearHidesEveryBlockAndTheHiddenBlockTakesLinesUntilItIsFull) {
    Logger* logger = Spawn(10);
    // With its line break the line has 11 characters, more than the capacity, and still goes whole
    // into the first block; the short line after it then opens the second.
    Logger::Log("0123456789");
    Logger::Log("abc");
    ASSERT_EQ(logger->textComponentsPool.size(), 2u);
    Engine::Text* second = logger->textComponentsPool[1].Get();

    logger->Clear();
    for (const auto& block : logger->textComponentsPool) EXPECT_FALSE(Active(block.Get()));
    // Clear hides the blocks and leaves their text. The current block holds 4 characters and this
    // line adds 4, so the 8 fit and it stays the current one, still hidden.
    Logger::Log("def");
    EXPECT_EQ(second->text(), "abc\ndef\n");
    EXPECT_FALSE(Active(second));

    // Full: the first hidden block of the pool comes back, emptied and moved to the end.
    Logger::Log("ghijk");
    // 6 more characters on top of 8 would make 14, so another block is needed, and reusing a
    // hidden one keeps the pool at 2.
    EXPECT_EQ(logger->textComponentsPool.size(), 2u);
    Engine::Text* first = logger->textComponentsPool[0].Get();
    EXPECT_EQ(logger->currentlyActiveTextComponent, first);
    EXPECT_TRUE(Active(first));
    EXPECT_EQ(first->text(), "ghijk\n");
    EXPECT_EQ(first->transform()->GetSiblingIndex(), first->transform()->parent()->childCount() - 1);
    EXPECT_FALSE(Active(second));
}

TEST_F(LoggerConsole, StartsAsVisibleOnInitSaysAndToggleFlipsViewAndClearButton) {
    for (const bool visibleOnInit : {true, false}) {
        // Torn down first because a console made while another lives destroys itself.
        TearDown();
        SetUp();
        Logger* logger = Spawn(1000, visibleOnInit);
        EXPECT_EQ(logger->scrollView->activeSelf(), visibleOnInit);
        EXPECT_EQ(Active(logger->clearButton.Get()), visibleOnInit);
        // The toggle button stays active in both states, since it is the way to bring a hidden
        // console back.
        EXPECT_TRUE(Active(logger->toggleButton.Get()));
        logger->ToggleLog();
        EXPECT_EQ(logger->scrollView->activeSelf(), !visibleOnInit);
        EXPECT_EQ(Active(logger->clearButton.Get()), !visibleOnInit);
    }
}

TEST_F(LoggerConsole, TheButtonsToggleAndClearWhenTapped) {
    loop->AddModule(&finger);
    loop->AddModule(&ui);
    Logger* logger = Spawn();
    RunFrames(1);
    const auto tap = [&](const Engine::Button* button) {
        // Press and release each get a frame of their own, so the UI sees the finger go down and
        // then up.
        finger.Press(Centre(button));
        RunFrames(1);
        finger.Release();
        RunFrames(1);
    };
    ASSERT_TRUE(logger->scrollView->activeSelf());
    tap(logger->clearButton.Get());
    EXPECT_FALSE(Active(logger->currentlyActiveTextComponent.Get()));
    tap(logger->toggleButton.Get());
    EXPECT_FALSE(logger->scrollView->activeSelf());
    EXPECT_FALSE(Active(logger->clearButton.Get()));
    tap(logger->toggleButton.Get());
    EXPECT_TRUE(logger->scrollView->activeSelf());
}

TEST_F(LoggerConsole, ASecondConsoleDestroysItsOwnObject) {
    Logger* first = Spawn();
    Logger* second = Spawn();
    // The reference turns false once its object is destroyed, so it can still be tested after the
    // frame in which the second console goes.
    const Engine::Ref<Engine::GameObject> secondRoot = second->gameObject();
    RunFrames(1);
    EXPECT_FALSE(secondRoot);
    EXPECT_EQ(Logger::s_Instance, first);
    first->currentlyActiveTextComponent->SetText("");
    Engine::Debug::Log("once");
    // One copy of the line, so the second console left no listener behind.
    EXPECT_EQ(first->currentlyActiveTextComponent->text(), "once\n");
}

TEST_F(LoggerConsole, StaysAcrossSceneLoadsAndStopsListeningWhenDestroyed) {
    Logger* logger = Spawn();
    const Engine::Ref<Engine::GameObject> root = logger->gameObject();
    Engine::SceneManager::RegisterScene("LoggerNextScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneImmediate("LoggerNextScene");
    RunFrames(1);
    ASSERT_TRUE(root);
    EXPECT_EQ(Logger::s_Instance, logger);

    Engine::DestroyImmediate(root.Get());
    EXPECT_EQ(Logger::s_Instance, nullptr);
    RunFrames(1); // The console's memory is gone by now.
    Engine::Debug::Log("after the console is gone");
    Logger::Log("nowhere"); // No console: nothing, and no crash.
    EXPECT_TRUE(log->Contains("after the console is gone"));
}

TEST_F(LoggerConsole, LongLinesWrapInsideTheView) {
    Engine::Screen::SetSize(540, 960);
    loop->AddModule(&ui);
    Logger* logger = Spawn();
    Engine::Debug::Log("sceneName:  MainScenemainSceneName:  MainScene, a line longer than the view is wide");
    RunFrames(3);
    Engine::Text* block = logger->textComponentsPool.at(0).Get();
    const auto* blockRect = block->gameObject()->GetComponent<Engine::RectTransform>();
    // The view is two levels up: the block sits in the content, and the content in the view.
    const auto* viewRect = dynamic_cast<const Engine::RectTransform*>(blockRect->parent()->parent());
    ASSERT_NE(viewRect, nullptr);
    // Block within view and lines within block together keep the text inside the view's width.
    EXPECT_LE(blockRect->rect().width, viewRect->rect().width);
    ASSERT_GE(block->layout().lines.size(), 2u) << "the long line wraps";
    for (const auto& line : block->layout().lines) EXPECT_LE(line.width, blockRect->rect().width);
}

} // namespace
} // namespace Tarvo::Velorun
