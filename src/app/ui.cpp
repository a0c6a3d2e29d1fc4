#include "app/ui.h"

namespace kexa {

void Ui::ShowMessage(std::string_view text) {
  MessageBoxRequest request;
  request.text = text;
  ShowMessageBox(request);
}

MessageAnswer Ui::Ask(std::string_view text, MessageButtons buttons) {
  MessageBoxRequest request;
  request.text = text;
  request.buttons = buttons;
  request.icon = MessageIcon::Question;
  return ShowMessageBox(request);
}

}  // namespace kexa
