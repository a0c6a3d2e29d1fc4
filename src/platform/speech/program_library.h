#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace kexa {

// Where a library of the program's own is looked for, in order: beside the installed
// program, then in the build tree when the program runs from there.
std::vector<std::filesystem::path> ProgramLibraryLocations(std::string_view fileName);

// The first of the locations that loads, resolved at once; none when none does. The library
// stays mapped after dlclose: it may use Qt and threads of its own.
void* OpenProgramLibrary(const std::vector<std::filesystem::path>& locations);

}  // namespace kexa
