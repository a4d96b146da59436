#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Tarvo {

// The on-screen console of test builds: every engine log line goes into a list of text blocks in a
// scroll view, with buttons to show or hide the view and to clear it. Only one console lives at a time;
// it is kept across scene loads.
class Logger : public Engine::Behaviour {
public:
    static constexpr std::string_view WARNING_COLOR_FORMAT = "<color=yellow>{0}</color>";
    static constexpr std::string_view ERROR_COLOR_FORMAT = "<color=red>{0}</color>";

    // Hidden; fresh blocks are rebuilt from it (Engine::Instantiate), so it must come from a prefab.
    Engine::Ref<Engine::Text> textComponentTemplate;
    Engine::Ref<Engine::GameObject> scrollView;
    Engine::Ref<Engine::Button> toggleButton;
    Engine::Ref<Engine::Text> toggleBtnText;
    Engine::Ref<Engine::Button> clearButton;
    Engine::Ref<Engine::GameObject> dontDestroyObject;
    bool logStackTrace = false;
    bool visibleOnInit = false;
    int maxSymbolsPerOneTextComponent = 10000;
    Engine::Ref<Engine::Text> currentlyActiveTextComponent;
    std::vector<Engine::Ref<Engine::Text>> textComponentsPool;

    static Logger* s_Instance;

    // Registers the console, or destroys this object when another one is registered. Runs once.
    void Init();
    // Appends a line to the console's current block; nothing when there is no console.
    static void Log(const std::string& text);
    void ToggleLog();
    // Hides every block; new lines still go to the current (hidden) block until it is full.
    void Clear();

    // The line as the console shows it.
    std::string FormatLine(const std::string& message, const std::string& stackTrace, Engine::LogType type) const;

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);
    void Append(const std::string& text);
    // The first hidden block of the pool, else a new copy of the template under its parent.
    void TakeFreshBlock();

    bool initialised = false;
    // A line logged while a line is being written (a failed copy reports itself) is not mirrored again.
    bool appending = false;
    int listenerId = 0;
};

} // namespace Tarvo
