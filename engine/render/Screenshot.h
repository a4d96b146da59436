#pragma once

#include <string>

namespace Engine {

// Saves what the current render target (RenderTexture::active(), or the window) shows.
class Screenshot {
public:
    // False (and an error in the log) when the file cannot be written. Needs a current GL context.
    static bool SaveToPng(const std::string& path);
};

} // namespace Engine
