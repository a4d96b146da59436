#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace Engine {

class SoftwareMixer;

// The system's audio output through SDL: its thread pulls the mix (SDL converts it when the hardware
// wants another format).
class SdlAudioDevice : public AudioDevice {
public:
    // Null, with the reason in error, when there is no audio device to open.
    static std::unique_ptr<SdlAudioDevice> Open(SoftwareMixer& mixer, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view name() const override { return driver; }

private:
    SdlAudioDevice() = default;
    static void Pull(void* mixer, unsigned char* stream, int length);

    unsigned int device = 0;
    std::string driver;
};

} // namespace Engine
