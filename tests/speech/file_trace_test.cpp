#include "speech/file_trace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace kexa {
namespace {

TEST(FileTraceTest, EachKindHasItsWord) {
  const std::pair<Utterance, const char*> cases[] = {
      {{UtteranceKind::Spoken, "Grocer"}, "speak Grocer"},
      {{UtteranceKind::Forced, "voice on"}, "speak voice on"},
      {{UtteranceKind::ToReader, "Register"}, "reader Register"},
      {{UtteranceKind::Sound, "ching.wav"}, "sound ching.wav"},
      {{UtteranceKind::SoundAndWait, "Cleared.wav"}, "sound-wait Cleared.wav"},
      {{UtteranceKind::Status, ""}, "status "},
      {{UtteranceKind::Forced, "two\r\nlines"}, "speak two\\nlines"},
  };
  for (const auto& [utterance, line] : cases) EXPECT_EQ(TraceLine(utterance), line);
}

TEST(FileTraceTest, LinesAreAppendedAndOnDiskAtOnce) {
  TempFolder folder("file-trace");
  const std::string path = (folder.Path() / "trace.txt").string();
  { std::ofstream(path) << "earlier\n"; }
  FileTrace trace(path);
  ASSERT_TRUE(trace.IsOpen());
  trace.Record({UtteranceKind::Spoken, "Grocer"});
  trace.RecordBeep();
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  EXPECT_EQ(text.str(), "earlier\nspeak Grocer\nbeep\n");
}

TEST(FileTraceTest, AFileThatCannotBeOpenedWritesNothing) {
  FileTrace trace("/nonexistent-folder/trace.txt");
  EXPECT_FALSE(trace.IsOpen());
  trace.RecordBeep();
}

}  // namespace
}  // namespace kexa
