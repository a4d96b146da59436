#include "engine/platform/Window.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace Engine {
namespace {

// Closing the last GL window unloads the driver, and the leak checker at exit then takes what the driver
// kept in its globals for leaks of unknown origin. Marking every library loaded so far as never to be
// unloaded keeps those blocks reachable; the driver's threads still end with its display.
void KeepLoadedLibrariesMapped() {
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

} // namespace

bool Window::DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogWarning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<Window> result(new Window());
    result->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                      settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                          (settings.hidden ? SDL_WINDOW_HIDDEN : 0));
    if (!result->window) {
        Debug::LogWarning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (!result->context) {
        Debug::LogWarning(std::string("No OpenGL ES 3.0 context: ") + SDL_GetError());
        return nullptr;
    }
    // The main loop paces frames itself.
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(result->window, &result->pixelWidth, &result->pixelHeight);
    return result;
}

Window::~Window() {
    KeepLoadedLibrariesMapped();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::BeginFrame() {
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    Screen::SetSize(pixelWidth, pixelHeight);
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Mouse and touch come in window points from the top left; the game reads pixels from the bottom left.
    auto toScreen = [&](float x, float y) {
        return Vector2(x * pixelWidth / windowWidth, pixelHeight - y * pixelHeight / windowHeight);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) Application::Quit();
            Input::SetKey(event.key.keysym.sym, true);
            break;
        case SDL_KEYUP: Input::SetKey(event.key.keysym.sym, false); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                Input::SetPointer(event.type == SDL_MOUSEBUTTONDOWN, toScreen(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::SetPointer(Input::PointerHeld(), toScreen(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger steers; fingers come normalised to the window.
            if (event.type == SDL_FINGERDOWN && pointerFinger < 0) pointerFinger = event.tfinger.fingerId;
            if (event.tfinger.fingerId != pointerFinger) break;
            const bool held = event.type != SDL_FINGERUP;
            if (!held) pointerFinger = -1;
            Input::SetPointer(held, toScreen(event.tfinger.x * float(windowWidth), event.tfinger.y * float(windowHeight)));
            break;
        }
        default: break;
        }
    }
}

void Window::Present() { SDL_GL_SwapWindow(window); }

} // namespace Engine
