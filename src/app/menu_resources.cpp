#include "app/menu_resources.h"

namespace kexa {

namespace {

using C = CommandId;

MenuEntry Item(CommandId command, std::string_view text) {
  return MenuEntry{MenuEntry::Kind::Command, command, text, {}};
}

MenuEntry RadioItem(CommandId command, std::string_view text) {
  MenuEntry item = Item(command, text);
  item.radio = true;
  return item;
}

MenuEntry Separator() { return MenuEntry{MenuEntry::Kind::Separator, C::FileNew, {}, {}}; }

MenuEntry RecentFiles() {
  return MenuEntry{MenuEntry::Kind::RecentFiles, C::FileRecentFirst, {}, {}};
}

MenuEntry Popup(std::string_view text, std::vector<MenuEntry> entries) {
  return MenuEntry{MenuEntry::Kind::Popup, C::FileNew, text, std::move(entries)};
}

MenuEntry HelpMenu(std::string_view updateText) {
  return Popup("&Help", {Item(C::HelpTopics, "Help &Topics...\tF1"), Separator(),
                         Item(C::CheckForUpdates, updateText), Separator(),
                         Item(C::AppAbout, "&About Kexa...")});
}

MenuEntry AccountFileMenu() {
  return Popup(
      "&File",
      {Item(C::FileNew, "&New\tCtrl+N"),
       Item(C::FileOpen, "&Open...\tCtrl+O"),
       Item(C::FileClose, "&Close\tCtrl+F4"),
       Item(C::FileSave, "&Save\tCtrl+S"),
       Item(C::FileSaveAs, "Save &As..."),
       Separator(),
       Popup("&Import", {Item(C::ImportRegisterQif, "&Register Transactions From a QIF File..."),
                         Item(C::ImportBankQif, "&Bank Transactions From a QIF File..."),
                         Item(C::ImportRegisterCsv, "Register Transactions From a &CSV File..."),
                         Item(C::ImportBankCsv, "Ban&k Transactions From a CSV File..."),
                         Item(C::ImportRegisterOfx, "Register Transactions From an &OFX File..."),
                         Item(C::ImportBankOfx, "Bank Transactions From an OF&X File...")}),
       Popup("&Export", {Item(C::ExportQif, "&QIF File..."), Item(C::ExportCsv, "&CSV File...")}),
       Separator(),
       Item(C::FilePrint, "&Print Register...\tCtrl+P"),
       Item(C::FilePrintPreview, "Print Pre&view"),
       Item(C::CalibrateCheck, "Ca&librate Check..."),
       Item(C::PrintCheck, "Print C&heck...\tCtrl+K"),
       Item(C::FilePrintSetup, "P&rint Setup..."),
       Separator(),
       Item(C::EmbossRegister, "Em&boss Register...\tCtrl+M"),
       Separator(),
       Item(C::BackupFiles, "Back&up Files..."),
       Item(C::RestoreFiles, "Restore &Files..."),
       Separator(),
       Item(C::Properties, "Proper&ties\tAlt+Enter"),
       Separator(),
       RecentFiles(),
       Separator(),
       Item(C::AppExit, "E&xit")});
}

MenuEntry AccountViewMenu() {
  return Popup("&View", {Item(C::ViewToolbar, "&Toolbar"), Item(C::ViewStatusBar, "&Status Bar"),
                         Separator(), Item(C::HighlightEntireRow, "&Highlight Entire Row\tF8"),
                         Separator(), Item(C::ColumnLayout, "Column &Layout..."),
                         Item(C::NarrowColumn, "&Narrow Column\tAlt+Left Arrow"),
                         Item(C::WidenColumn, "&Widen Column\tAlt+Right Arrow"), Separator(),
                         Item(C::Font, "&Font..."), Separator(),
                         Item(C::CategorySummary, "Cate&gory Summary...\tCtrl+G"),
                         Item(C::CreditDebitSummary, "Cr&edit/Debit Summary...\tCtrl+B"),
                         Separator(), Item(C::ExpandSplits, "E&xpand Splits\tF6")});
}

MenuEntry RestrictMenu() {
  return Popup("&Restrict", {Item(C::RestrictByColumnMatches, "By Column &Matches\tCtrl+F3"),
                             Item(C::RestrictByDate, "By &Date..."),
                             Item(C::RestrictBySelection, "By &Selection"),
                             Item(C::RestrictRecurring, "&Recurring Transactions"),
                             Item(C::RestrictUncleared, "U&ncleared Transactions"),
                             Item(C::RestrictCleared, "&Cleared Transactions"),
                             Item(C::RestrictSplit, "S&plit Transactions"),
                             Item(C::RestrictThisYear, "Transactions This &Year"),
                             Item(C::RestrictLastYear, "Transactions &Last Year"),
                             Item(C::RestrictThisMonth, "Transactions This M&onth"),
                             Item(C::RestrictLastMonth, "Transactions L&ast Month"),
                             Item(C::RestrictNextMonth, "Transactions N&ext Month"), Separator(),
                             Item(C::HideTransaction, "&Hide Transaction\tCtrl+H"), Separator(),
                             Item(C::Unrestrict, "&Unrestrict\tEscape")});
}

MenuEntry TransactionMenu() {
  return Popup(
      "&Transaction",
      {Item(C::NewTransaction, "&New...\tCtrl+T"), Item(C::EditTransaction, "&Edit..."),
       Item(C::Duplicate, "&Duplicate...\tCtrl+U"),
       Item(C::AddBankTransaction, "Add &Bank Transaction"), Separator(),
       Item(C::ClearTransaction, "&Clear\tCtrl+Enter"),
       Item(C::UnclearTransaction, "&Unclear\tCtrl+Shift+Enter"), Separator(),
       Item(C::Swap, "S&wap\tF2"), Item(C::Transfer, "&Transfer...\tF4"),
       Item(C::Split, "&Split...\tF5"), Separator(), Item(C::Recurring, "&Recurring...\tCtrl+R"),
       Item(C::PostNextRecurrence, "&Post Next Recurrence"),
       Item(C::ProjectRecurring, "Pro&ject Recurring...")});
}

MenuEntry FindMenu() {
  return Popup("Fi&nd", {Item(C::FindText, "&Text...\tCtrl+F"), Item(C::FindNext, "Find Ne&xt\tF3"),
                         Item(C::FindPrevious, "Find P&revious\tShift+F3"), Separator(),
                         Item(C::PreviousUncleared, "&Previous Uncleared\tCtrl+F9"),
                         Item(C::NextUncleared, "&Next Uncleared\tCtrl+F10"), Separator(),
                         Item(C::FindDate, "&Date...\tCtrl+D"),
                         Item(C::FirstTransactionToday, "First Transaction Today\tCtrl+E"),
                         Item(C::LowestRunningBalance, "&Lowest Running Balance\tCtrl+L")});
}

MenuEntry SayMenu() {
  return Popup("&Say", {Item(C::SayClearedBalance, "Cleared &Balance\tF12"),
                        Item(C::SayTotalBalance, "&Total Balance\tF11"),
                        Item(C::SayCurrentTransaction, "Current T&ransaction\tCtrl+Space"),
                        Item(C::SayCurrentCell, "Current &Cell\tShift+Space"),
                        Item(C::SayStatusBar, "&Status Bar\tF10"),
                        Item(C::SayAccountName, "Account &Name\tF9")});
}

MenuEntry AccountOptionsMenu() {
  return Popup("&Options",
               {Item(C::AdjustVoice, "&Adjust Voice..."), Separator(),
                RadioItem(C::SelfVoicingOff, "Self Voicing &Off"),
                RadioItem(C::SelfVoicingOffIfReader, "Self Voicing Off If Screen &Reader Running"),
                RadioItem(C::SelfVoicingOn, "Self Voicing O&n"), Separator(),
                Item(C::Settings, "&Settings...\tCtrl+Shift+T")});
}

}  // namespace

const std::vector<MenuEntry>& NoAccountMenu() {
  static const std::vector<MenuEntry> menu{
      Popup("&File",
            {Item(C::FileNew, "&New\tCtrl+N"), Item(C::FileOpen, "&Open...\tCtrl+O"), Separator(),
             Item(C::FilePrintSetup, "P&rint Setup..."), Separator(),
             Item(C::BackupFiles, "Back&up Files..."), Item(C::RestoreFiles, "Restore &Files..."),
             Separator(), RecentFiles(), Separator(), Item(C::AppExit, "E&xit")}),
      Popup("&View", {Item(C::ViewToolbar, "&Toolbar"), Item(C::ViewStatusBar, "&Status Bar")}),
      Popup("&Options", {Item(C::AdjustVoice, "&Adjust Voice..."), Separator(),
                         Item(C::Settings, "&Settings...\tCtrl+Shift+T")}),
      HelpMenu("Check For &Updates")};
  return menu;
}

const std::vector<MenuEntry>& AccountMenu() {
  static const std::vector<MenuEntry> menu{
      AccountFileMenu(),
      Popup("&Edit",
            {Item(C::Delete, "&Delete\tDel"), Separator(), Item(C::SelectByDate, "Select By Da&te"),
             Item(C::SelectAll, "Select &All\tCtrl+A")}),
      AccountViewMenu(),
      RestrictMenu(),
      TransactionMenu(),
      FindMenu(),
      SayMenu(),
      AccountOptionsMenu(),
      Popup("&Window", {Item(C::WindowCascade, "&Cascade"), Item(C::WindowTile, "&Tile"),
                        Item(C::WindowArrange, "&Arrange Icons")}),
      HelpMenu("Check For &Update...")};
  return menu;
}

const std::vector<MenuEntry>& RegisterContextMenu() {
  static const std::vector<MenuEntry> menu{Item(C::EditTransaction, "&Edit"),
                                           Item(C::AddBankTransaction, "Add &Bank Transaction"),
                                           Item(C::Delete, "&Delete"),
                                           Item(C::ClearTransaction, "&Clear"),
                                           Item(C::UnclearTransaction, "&Unclear"),
                                           Item(C::Transfer, "&Transfer..."),
                                           Item(C::Split, "&Split..."),
                                           Item(C::Recurring, "&Recurring..."),
                                           Item(C::PostNextRecurrence, "&Post Next Recurrence")};
  return menu;
}

}  // namespace kexa
