#include "interchange/bank_layout_memory.h"

#include <cstdint>
#include <optional>
#include <sstream>

#include "contracts/user_folders.h"
#include "model/file_system.h"
#include "values/split_fields.h"

namespace kexa {

namespace {

// FNV-1a of the separator and the names, each ended by LF (no name holds one), in hex.
std::string HeaderKey(const BankCsvLayout& layout) {
  std::uint64_t hash = 14695981039346656037ull;
  auto add = [&](char c) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  };
  add(layout.separator);
  for (const std::string& name : layout.names) {
    for (char c : name) add(c);
    add('\n');
  }
  std::ostringstream key;
  key << std::hex << hash << '.' << layout.names.size();
  return key.str();
}

std::string DateOrderWord(DateOrder order) {
  switch (order) {
    case DateOrder::DayMonthYear:
      return "dmy";
    case DateOrder::MonthDayYear:
      return "mdy";
    case DateOrder::YearMonthDay:
      return "ymd";
  }
  return {};
}

// "KEY ROLE,ROLE,... ORDER CHARGES", role words with "-" for their blanks.
std::string LineOf(const BankCsvLayout& layout) {
  std::string line = HeaderKey(layout) + " ";
  for (std::size_t i = 0; i < layout.roles.size(); ++i) {
    std::string word(RoleText(layout.roles[i]));
    for (char& c : word) c = c == ' ' ? '-' : c;
    line += (i > 0 ? "," : "") + word;
  }
  return line + " " + DateOrderWord(layout.dateOrder) + " " + (layout.charges ? "1" : "0");
}

// The line's choices applied to the layout; false when the line does not fit it.
bool ApplyLine(std::string_view line, BankCsvLayout& layout) {
  std::istringstream in{std::string(line)};
  std::string key, roles, order, charges;
  if (!(in >> key >> roles >> order >> charges) || key != HeaderKey(layout)) return false;
  std::optional<DateOrder> dateOrder = DateOrderFromWord(order);
  std::vector<BankColumnRole> read;
  ForEachField(roles, ',', [&](std::string_view word) {
    std::optional<BankColumnRole> role = RoleFromWord(word);
    if (role) read.push_back(*role);
    return role.has_value();
  });
  if (!dateOrder || read.size() != layout.roles.size()) return false;
  layout.roles = std::move(read);
  layout.dateOrder = *dateOrder;
  layout.charges = charges == "1";
  return true;
}

}  // namespace

void BankLayoutMemory::Recall(BankCsvLayout& layout) const {
  if (path_.empty()) return;
  std::optional<std::string> text = files_.ReadFile(path_);
  if (!text) return;
  ForEachField(*text, '\n', [&](std::string_view line) { return !ApplyLine(line, layout); });
}

bool BankLayoutMemory::Remember(const BankCsvLayout& layout) {
  if (path_.empty()) return false;
  const std::string key = HeaderKey(layout) + " ";
  std::string text = LineOf(layout) + "\n";
  std::size_t kept = 1;
  if (std::optional<std::string> old = files_.ReadFile(path_)) {
    ForEachField(*old, '\n', [&](std::string_view line) {
      if (!line.starts_with(key) && !line.empty()) {
        text.append(line).push_back('\n');
        ++kept;
      }
      return kept < kRememberedLayouts;
    });
  }
  return files_.ReplaceFile(path_, text).ok;
}

std::string BankLayoutsPath(UserFolders& folders) {
  std::string folder = folders.UserDataFolder();
  return folder.empty() ? std::string() : folder + "/banklayouts.txt";
}

}  // namespace kexa
