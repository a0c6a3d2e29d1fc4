#include "platform/printing/cups_raw_printer.h"

#include <cups/cups.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "platform/braille/louis_braille_translator.h"
#include "platform_embosser/private_cupsd.h"
#include "printing/embosser.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

// A private cupsd with the capture queue "Embosser"; the printer and the client library
// talk to it alone.
class CupsRawPrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    if (auto reason = cupsd.Start()) GTEST_SKIP() << "no private cupsd: " << *reason;
    setenv("CUPS_SERVER", cupsd.Socket().c_str(), 1);
    cupsSetServer(cupsd.Socket().c_str());
    ASSERT_TRUE(cupsd.AddCaptureQueue("Embosser")) << cupsd.Log();
  }

  // The title and format of the queue's only job.
  std::pair<std::string, std::string> OnlyJob() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Embosser", 0, CUPS_WHICHJOBS_ALL);
    EXPECT_EQ(count, 1);
    std::pair<std::string, std::string> job;
    if (count > 0) job = {jobs[0].title, jobs[0].format};
    cupsFreeJobs(count, jobs);
    return job;
  }

  PrivateCupsd cupsd;
  CupsRawPrinter printer;
};

TEST_F(CupsRawPrinterTest, TheBytesArriveUnchangedAsOneRawJobNamedForTheAccount) {
  std::string bytes = "\r\n  -40.00  +960.00 03/01/24 x\r\n            ,CORN] GROC]\r\n\f";
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  bytes += std::string(300 * 1024, '#');  // more than one write
  EXPECT_EQ(printer.SendRaw("Embosser", "checking.kxf", bytes), std::nullopt);
  EXPECT_EQ(cupsd.JobBytes(1), bytes);
  EXPECT_EQ(OnlyJob(), std::make_pair(std::string("checking.kxf"), std::string(CUPS_FORMAT_RAW)));
}

TEST_F(CupsRawPrinterTest, ListsTheQueuesWithTheDefaultFirst) {
  ASSERT_TRUE(cupsd.AddCaptureQueue("Office"));
  ASSERT_TRUE(cupsd.Admin("-d Office"));
  EXPECT_THAT(printer.PrinterNames(), ElementsAre("Office", "Embosser"));
}

TEST_F(CupsRawPrinterTest, AQueueThatIsNotThereOrAServerThatIsGoneGivesAReason) {
  const std::optional<std::string> unknown = printer.SendRaw("Nowhere", "checking.kxf", "x");
  ASSERT_TRUE(unknown.has_value());
  EXPECT_FALSE(unknown->empty());
  cupsd.Stop();
  const std::optional<std::string> gone = printer.SendRaw("Embosser", "checking.kxf", "x");
  ASSERT_TRUE(gone.has_value());
  EXPECT_FALSE(gone->empty());
}

// Emboss Register in an account window, with the real braille module, to the queue:
// the embosser receives exactly what kexa-cli writes to a file for the same account.
TEST_F(CupsRawPrinterTest, EmbossRegisterSendsTheAccountsBrailleToTheEmbosser) {
  auto braille = LouisBrailleTranslator::Create("en-us-brf.dis,en-ueb-g2.ctb");
  ASSERT_NE(braille, nullptr);
  RegisterSession session;
  Embosser embosser{EmbosserParts{
      session.io.ui, session.io.services, session.files, &printer, session.calendar,
      session.settings,
      [&braille](std::string_view text) { return braille->Translate(text).value_or(""); }}};
  session.view.SetEmbosser(&embosser);
  std::ifstream account(std::string(KEXA_TEST_DATA) + "/cli/documents/checking.kxf",
                        std::ios::binary);
  ASSERT_TRUE(
      session.OpenText("checking.kxf", std::string(std::istreambuf_iterator<char>(account), {})));
  session.Take();
  EmbosserChoice choice;
  choice.printer = "Embosser";
  session.io.ui.embosserAnswers.push_back(choice);
  session.Press(Key::Ctrl(KeyCode::M));
  EXPECT_THAT(session.Take(),
              ElementsAre("dialog: Emboss", "status: Register sent to the embosser."));
  std::ifstream expected(std::string(KEXA_TEST_DATA) + "/cli/checking.brf", std::ios::binary);
  EXPECT_EQ(cupsd.JobBytes(1), std::string(std::istreambuf_iterator<char>(expected), {}));
}

}  // namespace
}  // namespace kexa
