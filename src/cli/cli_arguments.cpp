#include "cli/cli_arguments.h"

namespace kexa {

std::optional<CliArguments> CliArguments::Parse(const std::vector<std::string>& words,
                                                const std::set<std::string>& valueOptions,
                                                const std::set<std::string>& flags,
                                                std::string& error) {
  CliArguments arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
      arguments.positional_.push_back(word);
      continue;
    }
    std::string name = word.substr(2);
    if (flags.count(name) != 0) {
      arguments.flags_.insert(name);
    } else if (valueOptions.count(name) != 0 && i + 1 < words.size()) {
      arguments.values_[name].push_back(words[++i]);
    } else {
      error = valueOptions.count(name) != 0 ? "The option " + word + " needs a value."
                                            : "Unknown option " + word + ".";
      return std::nullopt;
    }
  }
  return arguments;
}

std::optional<std::string> CliArguments::Value(const std::string& name) const {
  auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second.back();
}

std::vector<std::string> CliArguments::Values(const std::string& name) const {
  auto found = values_.find(name);
  return found == values_.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace kexa
