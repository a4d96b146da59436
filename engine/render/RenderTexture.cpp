/*
 * Owns a framebuffer with a colour texture and a depth buffer, built lazily by the first call that
 * needs a GL name and freed by Release or the destructor. A nonzero framebuffer name marks the set
 * as built. One shared pointer names the target that reads go to.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Not owned; the destructor clears it so that it cannot outlive its texture.
RenderTexture* activeTexture = nullptr;

} // namespace

RenderTexture::RenderTexture(int width, int height) : pixelWidth(width), pixelHeight(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("RenderTexture needs a positive size");
}

RenderTexture::~RenderTexture() {
    // Cameras hold a plain pointer to their target, so it is cleared before the GL objects go;
    // those cameras then draw to the window.
    for (Camera* camera : Camera::allCameras())
        if (camera->targetTexture() == this) camera->SetTargetTexture(nullptr);
    if (activeTexture == this) activeTexture = nullptr;
    Release();
}

bool RenderTexture::Create() {
    if (framebuffer) return true;
    colour = CreateLinearTexture(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixelWidth, pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixelWidth, pixelHeight);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Building leaves the window's framebuffer bound, so callers must bind their own target after
    // this call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError("Render texture " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
                        " is not usable (framebuffer status " + std::to_string(status) + ")");
        // Frees the partial set and zeroes the names, so the next use tries, and logs, again.
        Release();
        return false;
    }
    return true;
}

void RenderTexture::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (colour) glDeleteTextures(1, &colour);
    // The zeros mark the set as not built and make a second Release do nothing.
    framebuffer = depth = colour = 0;
}

unsigned RenderTexture::NativeTexture() {
    Create();
    return colour;
}

unsigned RenderTexture::Framebuffer() {
    Create();
    return framebuffer;
}

RenderTexture* RenderTexture::active() { return activeTexture; }
void RenderTexture::SetActive(RenderTexture* texture) { activeTexture = texture; }

void RenderTexture::BindActive() {
    // A texture that cannot be built reads as the window rather than as a dead framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, activeTexture ? activeTexture->Framebuffer() : 0);
}

} // namespace Engine
