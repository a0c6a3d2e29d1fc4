#include "app/toolbar_resources.h"

#include <array>

namespace kexa {

std::span<const std::optional<CommandId>> ToolbarButtons() {
  using C = CommandId;
  static constexpr std::array<std::optional<CommandId>, 11> kButtons{
      C::FileNew,   C::FileOpen,  C::FileSave,  std::nullopt, C::EditCut, C::EditCopy,
      C::EditPaste, std::nullopt, C::FilePrint, std::nullopt, C::AppAbout};
  return kButtons;
}

}  // namespace kexa
