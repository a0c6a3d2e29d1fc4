#include "ui/printing/loaded_printing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "contracts/print_painter.h"
#include "contracts/register_font.h"
#include "platform_embosser/private_cupsd.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"
#include "support/test_application.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One page with one line of text.
class OneLine final : public PrintJob {
 public:
  explicit OneLine(std::string text) : text_(std::move(text)) {}

  int Begin(PrintPainter& painter, const PrintDevice&) override {
    RegisterFont font;
    font.height = -12;
    painter.SelectFont(font);
    return 1;
  }
  void PrintPage(PrintPainter& painter, int) override {
    painter.DrawText(text_, DeviceBox{0, 0, 4000, 400}, TextAlign::Left);
  }
  void End() override {}

 private:
  std::string text_;
};

// The printing library as the program loads it, on a private cupsd whose default queue
// "Office" keeps what it is sent.
class LoadedPrintingTest : public testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    if (auto reason = cupsd.Start()) GTEST_SKIP() << "no private cupsd: " << *reason;
    setenv("CUPS_SERVER", cupsd.Socket().c_str(), 1);
    ASSERT_TRUE(cupsd.AddCaptureQueue("Office")) << cupsd.Log();
    ASSERT_TRUE(cupsd.Admin("-d Office"));
  }

  PrivateCupsd cupsd;
  LoadedPrinting printing{nullptr, {KEXA_PRINTING_LIBRARY}};
};

TEST_F(LoadedPrintingTest, PrintsPagesOnTheDefaultPrinterAndOffersTheRawQueues) {
  EXPECT_THAT(printing.PrinterNames(), ElementsAre("Office"));
  OneLine job("Village Bakery");
  ASSERT_TRUE(printing.Run(job));
  const std::optional<std::string> bytes = cupsd.JobBytes(1);
  ASSERT_TRUE(bytes) << cupsd.Log();
  TempFolder folder("loaded-printing");
  const std::string pdf = (folder.Path() / "job.pdf").string();
  std::ofstream(pdf, std::ios::binary) << *bytes;
  EXPECT_THAT(PdfText(pdf), HasSubstr("Village Bakery"));
}

TEST(LoadedPrintingWithoutItsLibrary, PrintsNothingAndOffersNoQueues) {
  TestApplication();
  LoadedPrinting printing(nullptr, {"/nowhere/libkexa-printing.so"});
  OneLine job("Village Bakery");
  EXPECT_TRUE(printing.ChoosePrinter());  // so that the print says it could not start
  EXPECT_FALSE(printing.Run(job));
  int previews = 0;
  printing.Preview([&](PagePrinter& shown) {
    ++previews;
    EXPECT_FALSE(shown.Run(job));
  });
  EXPECT_EQ(previews, 1);
  EXPECT_THAT(printing.PrinterNames(), IsEmpty());
  EXPECT_EQ(printing.SendRaw("Office", "a.kxf", "x"), "The printing library could not be loaded.");
}

}  // namespace
}  // namespace kexa
