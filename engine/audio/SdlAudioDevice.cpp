/*
 * Opens the default SDL output and lets SDL's audio thread pull the mix through a callback. The
 * mixer is passed as a bare pointer, so it must outlive the device.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/AudioSettings.h"
#include "engine/audio/SoftwareMixer.h"

#include <SDL.h>

namespace Engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(SoftwareMixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSettings::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioSettings::kOutputChannels;
    // About 10 ms: short enough that an effect lands with its frame.
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // The last 0 allows no change of format, so Pull can count on stereo floats at the mixer's
    // rate.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        error = SDL_GetError();
        // No object exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> opened(new SdlAudioDevice());
    opened->device = id;
    opened->driver = std::string("SDL ") + SDL_GetCurrentAudioDriver();
    // SDL opens devices paused; the callback starts running only from here.
    SDL_PauseAudioDevice(id, 0);
    return opened;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Returns once the callback has finished, so the mixer may go after this.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL gives the length in bytes: 4096 bytes at 8 per stereo frame make 512 frames.
void SdlAudioDevice::Pull(void* mixer, unsigned char* stream, int length) {
    static_cast<SoftwareMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                            length / static_cast<int>(sizeof(float) * AudioSettings::kOutputChannels));
}

} // namespace Engine
