#include "lists/pay_name_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/pay_name_file.h"

namespace kexa {
namespace {

std::vector<std::string> Names(const PayNameList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.PayNameCount(); ++i) names.push_back(list.PayNameAt(i).name);
  return names;
}

PayNameList Read(std::string_view text) {
  auto list = ReadPayNameFile(ProfileFile(text));
  EXPECT_TRUE(list.has_value());
  return list.value_or(PayNameList());
}

TEST(PayNameListTest, KeepsNamesInOrderWithoutRegardToLetterCase) {
  PayNameList list;
  for (const char* name : {"zeta", "Émile", "acme", "Beta", "ÅSA", "_first", "Delta"}) {
    list.StorePayName({1.0_money, name, "", ""}, true);
  }
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"_first", "acme", "Beta", "Delta", "zeta", "ÅSA", "Émile"}));
  list.DeletePayName(0);
  EXPECT_EQ(list.PayNameAt(0).name, "acme");
}

TEST(PayNameListTest, AKnownNameIsReplacedOnlyWithUpdate) {
  PayNameList list;
  list.StorePayName({-5.0_money, "Acme", "Tools", "Hammers"}, true);
  list.StorePayName({-9.0_money, "Zed", "", ""}, true);

  EXPECT_EQ(list.StorePayName({-7.5_money, "ACME", "Home", ""}, false), 0);
  EXPECT_EQ(list.PayNameAt(0).name, "Acme");
  EXPECT_EQ(list.PayNameAt(0).amount, -5.0_money);

  EXPECT_EQ(list.StorePayName({-7.5_money, "ACME", "Home", ""}, true), 0);
  EXPECT_EQ(list.PayNameAt(0).name, "ACME");
  EXPECT_EQ(list.PayNameAt(0).amount, -7.5_money);
  EXPECT_EQ(list.PayNameAt(0).subcategory, "");
  EXPECT_EQ(list.PayNameCount(), 2);
}

TEST(PayNameListTest, CutsTextsToWhatARecordHolds) {
  PayNameList list;
  std::string longName(70, 'n');
  list.StorePayName(
      {0.0_money, longName, std::string(40, 'c'), "Sous-catégorie très longue, vraiment"}, true);
  EXPECT_EQ(list.PayNameAt(0).name, longName.substr(0, 63));
  EXPECT_EQ(list.PayNameAt(0).category, std::string(31, 'c'));
  EXPECT_EQ(list.PayNameAt(0).subcategory, "Sous-catégorie très longue, vra");
}

TEST(PayNameListTest, ReadsEachNameWithTheAmountAndCategoriesOfItsSection) {
  PayNameList list = Read(
      "[Names]\n1=NoAmount\n2=Employer\n3=Grocer\n4=Bakery\n5=Blank\n6=grocer\n7=Odd\n"
      "[NoAmount]\nCat=Food\nSubcat=Bread\n"
      "[Employer]\nAmount=950.00\nCat=Salary\n"
      "[GROCER]\nAmount=-12.5\nCat=Food\nSubcat=Groceries\n"
      "[Bakery]\nAmount=12abc\nSubcat=Bread\n"
      "[Blank]\nAmount=\n"
      "[Odd]\nAmount=abc\n");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Bakery", "Employer", "grocer", "Odd"}));
  const PayName& bakery = list.PayNameAt(0);
  EXPECT_EQ(bakery.amount, 12.0_money);
  EXPECT_EQ(bakery.category, "");
  EXPECT_EQ(bakery.subcategory, "");  // no Cat, so Subcat is not read
  EXPECT_EQ(list.PayNameAt(1).category, "Salary");
  EXPECT_EQ(list.PayNameAt(2).amount, -12.5_money);
  EXPECT_EQ(list.PayNameAt(2).subcategory, "Groceries");
  EXPECT_EQ(list.PayNameAt(3).amount, 0.0_money);
}

TEST(PayNameListTest, WritesCategoriesOnlyWhereTheyAreKnown) {
  PayNameList list;
  list.StorePayName({-54.2_money, "City Power", "Utilities", "Electric"}, true);
  list.StorePayName({950.0_money, "Employer", "Salary", ""}, true);
  list.StorePayName({-3.0_money, "Kiosk", "", "Papers"}, true);
  std::string text = PayNameFileText(list);
  EXPECT_EQ(text,
            "[Names]\r\n1=City Power\r\n2=Employer\r\n3=Kiosk\r\n\r\n"
            "[City Power]\r\nAmount=-54.20\r\nCat=Utilities\r\nSubcat=Electric\r\n\r\n"
            "[Employer]\r\nAmount=950.00\r\nCat=Salary\r\n\r\n"
            "[Kiosk]\r\nAmount=-3.00\r\n\r\n");
  EXPECT_EQ(PayNameFileText(Read(text)), text);
}

TEST(PayNameListTest, APayNameNamedLikeTheListSectionKeepsItsRecord) {
  PayNameList list;
  list.StorePayName({-12.5_money, "names", "Books", "Phone"}, true);
  list.StorePayName({-2.0_money, "Acme", "", ""}, true);
  PayNameList again = Read(PayNameFileText(list));
  ASSERT_EQ(Names(again), (std::vector<std::string>{"Acme", "names"}));
  const PayName& names = again.PayNameAt(1);
  EXPECT_EQ(names.amount, -12.5_money);
  EXPECT_EQ(names.category, "Books");
  EXPECT_EQ(names.subcategory, "Phone");
}

TEST(PayNameListTest, ABlankNameIsNotWritten) {
  PayNameList list;
  list.StorePayName({-1.0_money, " ", "", ""}, true);
  list.StorePayName({-2.0_money, "Acme", "", ""}, true);
  EXPECT_EQ(Names(Read(PayNameFileText(list))), (std::vector<std::string>{"Acme"}));
}

}  // namespace
}  // namespace kexa
