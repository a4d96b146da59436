#include "engine/platform/Window.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

namespace Engine {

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
                                      settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::BeginFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) Application::Quit();
    }
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
}

void Window::Render() {
    glViewport(0, 0, pixelWidth, pixelHeight);
    glClearColor(0.53f, 0.74f, 0.92f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}

} // namespace Engine
