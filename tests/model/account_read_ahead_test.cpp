#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/account_read_ahead.h"
#include "support/document_fixture.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

const std::string kHeader = "{\n#ver 1.1\n#StartBal 100.00\n#MinBal 0.00\n}\n";
const std::string kAccount = kHeader + "ZBT 0\nD03/04/24\nT-20.00\nPGrocer\n^\n" +
                             "ZBT 1\nD03/02/24\nT-5.00\nPBank fee\n^\n" +
                             "ZBT 0\nDnot a date\nT-1.00\nPLost\n^\n";
const std::string kChanged = kHeader + "ZBT 0\nD03/09/24\nT50.00\nPDeposit\n^\n";

// What an open left: the messages shown and the rows of both lists.
std::vector<std::string> Opened(CKXDoc& doc, const std::vector<std::string>& messages) {
  std::vector<std::string> seen = messages;
  for (ListKind list : {kRegisterList, kBankList}) {
    for (int i = 0; i < doc.Count(list); ++i) seen.push_back(doc.RowText(list, i));
  }
  return seen;
}

// A document whose open may take what was read ahead from the files as they were then.
struct ReadAhead : ::testing::Test, DocumentFixture {
  // Opens path with the read ahead of readPath in then, and gives what the open left.
  std::vector<std::string> OpenAfterReadAhead(const std::string& readPath,
                                              const std::string& path) {
    AccountReadAhead ahead(readPath, then, calendar);
    CKXDoc read{DocumentContext{calendar, files, io.ui, io.services, settings, &ahead}};
    opened = read.OnOpenDocument(path);
    return Opened(read, io.transcript.lines);
  }
  // What the same open leaves without a read ahead.
  std::vector<std::string> OpenAsAlways(const std::string& path) {
    TestServices plain;
    CKXDoc read{DocumentContext{calendar, files, plain.ui, plain.services, settings}};
    EXPECT_EQ(read.OnOpenDocument(path), opened);
    return Opened(read, plain.transcript.lines);
  }

  MemoryFiles then;
  bool opened = false;
};

TEST_F(ReadAhead, AnUnchangedFileIsTakenAsReadWithTheMessagesOfItsOpen) {
  then.files["/a.kxf"] = kAccount;
  files.files["/a.kxf"] = kAccount;
  const std::vector<std::string> seen = OpenAfterReadAhead("/a.kxf", "/a.kxf");
  EXPECT_TRUE(opened);
  EXPECT_EQ(files.calls, 0);
  EXPECT_EQ(seen, OpenAsAlways("/a.kxf"));
  EXPECT_THAT(seen, ElementsAre("message: 1 records of this account could not be read.",
                                ::testing::HasSubstr("Grocer"), ::testing::HasSubstr("Bank fee")));
}

// The file changed since, another file opened, a read ahead that failed, a file gone since.
TEST_F(ReadAhead, AnyOtherOpenReadsTheFileAsAlways) {
  struct Case {
    const char* name;
    std::string readPath;
    std::optional<std::string> then, now;
  };
  const std::vector<Case> cases = {
      {"changed since", "/a.kxf", kAccount, kChanged},
      {"another file", "/b.kxf", kAccount, kAccount},
      {"unreadable then", "/a.kxf", std::nullopt, kAccount},
      {"not an account then", "/a.kxf", std::string("not an account\n"), kAccount},
      {"gone since", "/a.kxf", kAccount, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    then.files.clear();
    files.files.clear();
    io.transcript.lines.clear();
    if (c.then) then.files["/b.kxf"] = then.files["/a.kxf"] = *c.then;
    if (c.now) files.files["/a.kxf"] = *c.now;
    files.calls = 0;
    const std::vector<std::string> seen = OpenAfterReadAhead(c.readPath, "/a.kxf");
    EXPECT_EQ(opened, c.now.has_value());
    EXPECT_EQ(files.calls, 1);
    EXPECT_EQ(seen, OpenAsAlways("/a.kxf"));
  }
}

TEST_F(ReadAhead, IsTakenOnceAndAReloadReadsTheFile) {
  then.files["/a.kxf"] = kAccount;
  files.files["/a.kxf"] = kAccount;
  AccountReadAhead ahead("/a.kxf", then, calendar);
  CKXDoc read{DocumentContext{calendar, files, io.ui, io.services, settings, &ahead}};
  ASSERT_TRUE(read.OnOpenDocument("/a.kxf"));
  files.files["/a.kxf"] = kChanged;
  ASSERT_TRUE(read.Reload());
  EXPECT_EQ(files.calls, 1);
  ASSERT_EQ(read.Count(kRegisterList), 1);
  EXPECT_EQ(read.At(0, kRegisterList).payee, "Deposit");
}

}  // namespace
}  // namespace kexa
