// The sound device: SDL's audio callback runs our mixer. Without a device (none present,
// none that opens, or the headless backend) channels still move on with the frame
// clock, so the game's waits for a sound to end work the same with or without sound.
#include <SDL.h>

#include <string>

#include "platform/audio/mixer.h"
#include "platform/backend/backend.h"
#include "platform/headless.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"

namespace pf {

namespace {

struct Device {
  bool started = false;
  bool subsystem = false;   // SDL's audio subsystem was initialised here
  SDL_AudioDeviceID id = 0; // 0 while the null sink stands in
};

Device& device() {
  static Device d;
  return d;
}

void SDLCALL fill_buffer(void*, Uint8* stream, int len) {
  audio::mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

void close_device() {
  Device& d = device();
  if (d.id != 0) {
    SDL_CloseAudioDevice(d.id);   // returns once the callback has finished
    d.id = 0;
  }
  if (d.subsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.subsystem = false;
  }
}

void without_device(const std::string& why) {
  close_device();
  internal::warn_once("audio-device", "No sound device could be opened (" + why + "); the game plays without sound.");
}

}  // namespace

void start_audio() {
  Device& d = device();
  if (d.started) return;
  d.started = true;
  // A run scripted from the environment is headless from here on; finding that out only
  // when graphics start would open the real sound device for a moment first.
  if (headless::installed() || internal::install_headless_from_environment()) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    without_device(SDL_GetError());
    return;
  }
  d.subsystem = true;
  SDL_AudioSpec want{};
  want.freq = audio::kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 256;
  want.callback = fill_buffer;
  SDL_AudioSpec have{};
  d.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (d.id == 0) {
    without_device(SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(d.id, 0);
}

// Sounds are always decodable; the start-up step stays for the game's order of calls.
void start_ogg_loader() {}

namespace internal {

void audio_advance(int ms) {
  if (device().id != 0) {
    if (!headless::installed()) {
      audio::release_held_channels();     // the device moves the channels itself
      return;
    }
    close_device();                       // a headless run never plays through a device
  }
  audio::advance_channels(ms);
}

void audio_shutdown() {
  close_device();
  audio::stop_all();
  device().started = false;
}

}  // namespace internal
}  // namespace pf
