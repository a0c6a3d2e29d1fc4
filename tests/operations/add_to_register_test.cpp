#include "operations/add_to_register.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  t.amount = 25;
  t.payee = "Middle";
  ASSERT_TRUE(AddToRegister(f.doc, t));
  EXPECT_EQ(f.doc.At(1, kRegisterList).payee, "Middle");
  EXPECT_EQ(f.doc.At(1, kRegisterList).balance, 15.0);
  EXPECT_EQ(f.doc.At(2, kRegisterList).balance, 5.0);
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

}  // namespace
}  // namespace kexa
