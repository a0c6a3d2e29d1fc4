#include "values/case_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

struct FoldPair {
  const char* upper;
  const char* lower;
};

// Letters of each script the lists hold, with the irregular ones.
constexpr FoldPair kFolds[] = {
    {"ACME", "acme"},
    {"ÀÉÎÕÜÇÑØÞ", "àéîõüçñøþ"},  // Latin-1
    {"ĀĞŁŒŠŽŸ", "āğłœšžÿ"},      // Latin Extended-A, and Ÿ back into Latin-1
    {"ΑΒΓΔΣΩΆΏ", "αβγδσωάώ"},    // Greek
    {"ς", "σ"},                  // final sigma folds to sigma
    {"ЖЁЯЇЂ", "жёяїђ"},          // Cyrillic
    {"ẠẶỸ", "ạặỹ"},              // Latin Extended Additional
    {"ＡＢＣ", "ａｂｃ"},        // full width
    {"ß", "ß"},                  // no one-to-one folding
    {"Stra\xC3\x9F"
     "e 1/2 #",
     "straße 1/2 #"},
};

TEST(CaseFoldTest, FoldsEachScriptToLowerCase) {
  for (const FoldPair& fold : kFolds) {
    EXPECT_EQ(FoldCase(std::string(fold.upper)), FoldCase(std::string(fold.lower))) << fold.upper;
    EXPECT_TRUE(EqualIgnoringCase(fold.upper, fold.lower)) << fold.upper;
  }
  EXPECT_EQ(FoldCase(std::string("ΣΟΦΊΑ")), "σοφία");
}

TEST(CaseFoldTest, KeepsBytesThatAreNotUtf8) {
  std::string text =
      "A\xFF"
      "B\xC3";
  EXPECT_EQ(FoldCase(text),
            "a\xFF"
            "b\xC3");
  EXPECT_TRUE(EqualIgnoringCase(text,
                                "a\xFF"
                                "b\xC3"));
  EXPECT_FALSE(EqualIgnoringCase("\xC4", "\xC3\x84"));  // a stray byte is not the letter Ä
}

struct Ordering {
  const char* a;
  const char* b;
  int sign;
};

constexpr Ordering kOrderings[] = {
    {"acme", "ACME", 0},
    {"Acme", "Acmf", -1},
    {"acme", "Acme Corp", -1},
    {"", "", 0},
    {"b", "A", 1},
    {"_", "a", -1},  // '_' sorts before letters
    {"Zoë", "ZOEY", 1},
    {"Émile", "émile", 0},
    {"Ångström", "Zebra", 1},
    {"Жук", "жук", 0},
    {"Ярмарка", "Аптека", 1},
};

TEST(CaseFoldTest, ComparesByFoldedCharacters) {
  for (const Ordering& ordering : kOrderings) {
    int result = CompareIgnoringCase(ordering.a, ordering.b);
    int sign = result < 0 ? -1 : result > 0 ? 1 : 0;
    EXPECT_EQ(sign, ordering.sign) << ordering.a << " vs " << ordering.b;
    int reverse = CompareIgnoringCase(ordering.b, ordering.a);
    EXPECT_EQ(reverse < 0 ? -1 : reverse > 0 ? 1 : 0, -ordering.sign);
  }
}

}  // namespace
}  // namespace kexa
