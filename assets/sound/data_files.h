// The data files shipped with the sounds: the eggs' rotation offsets and the default
// options.
#pragma once
#include <string>

namespace snd {

// Writes data/jajo-duze.ini, data/jajo-male.ini and data/options.ini under `dist`.
bool write_data_files(const std::string& dist, std::string& error);

}  // namespace snd
