#include "platform/speech/speech_engine_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <vector>

namespace kexa {
namespace {

using Calls = std::vector<std::int32_t>;

// The fake library's record of its calls; it stays loaded once opened.
struct FakeRecord {
  FakeRecord() {
    void* handle = dlopen(KEXA_FAKE_SONA, RTLD_NOW | RTLD_NODELETE);
    calls = reinterpret_cast<const Calls* (*)()>(dlsym(handle, "FakeSonaCalls"))();
    startWindow = reinterpret_cast<std::intptr_t (*)()>(dlsym(handle, "FakeSonaStartWindow"));
    reinterpret_cast<void (*)()>(dlsym(handle, "FakeSonaReset"))();
  }
  const Calls* calls;
  std::intptr_t (*startWindow)();
};

class SpeechEngineLibraryTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("FAKE_SONA_START_RESULT"); }

  FakeRecord fake_;
  const std::intptr_t mainWindow_ = 0x1234;
};

TEST_F(SpeechEngineLibraryTest, StartsTheEngineAndTellsItTheProgramIsReady) {
  SpeechEngineLibrary library({"/nonexistent/libsona.so", KEXA_FAKE_SONA});
  EXPECT_EQ(library.Load(mainWindow_), std::nullopt);
  EXPECT_TRUE(library.Loaded());
  EXPECT_EQ(*fake_.calls, (Calls{1, 28}));
  EXPECT_EQ(fake_.startWindow(), mainWindow_);

  EXPECT_EQ(library.Call(3, 0), 0);
  library.Unload();
  EXPECT_EQ(*fake_.calls, (Calls{1, 28, 3, 2}));
  EXPECT_FALSE(library.Loaded());
  EXPECT_EQ(library.Call(3), -1);
}

TEST_F(SpeechEngineLibraryTest, ShutsTheEngineDownWhenDestroyed) {
  {
    SpeechEngineLibrary library({KEXA_FAKE_SONA});
    ASSERT_EQ(library.Load(mainWindow_), std::nullopt);
  }
  EXPECT_EQ(*fake_.calls, (Calls{1, 28, 2}));
}

struct LoadFailure {
  const char* name;
  const char* library;
  const char* startResult;
  const char* message;
  Calls calls;
};

const LoadFailure kLoadFailures[] = {
    {"Missing",
     "/nonexistent/libsona.so",
     nullptr,
     "Unable to load SONA.\nPlease reinstall the program.",
     {}},
    {"NotALibrary", __FILE__, nullptr, "Unable to load SONA.\nPlease reinstall the program.", {}},
    {"NoEntryPoint", KEXA_FAKE_SONA_NO_ENTRY, nullptr, "SONA GetProcAddress failed.", {}},
    {"StartFails",
     KEXA_FAKE_SONA,
     "80004005",
     "Error starting SONA.\nError code = 80004005",
     {1, 2}},
    {"StartFailsWithSmallCode",
     KEXA_FAKE_SONA,
     "2a",
     "Error starting SONA.\nError code = 0000002a",
     {1, 2}},
};

class LoadFailureTest : public SpeechEngineLibraryTest,
                        public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, ShowsItsMessageAndLeavesTheLibraryUnloaded) {
  if (GetParam().startResult != nullptr) {
    setenv("FAKE_SONA_START_RESULT", GetParam().startResult, 1);
  }
  SpeechEngineLibrary library({GetParam().library});
  EXPECT_EQ(library.Load(mainWindow_), GetParam().message);
  EXPECT_FALSE(library.Loaded());
  EXPECT_EQ(library.Call(3), -1);
  EXPECT_EQ(*fake_.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(SpeechEngineLibrary, LoadFailureTest, ::testing::ValuesIn(kLoadFailures),
                         [](const auto& test) { return test.param.name; });

TEST(SpeechEngineLibraryLocations, InstallTreeFirstThenTheBuildTreeTheProgramRunsFrom) {
  const std::vector<std::filesystem::path> locations = SpeechEngineLibrary::DefaultLocations();
  ASSERT_EQ(locations.size(), 2u);
  EXPECT_EQ(locations[0].filename(), "libsona.so");
  EXPECT_NE(locations[0].string().find("kexa"), std::string::npos);
  EXPECT_EQ(locations[1], std::filesystem::path(KEXA_SONA_LIBRARY));
}

TEST(SpeechEngineLibraryLocations, FindTheRealEngineWhichNeedsTheProgramsApplication) {
  if (QCoreApplication::instance() != nullptr) {
    GTEST_SKIP() << "needs a process without an application object";
  }
  SpeechEngineLibrary library;
  EXPECT_EQ(library.Load(0), "Error starting SONA.\nError code = 00005301");
}

// Preparing runs before the program has an application: it must need none, and loading
// goes on as before.
TEST(SpeechEngineLibraryLocations, ARealEnginePreparedBeforeTheApplicationStillNeedsOneToStart) {
  if (QCoreApplication::instance() != nullptr) {
    GTEST_SKIP() << "needs a process without an application object";
  }
  SpeechEngineLibrary::Prepare();
  SpeechEngineLibrary library;
  EXPECT_EQ(library.Load(0), "Error starting SONA.\nError code = 00005301");
}

}  // namespace
}  // namespace kexa
