#include "lists/profile_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

constexpr std::size_t kNoLimit = 1000;

TEST(ProfileFileTest, FindsSectionsAndKeysInAnyLetterCase) {
  ProfileFile file(
      "; comment\n"
      "stray=before any section\r\n"
      "[Food]\r\n"
      "  1 =   Groceries  \r\n"
      "2=Restaurants\r\n"
      "[ÉPICERIE]\n"
      "Clé=Valeur\n"
      "\n"
      "[empty]\n"
      "3=\n");
  EXPECT_EQ(file.Value("food", "1", kNoLimit), "Groceries");
  EXPECT_EQ(file.Value("FOOD", "2", kNoLimit), "Restaurants");
  EXPECT_EQ(file.Value("épicerie", "CLÉ", kNoLimit), "Valeur");
  EXPECT_EQ(file.Value("Empty", "3", kNoLimit), "");
  EXPECT_EQ(file.Value("Food", "3", kNoLimit), std::nullopt);
  EXPECT_EQ(file.Value("Drink", "1", kNoLimit), std::nullopt);
  EXPECT_EQ(file.Value("", "stray", kNoLimit), std::nullopt);
}

TEST(ProfileFileTest, TheFirstOfEqualSectionsAndKeysCounts) {
  ProfileFile file("[A]\nk=first\nK=second\n[a]\nk=third\nother=x\n");
  EXPECT_EQ(file.Value("A", "k", kNoLimit), "first");
  EXPECT_EQ(file.Value("A", "other", kNoLimit), std::nullopt);
  EXPECT_EQ(file.Value("a", "k", kNoLimit, 1), "third");
  EXPECT_EQ(file.Value("A", "other", kNoLimit, 1), "x");
  EXPECT_EQ(file.Value("A", "k", kNoLimit, 2), std::nullopt);
}

TEST(ProfileFileTest, ReadsNamesUpToTheLastBracketAndValuesPastTheFirstEquals) {
  ProfileFile file("[Tom [Jr.] ] trailing\nformula = a=b \n[unclosed\nx=1");
  EXPECT_EQ(file.Value("Tom [Jr.]", "formula", kNoLimit), "a=b");
  EXPECT_EQ(file.Value("unclosed", "x", kNoLimit), "1");
}

TEST(ProfileFileTest, CutsValuesAtWholeCharacters) {
  ProfileFile file("[S]\nk=Crème brûlée\n");
  EXPECT_EQ(file.Value("S", "k", 4), "Crèm");
  EXPECT_EQ(file.Value("S", "k", 11), "Crème brûlé");
  EXPECT_EQ(file.Value("S", "k", 6), "Crème");
  EXPECT_EQ(file.Value("S", "k", 0), "");
}

TEST(ProfileFileTest, ReplacingASectionKeepsEveryOtherLine) {
  ProfileFile file(
      "[Other]\r\n"
      "Keep = this  \r\n"
      "\r\n"
      "[ITEMS]\r\n"
      "1=old\r\n"
      "; note\r\n"
      "2=older\r\n"
      "\r\n"
      "[Last]\r\n"
      "x=y\r\n");
  file.ReplaceSection("Items", {{"1", "Deposit"}, {"2", "ATM"}});
  EXPECT_EQ(file.Text(),
            "[Other]\r\n"
            "Keep = this  \r\n"
            "\r\n"
            "[ITEMS]\r\n"
            "1=Deposit\r\n"
            "2=ATM\r\n"
            "; note\r\n"
            "\r\n"
            "[Last]\r\n"
            "x=y\r\n");
  EXPECT_EQ(file.Value("items", "2", kNoLimit), "ATM");
}

TEST(ProfileFileTest, AMissingSectionIsAddedAtTheEnd) {
  ProfileFile file("[Other]\nk=v");
  file.ReplaceSection("Items", {{"1", "Deposit"}});
  EXPECT_EQ(file.Text(), "[Other]\r\nk=v\r\n\r\n[Items]\r\n1=Deposit\r\n\r\n");

  ProfileFile empty;
  empty.ReplaceSection("Items", {});
  EXPECT_EQ(empty.Text(), "[Items]\r\n\r\n");
  EXPECT_EQ(empty.Text(), ProfileSectionText("Items", {}));
}

}  // namespace
}  // namespace kexa
