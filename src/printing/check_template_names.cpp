#include "printing/check_template_names.h"

#include <algorithm>

#include "values/white_space.h"

namespace kexa {

namespace {

constexpr TemplateBox Box(int left, int top, int right, int bottom) {
  return TemplateBox{left, top, right, bottom};
}

constexpr std::array<CheckTemplate, kBuiltInTemplateNames.size()> kBuiltIns{{
    {{Box(5475, 225, 6915, 510), Box(975, 1155, 5820, 1440), Box(6195, 1155, 7710, 1440),
      Box(210, 1635, 6585, 1920), Box(570, 2715, 3165, 3000)}},
    {{Box(10040, 825, 11460, 1110), Box(1460, 1560, 8640, 1845), Box(9860, 1560, 11540, 1845),
      Box(320, 2085, 9660, 2370), Box(740, 3705, 4980, 3990)}},
    {{Box(8540, 825, 9960, 1110), Box(2160, 1410, 8640, 1695), Box(9360, 1410, 11040, 1695),
      Box(720, 2085, 8660, 2370), Box(1240, 3180, 5480, 3465)}},
}};

}  // namespace

bool IsBuiltInTemplateName(std::string_view name) { return !name.empty() && name.front() == '*'; }

std::optional<CheckTemplate> BuiltInCheckTemplate(std::string_view name) {
  for (std::size_t i = 0; i < kBuiltInTemplateNames.size(); ++i) {
    if (kBuiltInTemplateNames[i] == name) return kBuiltIns[i];
  }
  return std::nullopt;
}

CheckTemplate DefaultCheckTemplate() { return kBuiltIns[0]; }

std::string SavedTemplateName(std::string_view name) {
  if (!IsBuiltInTemplateName(name)) return std::string(name);
  return std::string(name.substr(1)) + " (modified)";
}

std::string CleanTemplateName(std::string_view entered) {
  std::string name(TrimWhiteSpace(entered));
  name.erase(0, std::min(name.find_first_not_of('*'), name.size()));
  while (!name.empty() && name.back() == '\\') name.pop_back();
  while (!name.empty() && name.back() == '/') name.pop_back();
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return name;
}

}  // namespace kexa
