#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/map_environment.h"
#include "support/memory_files.h"

namespace kexa {

inline constexpr const char* kProgramFolder = "/opt/kexa/share/kexa";
inline const std::string kUserDataFolder = "/home/ann/.local/share/Norvane/Kexa";

// A test over a disk in memory holding Ann's home folder, which HOME names.
class HomeOnDiskTest : public ::testing::Test {
 protected:
  HomeOnDiskTest() {
    environment.variables["HOME"] = "/home/ann";
    disk.AddFolder("/home/ann");
  }

  MemoryFiles disk;
  MapEnvironment environment;
};

}  // namespace kexa
