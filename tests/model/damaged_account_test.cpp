#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/document_fixture.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kHeader = "{\n#ver 1.1\n#StartBal 0.00\n#MinBal 0.00\n#NextImport 01/01/80\n}\n";

std::string Record(const std::string& date, const std::string& amount, const std::string& payee) {
  return "ZBT 0\nD" + date + "\nT" + amount + "\nC \nP" + payee + "\n^\n";
}

// Two whole records, then one cut inside its amount: -4445.71 once read as -44.00.
const std::string kCutAccount = kHeader + Record("03/01/24", "-12.00", "Cafe") +
                                Record("03/02/24", "-40.00", "Grocer") + "ZBT 0\nD03/05/24\nT-44";

class DamagedAccountTest : public testing::Test, public DocumentFixture {
 protected:
  bool Open(const std::string& text) {
    files.files["/a.kxf"] = text;
    return doc.OnOpenDocument("/a.kxf");
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : io.ui.messageBoxes) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(DamagedAccountTest, ACutAccountIsSaidAndItsOriginalKeptAtTheFirstSave) {
  ASSERT_TRUE(Open(kCutAccount));
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_TRUE(doc.IsDamaged());
  EXPECT_THAT(Messages(), ElementsAre("1 records of this account could not be read."));

  io.ui.answers.push_back(MessageAnswer::Yes);
  ASSERT_TRUE(doc.OnSaveDocument("/a.kxf"));
  EXPECT_EQ(io.ui.messageBoxes.at(1).buttons, MessageButtons::YesNo);
  EXPECT_THAT(io.ui.messageBoxes.at(1).text, testing::HasSubstr("/a.kxf.damaged"));
  EXPECT_EQ(files.files.at("/a.kxf.damaged"), kCutAccount);
  EXPECT_EQ(files.files.at("/a.kxf"),
            "{\r\n#ver 1.1\r\n#StartBal 0.00\r\n#MinBal 0.00\r\n#NextImport 01/01/80\r\n}\r\n"
            "ZBT 0\r\nD03/01/24\r\nT-12.00\r\nC \r\nPCafe\r\n^\r\n"
            "ZBT 0\r\nD03/02/24\r\nT-40.00\r\nC \r\nPGrocer\r\n^\r\n");

  // The file written is whole: the next save asks nothing.
  EXPECT_FALSE(doc.IsDamaged());
  ASSERT_TRUE(doc.OnSaveDocument("/a.kxf"));
  EXPECT_EQ(io.ui.messageBoxes.size(), 2u);
}

TEST_F(DamagedAccountTest, DecliningTheSaveLeavesTheFileAsItWas) {
  ASSERT_TRUE(Open(kCutAccount));
  io.ui.answers.push_back(MessageAnswer::No);
  EXPECT_FALSE(doc.OnSaveDocument("/a.kxf"));
  EXPECT_EQ(files.files.at("/a.kxf"), kCutAccount);
  EXPECT_EQ(files.files.count("/a.kxf.damaged"), 0u);
  EXPECT_TRUE(doc.IsDamaged());
}

TEST_F(DamagedAccountTest, AnEarlierCopyIsNotWrittenOver) {
  files.files["/a.kxf.damaged"] = "earlier";
  ASSERT_TRUE(Open(kCutAccount));
  io.ui.answers.push_back(MessageAnswer::Yes);
  ASSERT_TRUE(doc.OnSaveDocument("/a.kxf"));
  EXPECT_EQ(files.files.at("/a.kxf.damaged"), "earlier");
  EXPECT_EQ(files.files.at("/a.kxf.damaged.1"), kCutAccount);
}

TEST_F(DamagedAccountTest, CountsEveryRecordLeftOutAndNothingForBlankText) {
  const struct {
    std::string text;
    int read;
    std::vector<std::string> messages;
  } cases[] = {
      {kHeader + Record("03/01/24", "-12.00", "Cafe") + "\r\n \n", 1, {}},
      {kHeader + Record("13/45/24", "-12.00", "Bad date") + Record("03/02/24", "", "No amount") +
           Record("03/03/24", "5.00", "Kept"),
       1,
       {"2 records of this account could not be read."}},
      // A record without its end line is not whole, even when every field came through.
      {kHeader + Record("03/01/24", "-12.00", "Cafe") + "ZBT 0\nD03/05/24\nT-4445.71\nPRent\n",
       1,
       {"1 records of this account could not be read."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    io.ui.messageBoxes.clear();
    ASSERT_TRUE(Open(c.text));
    EXPECT_EQ(doc.Count(kRegisterList), c.read);
    EXPECT_EQ(doc.IsDamaged(), !c.messages.empty());
    EXPECT_EQ(Messages(), c.messages);
  }
}

}  // namespace
}  // namespace kexa
