// Writes sample buffers as Ogg Vorbis files through libvorbisenc.
#pragma once
#include <string>

#include "sound/synth.h"

namespace snd {

// Variable bit rate at a fixed quality. The stream's serial number comes from `name`, the
// file's path inside the game folder, so the same file comes out wherever the folder is.
// False (and `error` set) on failure.
bool write_vorbis(const std::string& path, const std::string& name, const Mono& mono, std::string& error);
bool write_vorbis(const std::string& path, const std::string& name, const Stereo& stereo, std::string& error);

}  // namespace snd
