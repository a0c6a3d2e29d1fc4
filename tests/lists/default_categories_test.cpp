#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lists/category_file.h"
#include "platform/posix/posix_file_system.h"
#include "values/case_fold.h"
#include "values/utf8.h"

namespace kexa {
namespace {

TEST(DefaultCategoriesTest, TheShippedFileReadsWholeAndWritesBackTheSame) {
  PosixFileSystem disk;
  auto text = disk.ReadFile(KEXA_RESOURCES "/category.ini");
  ASSERT_TRUE(text.has_value());
  auto list = ReadCategoryFile(ProfileFile(*text));
  ASSERT_TRUE(list.has_value());
  EXPECT_GE(list->CategoryCount(), 15);
  EXPECT_EQ(CategoryFileText(*list), *text);
  std::set<std::string> names;
  for (const CategoryEntry& entry : list->Entries()) {
    EXPECT_TRUE(names.insert(FoldCase(entry.name)).second) << entry.name;
    EXPECT_LE(Utf8Length(entry.name), 31u) << entry.name;
    std::set<std::string> subcategories;
    for (const std::string& subcategory : entry.subcategories) {
      EXPECT_TRUE(subcategories.insert(FoldCase(subcategory)).second) << subcategory;
      EXPECT_LE(Utf8Length(subcategory), 31u) << subcategory;
    }
  }
}

}  // namespace
}  // namespace kexa
