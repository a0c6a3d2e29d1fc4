#include "sona/voice_settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "sona/information_text.h"

namespace kexa {
namespace {

TEST(VoiceSettingsStore, KeepsTheSettingsAndFallsBackOnBadValues) {
  QTemporaryDir folder;
  const VoiceSettingsStore store(folder.path() + "/Norvane/sona.conf");
  EXPECT_EQ(store.Load(), VoiceSettings{});

  const VoiceSettings chosen{"English (Great Britain)", 260, 30, 150};
  store.Save(chosen);
  EXPECT_EQ(store.Load(), chosen);
  const VoiceSettings system{"Alan", 200, 60, 90, VoiceSettings::kSystemSpeech, "festival"};
  store.Save(system);
  EXPECT_EQ(store.Load(), system);

  QFile file(folder.path() + "/Norvane/sona.conf");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Voice]\nRate=fast\nPitch=900\nVolume=-4\n");
  file.close();
  EXPECT_EQ(store.Load(), (VoiceSettings{"English (America)", 175, 100, 0}));
}

TEST(CopyZeroTerminated, FitsTheBufferWithoutCuttingACharacter) {
  const struct {
    std::string text;
    std::size_t size;
    std::string expected;
  } cases[] = {
      {"voice", 16, "voice"},
      {"voice", 6, "voice"},
      {"voice", 5, "voic"},
      {"caf\xC3\xA9", 5, "caf"},  // é is two bytes: it does not fit
      {"caf\xC3\xA9", 6, "caf\xC3\xA9"},
      {"\xE2\x82\xAC"
       "5",
       3, ""},  // the euro sign is three bytes
      {"", 1, ""},
  };
  for (const auto& test : cases) {
    std::string buffer(test.size, 'x');
    CopyZeroTerminated(test.text, buffer);
    EXPECT_EQ(std::string(buffer.c_str()), test.expected) << test.text << " in " << test.size;
  }
}

}  // namespace
}  // namespace kexa
