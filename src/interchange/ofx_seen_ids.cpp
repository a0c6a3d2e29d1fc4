#include "interchange/ofx_seen_ids.h"

#include <optional>

#include "model/file_system.h"

namespace kexa {

namespace {

constexpr std::string_view kFieldBreaks = "\t\r\n";

// A field without the characters that part fields and lines.
std::string Field(std::string text) {
  for (char& c : text) {
    if (kFieldBreaks.find(c) != std::string_view::npos) c = ' ';
  }
  return text;
}

}  // namespace

OfxSeenIds::OfxSeenIds(std::string accountFile, ListKind list, std::string statementAccount)
    : prefix_(Field(std::move(accountFile)) + '\t' + (list == kBankList ? "1" : "0") + '\t' +
              Field(std::move(statementAccount)) + '\t') {}

void OfxSeenIds::Load(FileSystem& files, const std::string& path) {
  seen_.clear();
  std::optional<std::string> text = files.ReadFile(path);
  text_ = text ? std::move(*text) : std::string();
  std::string_view rest = text_;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.starts_with(prefix_)) seen_.emplace(line.substr(prefix_.size()));
  }
}

bool OfxSeenIds::Seen(const std::string& fitId) const {
  return !fitId.empty() && seen_.count(Field(fitId)) != 0;
}

bool OfxSeenIds::Add(FileSystem& files, const std::string& path,
                     const std::vector<std::string>& fitIds) {
  std::string text = text_;
  if (!text.empty() && text.back() != '\n') text += '\n';
  for (const std::string& fitId : fitIds) {
    if (fitId.empty() || !seen_.insert(Field(fitId)).second) continue;
    text += prefix_ + Field(fitId) + '\n';
  }
  if (text == text_) return true;
  if (!files.ReplaceFile(path, text)) return false;
  text_ = std::move(text);
  return true;
}

}  // namespace kexa
