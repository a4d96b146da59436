#pragma once

namespace Tarvo::Velorun::Content {

// The on-screen log console of test builds: a screen-space canvas with a dark scroll view of text
// blocks, a toggle and a clear button, and the Logger on the root.
class LoggerPrefab {
public:
    static constexpr const char* Path = "UI/Logger";
    // One text block of the console; the Logger rebuilds fresh blocks from it.
    static constexpr const char* TextBlockPath = "UI/LoggerTextBlock";
    static constexpr float FontSize = 36.0f;

    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
