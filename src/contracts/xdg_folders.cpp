#include "contracts/xdg_folders.h"

#include <optional>

#include "values/split_fields.h"

namespace kexa {

namespace {

// The value of an environment variable that holds an absolute path.
std::optional<std::string> AbsolutePath(const Environment& environment, const char* name) {
  auto value = environment.Variable(name);
  if (!value || value->empty() || (*value)[0] != '/') return std::nullopt;
  return value;
}

std::string InHome(const Environment& environment, std::string_view folder) {
  std::string home = HomeFolder(environment);
  return home.empty() ? std::string() : home + "/" + std::string(folder);
}

// The text inside the double quotes of a shell word, with its backslash escapes undone.
std::optional<std::string> Unquoted(std::string_view word) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::nullopt;
  word = word.substr(1, word.size() - 2);
  std::string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\\' && i + 1 < word.size()) ++i;
    text += word[i];
  }
  return text;
}

// The folder of one XDG_DOCUMENTS_DIR line, or none for any other line.
std::optional<std::string> DocumentsLine(std::string_view line, std::string_view home) {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line.substr(first, kKey.size()) != kKey) {
    return std::nullopt;
  }
  line.remove_prefix(first + kKey.size());
  auto value = Unquoted(line.substr(0, line.find_last_not_of(" \t\r") + 1));
  if (!value) return std::nullopt;
  constexpr std::string_view kHome = "$HOME";
  std::string_view rest = *value;
  if (rest.substr(0, kHome.size()) == kHome && (rest.size() == kHome.size() || rest[5] == '/')) {
    if (home.empty()) return std::nullopt;
    return std::string(home) + std::string(rest.substr(kHome.size()));
  }
  if (rest.empty() || rest[0] != '/') return std::nullopt;
  return value;
}

}  // namespace

std::string HomeFolder(const Environment& environment) {
  return environment.Variable("HOME").value_or("");
}

std::string XdgDataHome(const Environment& environment) {
  if (auto path = AbsolutePath(environment, "XDG_DATA_HOME")) return *path;
  return InHome(environment, ".local/share");
}

std::string XdgConfigHome(const Environment& environment) {
  if (auto path = AbsolutePath(environment, "XDG_CONFIG_HOME")) return *path;
  return InHome(environment, ".config");
}

std::string UserDirsFile(const Environment& environment) {
  std::string config = XdgConfigHome(environment);
  return config.empty() ? config : config + "/user-dirs.dirs";
}

std::string XdgDocumentsFolder(std::string_view userDirsText, std::string_view home) {
  std::optional<std::string> folder;
  for (std::string_view line : SplitFields(userDirsText, '\n')) {
    if (auto named = DocumentsLine(line, home)) folder = std::move(named);
  }
  if (folder) return *folder;
  return home.empty() ? std::string() : std::string(home) + "/Documents";
}

}  // namespace kexa
