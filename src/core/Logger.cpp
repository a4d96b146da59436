/*
 * Shows engine log lines on screen in a pool of text blocks. The listener registered by Init sends
 * a line through HandleLog and FormatLine to the static Log, which appends it to the one live
 * instance; without an instance, Log does nothing. Append fills the current block and asks for
 * another when it is full. OnDestroy ends both the listening and the instance's claim.
 */
#include "src/core/Logger.h"

#include "src/core/StringFormat.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvo {

Logger* Logger::s_Instance = nullptr;

void Logger::Init() {
    if (initialised) return;
    initialised = true;
    // A second console removes itself before it starts listening, so a line is not shown twice.
    if (s_Instance && s_Instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    if (dontDestroyObject) Engine::SceneManager::DontDestroyOnLoad(dontDestroyObject.Get());
    if (textComponentTemplate) {
        textComponentTemplate->gameObject()->SetActive(false);
        // The hidden template is the pool's first free block, so the first lines go into the
        // template itself and not a copy.
        textComponentsPool = {textComponentTemplate};
        TakeFreshBlock();
    }
    if (clearButton) clearButton->onClick().AddListener([this] { Clear(); });
    if (toggleButton) toggleButton->onClick().AddListener([this] { ToggleLog(); });
    // Set to the opposite of the wanted state because ToggleLog below flips it: with visibleOnInit
    // true the view is hidden here, then shown.
    if (scrollView) scrollView->SetActive(!visibleOnInit);
    if (clearButton) clearButton->gameObject()->SetActive(!visibleOnInit);
    ToggleLog();
    listenerId = Engine::Debug::AddListener(
        [this](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
            HandleLog(message, stackTrace, type);
        });
}

void Logger::OnDestroy() {
    // The listener captured this object, so it must not outlive it.
    if (listenerId != 0) Engine::Debug::RemoveListener(listenerId);
    listenerId = 0;
    if (s_Instance == this) s_Instance = nullptr;
}

std::string Logger::FormatLine(const std::string& message, const std::string& stackTrace, Engine::LogType type) const {
    std::string line = message;
    if (type == Engine::LogType::Error) line = FormatIndexed(ERROR_COLOR_FORMAT, {message});
    if (type == Engine::LogType::Warning) line = FormatIndexed(WARNING_COLOR_FORMAT, {message});
    if (logStackTrace) line = stackTrace + "\n" + line;
    return line;
}

void Logger::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
    Log(FormatLine(message, stackTrace, type));
}

void Logger::Log(const std::string& text) {
    if (s_Instance) s_Instance->Append(text);
}

void Logger::Append(const std::string& text) {
    // A line logged while a block is being created or filled would come back here through the
    // listener; dropping it stops the recursion.
    if (appending) return;
    appending = true;
    // With a limit of 1000, a block holding 990 takes 10 more but not 11. A text above the limit
    // still goes whole into one block.
    if (!currentlyActiveTextComponent ||
        currentlyActiveTextComponent->text().size() + text.size() > static_cast<size_t>(maxSymbolsPerOneTextComponent))
        TakeFreshBlock();
    if (Engine::Text* block = currentlyActiveTextComponent.Get()) block->SetText(block->text() + text + "\n");
    appending = false;
}

void Logger::TakeFreshBlock() {
    Engine::Text* fresh = nullptr;
    // An inactive block counts as free, so hiding a block is enough to offer it for reuse.
    for (const Engine::Ref<Engine::Text>& block : textComponentsPool) {
        if (block && !block->gameObject()->activeSelf()) {
            fresh = block.Get();
            break;
        }
    }
    if (!fresh && textComponentTemplate) {
        Engine::GameObject* copy =
            Engine::Instantiate(textComponentTemplate->gameObject(), textComponentTemplate->transform()->parent());
        fresh = copy ? copy->GetComponent<Engine::Text>() : nullptr;
        if (fresh) textComponentsPool.push_back(fresh);
    }
    // Without a template copy the current block keeps taking lines past its capacity.
    if (!fresh) return;
    fresh->gameObject()->SetActive(true);
    // A reused block or a fresh copy of the template may still carry old text.
    fresh->SetText("");
    // A reused block keeps its old place among its siblings, so it is moved behind the blocks with
    // earlier lines.
    fresh->transform()->SetAsLastSibling();
    currentlyActiveTextComponent = fresh;
}

void Logger::ToggleLog() {
    if (!scrollView) return;
    const bool visible = !scrollView->activeSelf();
    scrollView->SetActive(visible);
    // The clear button shows with the view, so a hidden console is only its toggle.
    if (clearButton) clearButton->gameObject()->SetActive(visible);
}

void Logger::Clear() {
    for (const Engine::Ref<Engine::Text>& block : textComponentsPool)
        if (block) block->gameObject()->SetActive(false);
}

} // namespace Tarvo
