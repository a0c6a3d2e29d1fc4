#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kexa {

// A file on disk written with its folders, or read whole; empty when it cannot be read.
inline void WriteFileText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

inline std::string ReadFileText(const std::filesystem::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace kexa
