/*
 * Builds the log console in code and registers it as two prefabs, the console and a single text
 * block. The console's builder loads the text block by its path, so both must be registered before
 * a console is instantiated. It then gives the Logger on the root the block as a template,
 * together with the scroll view and the two buttons.
 */
#include "content/ui/LoggerPrefab.h"

#include "content/ui/UIKit.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/core/Logger.h"

#include <string>

namespace Tarvo::Velorun::Content {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using UIKit::AddRect;

// Above every screen of the game.
constexpr int kSortingOrder = 1000;
// Sizes are in units of the 1080 x 1920 reference that the canvas scaler is given, not in screen
// pixels.
constexpr float kButtonHeight = 120.0f;
constexpr float kButtonWidth = 260.0f;
constexpr float kMargin = 20.0f;
// Labels on the light button are the dark panel colour, #1E2340.
constexpr Engine::Color kDarkLabel = UIKit::Palette::Navy;

GameObject* BuildTextBlock(const Engine::Prefab&) {
    auto* rect = GameObject::Create("LogText")->AddComponent<RectTransform>();
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(LoggerPrefab::FontSize);
    text->SetAlignment(Engine::TextAnchor::UpperLeft);
    // Wrapping at the width and overflowing downwards lets the text's preferred height grow with
    // its lines, which is what the layout group uses to size the block.
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    text->SetSupportRichText(true);
    text->SetRaycastTarget(false);
    return rect->gameObject();
}

// A button in the top-right row, `slot` widths from the right edge.
Engine::Button* AddButton(const std::string& name, RectTransform* root, int slot, const char* sprite,
                          const std::string& label, Engine::Color labelColor, Engine::Text** labelText) {
    RectTransform* rect = AddRect(name, root, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({kButtonWidth, kButtonHeight});
    // The pivot is the top-right corner, so this places the right edge: slot 0 at -20, slot 1 at
    // -20 - 280 = -300, which leaves a gap of 20 between the buttons.
    rect->SetAnchoredPosition({-kMargin - static_cast<float>(slot) * (kButtonWidth + kMargin), -kMargin});
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprite::Load(sprite));
    image->SetType(Engine::Image::Type::Sliced);
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();

    RectTransform* labelRect = AddRect("Label", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    auto* text = labelRect->gameObject()->AddComponent<Engine::Text>();
    text->SetText(label);
    text->SetFontSize(LoggerPrefab::FontSize);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(labelColor);
    // The label covers the whole button, so it lets touches through to the image below it.
    text->SetRaycastTarget(false);
    // Callers that never change the caption pass null.
    if (labelText) *labelText = text;
    return button;
}

GameObject* BuildConsole(const Engine::Prefab&) {
    auto* root = GameObject::Create("Logger")->AddComponent<RectTransform>();
    auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = root->gameObject()->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});

    // The view fills the screen below the button row.
    RectTransform* view = AddRect("ScrollView", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    view->SetOffsetMin({kMargin, kMargin});
    // The button row ends 20 + 120 = 140 below the top; another 20 of margin makes 160.
    view->SetOffsetMax({-kMargin, -(2.0f * kMargin + kButtonHeight)});
    // Besides darkening the game, the image gives the scroll view a surface that catches drags,
    // since the text blocks ignore touches.
    view->gameObject()->AddComponent<Engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.75f});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);

    // Anchored and pivoted at the view's top edge, so the content grows downwards as blocks are
    // added.
    RectTransform* content = AddRect("Content", view, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    auto* layout = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({kMargin, kMargin, kMargin, kMargin});
    layout->SetChildControlWidth(true);
    // The group sets each block to its preferred height, and with expansion off no spare height is
    // shared out, so the blocks stack tightly from the top.
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    // Makes the content as tall as its blocks and padding together; the scroll range follows from
    // that height.
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    // Already a child of the content, so the first block is part of the layout as well as the
    // Logger's template.
    GameObject* block = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(LoggerPrefab::TextBlockPath), content);

    Engine::Text* toggleLabel = nullptr;
    auto* toggle = AddButton("ToggleButton", root, 0, "UI/Sprites/ButtonNeutral", "Log", kDarkLabel, &toggleLabel);
    auto* clear = AddButton("ClearButton", root, 1, "UI/Sprites/ButtonDanger", "Clear", Engine::Color::white(), nullptr);

    auto* logger = root->gameObject()->AddComponent<Logger>();
    // Without a block the template stays null instead of failing here.
    logger->textComponentTemplate = block ? block->GetComponent<Engine::Text>() : nullptr;
    logger->scrollView = view->gameObject();
    logger->toggleButton = toggle;
    logger->toggleBtnText = toggleLabel;
    logger->clearButton = clear;
    logger->dontDestroyObject = root->gameObject();
    logger->visibleOnInit = true;
    // Long enough for a screenful, short enough that laying out one block again stays cheap.
    logger->maxSymbolsPerOneTextComponent = 4000;
    return root->gameObject();
}

} // namespace

// Must run before anything loads either path.
void LoggerPrefab::RegisterAll() {
    Engine::Resources::RegisterPrefab(TextBlockPath, &BuildTextBlock);
    Engine::Resources::RegisterPrefab(Path, &BuildConsole);
}

} // namespace Tarvo::Velorun::Content
