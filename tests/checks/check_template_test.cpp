#include <gtest/gtest.h>

#include <string>

#include "printing/check_template.h"
#include "printing/check_template_names.h"

namespace kexa {
namespace {

CheckTemplate Numbered() {
  CheckTemplate layout;
  std::int32_t next = 1;
  for (TemplateBox& box : layout.fields) {
    box = {next, next + 1, next + 2, next + 3};
    next += 4;
  }
  layout.offsetRight = -1440;
  layout.offsetDown = 28800;
  return layout;
}

TEST(CheckTemplateFileTest, IsTheVersionThenTwentyTwoLittleEndianIntegers) {
  const std::string bytes = WriteCheckTemplate(Numbered());
  ASSERT_EQ(bytes.size(), 92u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x00\x00\x01\x00\x01\x00\x00\x00", 8));
  EXPECT_EQ(bytes.substr(84, 8), std::string("\x60\xFA\xFF\xFF\x80\x70\x00\x00", 8));
  EXPECT_EQ(ReadCheckTemplate(bytes), Numbered());
  EXPECT_EQ(ReadCheckTemplate(bytes + "more"), Numbered());
}

TEST(CheckTemplateFileTest, RefusesShortFilesAndOtherVersions) {
  const std::string bytes = WriteCheckTemplate(Numbered());
  EXPECT_FALSE(ReadCheckTemplate(bytes.substr(0, 91)));
  EXPECT_FALSE(ReadCheckTemplate(""));
  for (const std::size_t at : {0u, 1u, 2u, 3u}) {
    std::string other = bytes;
    other[at] = static_cast<char>(other[at] ^ 0x01);
    EXPECT_FALSE(ReadCheckTemplate(other)) << "byte " << at;
  }
}

TEST(CheckTemplateNamesTest, BuiltInsAreKnownByTheirExactNames) {
  const std::optional<CheckTemplate> business = BuiltInCheckTemplate("*Business");
  ASSERT_TRUE(business);
  EXPECT_EQ(business->Field(CheckField::Words), (TemplateBox{320, 2085, 9660, 2370}));
  EXPECT_EQ(BuiltInCheckTemplate("*Large Print")->Field(CheckField::Memo),
            (TemplateBox{1240, 3180, 5480, 3465}));
  EXPECT_EQ(DefaultCheckTemplate().Field(CheckField::Date), (TemplateBox{5475, 225, 6915, 510}));
  EXPECT_EQ(DefaultCheckTemplate().offsetRight, 0);
  EXPECT_FALSE(BuiltInCheckTemplate("*wallet"));
  EXPECT_FALSE(BuiltInCheckTemplate("Wallet"));
  EXPECT_TRUE(IsBuiltInTemplateName("*Anything"));
  EXPECT_FALSE(IsBuiltInTemplateName("Home"));
}

TEST(CheckTemplateNamesTest, SavingABuiltInMakesAModifiedUserTemplate) {
  EXPECT_EQ(SavedTemplateName("*Wallet"), "Wallet (modified)");
  EXPECT_EQ(SavedTemplateName("*Large Print"), "Large Print (modified)");
  EXPECT_EQ(SavedTemplateName("Home"), "Home");
}

TEST(CheckTemplateNamesTest, EnteredNamesBecomePlainFileNames) {
  struct Case {
    const char* entered;
    const char* name;
  };
  for (const Case c : {Case{"  **Checks  ", "Checks"}, Case{"C:\\x\\Home", "Home"},
                       Case{"/tmp/a/", "a"}, Case{"a/b\\", "b"}, Case{"Home", "Home"},
                       Case{"***", ""}, Case{"\t", ""}, Case{"x/\\", "x"}}) {
    EXPECT_EQ(CleanTemplateName(c.entered), c.name) << c.entered;
  }
}

}  // namespace
}  // namespace kexa
