#include "operations/add_to_register.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/document_fixture.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

TEST(AddToRegister, InsertsAtTheDatePositionAndTellsTheView) {
  DocumentFixture f;
  f.Add(kRegisterList, 2, -10, "Early");
  f.Add(kRegisterList, 9, -10, "Late");
  Transaction t;
  t.date = DocumentFixture::March(5);
  t.amount = 25_money;
  t.payee = "Middle";
  ASSERT_TRUE(AddToRegister(f.doc, t));
  EXPECT_EQ(f.doc.At(1, kRegisterList).payee, "Middle");
  EXPECT_EQ(f.doc.At(1, kRegisterList).balance, 15.0_money);
  EXPECT_EQ(f.doc.At(2, kRegisterList).balance, 5.0_money);
  EXPECT_THAT(f.view.updates, ElementsAre("9", "3 (0, 1)", "12", "5 (0, 0)"));
  EXPECT_THAT(f.io.sounds.played, ElementsAre("ching.wav"));
  EXPECT_TRUE(f.doc.IsModified());
}

TEST(AddToRegister, AFullRegisterTakesNothing) {
  DocumentFixture f;
  f.doc.List(kRegisterList).resize(kListCapacity);
  EXPECT_FALSE(AddToRegister(f.doc, Transaction()));
  EXPECT_EQ(f.doc.Count(kRegisterList), kListCapacity);
  EXPECT_THAT(f.io.transcript.lines, ElementsAre("message: This document is full."));
  EXPECT_TRUE(f.view.updates.empty());
  EXPECT_FALSE(f.doc.IsModified());
}

TEST(NextItemNumber, FollowsTheNewestNumberedDebit) {
  struct Case {
    std::vector<std::pair<double, std::string>> register_;
    int expected;
  };
  const std::vector<Case> cases{
      {{}, 101},
      {{{-5, "ATM"}, {20, "300"}}, 101},
      {{{-5, "1500"}, {20, "7000"}, {-3, "EFT"}}, 1501},
      {{{-5, "1510"}, {-5, "1500"}}, 1501},
      {{{-5, "1510 void"}, {0, "0"}}, 1511},
      {{{0, "42"}}, 43},
  };
  for (const Case& c : cases) {
    DocumentFixture f;
    for (const auto& [amount, item] : c.register_) f.Add(kRegisterList, 1, amount).item = item;
    EXPECT_EQ(NextItemNumber(f.doc), c.expected) << c.register_.size();
  }
}

}  // namespace
}  // namespace kexa
