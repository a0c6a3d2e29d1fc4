#include "platform/speech/program_library.h"

#include <dlfcn.h>

#include <system_error>

namespace kexa {

namespace {

bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::vector<std::filesystem::path> ProgramLibraryLocations(std::string_view fileName) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::vector<std::filesystem::path> locations;
  if (error) return locations;
  locations.push_back(
      (program.parent_path() / KEXA_SONA_FROM_PROGRAM / fileName).lexically_normal());
  if (Inside(program, KEXA_BUILD_TREE)) {
    locations.push_back(std::filesystem::path(KEXA_SONA_BUILD_DIR) / fileName);
  }
  return locations;
}

void* OpenProgramLibrary(const std::vector<std::filesystem::path>& locations) {
  for (const std::filesystem::path& location : locations) {
    if (void* handle = dlopen(location.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
      return handle;
    }
  }
  return nullptr;
}

}  // namespace kexa
