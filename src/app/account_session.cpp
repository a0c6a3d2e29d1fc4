#include "app/account_session.h"

#include "app/account_file_dialogs.h"
#include "app/account_window.h"
#include "contracts/command_id.h"
#include "contracts/ui.h"
#include "interchange/bank_layout_memory.h"
#include "interchange/interchange_commands.h"
#include "operations/post_due.h"
#include "view/ckx_grid_view.h"
#include "view/frame_title.h"

namespace kexa {

namespace {

// The name a file's window and workspace show: the file name without its extension.
std::string DocumentTitleOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

AccountSession::AccountSession(AccountSessionParts parts)
    : parts_(parts), doc_(parts.document), operations_(doc_, parts.commands) {
  PostDueWhenOpened(doc_, parts.commands.frame, parts.postThrough);
}

void AccountSession::SetView(CKXGridView* view) {
  view_ = view;
  if (view_) view_->SetCommands(&operations_);
}

void AccountSession::New(const std::string& title) {
  doc_.SetTitle(title);
  Show();
}

bool AccountSession::Open(const std::string& path) {
  if (!doc_.OnOpenDocument(path)) return false;
  NameAfter(path);
  Show();
  return true;
}

void AccountSession::NameAfter(const std::string& path) {
  doc_.SetPathName(path);
  doc_.SetTitle(DocumentTitleOf(path));
}

void AccountSession::Show() {
  if (view_) view_->OnInitialUpdate();
  if (window_) window_->RefreshTitle();
}

bool AccountSession::SaveTo(const std::string& path) {
  if (!doc_.OnSaveDocument(path)) return false;
  NameAfter(path);
  if (window_) {
    window_->RefreshTitle();
    window_->Saved(path);
  }
  return true;
}

bool AccountSession::Save() {
  if (doc_.PathName().empty()) return SaveAs();
  return SaveTo(doc_.PathName());
}

bool AccountSession::SaveAs() {
  if (!parts_.dialogs) return false;
  const std::string proposed = doc_.PathName().empty() ? doc_.Title() : doc_.PathName();
  const std::optional<std::string> path = parts_.dialogs->PromptSaveAs(proposed);
  return path && SaveTo(*path);
}

bool AccountSession::SaveModified() {
  if (!doc_.IsModified()) return true;
  MessageBoxRequest question;
  question.text = "Save changes to " + doc_.Title() + "?";
  question.buttons = MessageButtons::YesNoCancel;
  question.icon = MessageIcon::Warning;
  switch (parts_.document.ui.ShowMessageBox(question)) {
    case MessageAnswer::Yes:
      return Save();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

bool AccountSession::Close() {
  if (!SaveModified()) return false;
  doc_.OnCloseDocument();
  return true;
}

void AccountSession::Activated() {
  if (!view_) return;
  view_->SayAccountName();
  view_->OnSetFocus();
}

std::string AccountSession::FrameTitle() {
  titleModified_ = doc_.IsModified();
  return ChildFrameTitle(doc_);
}

bool AccountSession::HandlesCommand(CommandId command) const {
  switch (command) {
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
    case CommandId::Properties:
      return true;
    case CommandId::FileClose:
      return window_ != nullptr;
    default:
      return RegisterCommands::Handles(command) ||
             (parts_.payNames && IsInterchangeCommand(command)) ||
             (view_ && CKXGridView::HandlesCommand(command));
  }
}

bool AccountSession::IsCommandEnabled(CommandId command) {
  if (RegisterCommands::Handles(command)) return operations_.IsEnabled(command);
  if (IsInterchangeCommand(command)) return InterchangeCommandEnabled(doc_, command);
  return view_ && CKXGridView::HandlesCommand(command) ? view_->IsEnabled(command) : true;
}

bool AccountSession::IsCommandChecked(CommandId command) {
  return view_ && CKXGridView::HandlesCommand(command) && view_->IsChecked(command);
}

void AccountSession::RunCommand(CommandId command) {
  switch (command) {
    case CommandId::FileSave:
      Save();
      return;
    case CommandId::FileSaveAs:
      SaveAs();
      return;
    case CommandId::FileClose:
      window_->CloseWindow();
      return;
    case CommandId::Properties:
      doc_.OnCommand(command);
      return;
    default:
      break;
  }
  if (RunInterchangeCommand(command) || operations_.Run(command)) return;
  if (view_) view_->OnCommand(command);
}

bool AccountSession::RunInterchangeCommand(CommandId command) {
  return parts_.payNames &&
         OnInterchangeCommand(doc_, command, *parts_.payNames, parts_.ofx,
                              parts_.folders ? BankLayoutsPath(*parts_.folders) : std::string());
}

}  // namespace kexa
