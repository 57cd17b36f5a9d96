// The whole of a file as its bytes, for the helpers and the targets that read back what
// the game wrote; empty when the file cannot be read.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

inline std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace test
