#include "app/command_prompts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kexa {

namespace {

using Prompt = std::pair<int, std::string_view>;

constexpr int Id(CommandId id) { return static_cast<int>(id); }

// Program commands, then the framework's own.
constexpr std::array kPrompts{
    Prompt{32773, "Deletes selected transactions"},
    Prompt{32774, "Selects all transactions in the active grid"},
    Prompt{32777, "Finds the text you specify"},
    Prompt{32778, "Finds the next occurrence of the search string"},
    Prompt{32779, "Finds the previous occurrence of the search string"},
    Prompt{32780, "Displays the user's manual"},
    Prompt{32781, "Customizes program settings"},
    Prompt{32783, "Moves to the first transaction with today's date"},
    Prompt{32785, "Inserts a new transaction"},
    Prompt{32786, "Displays the properties for this account"},
    Prompt{32788, "Displays a category summary containing totals, averages, and number of items"},
    Prompt{32805, "Embosses the active register"},
    Prompt{32811, "Adjusts speech settings and voice selection"},
    Prompt{32819, "Clears the current transaction"},
    Prompt{32820, "Removes the cleared status of a transaction"},
    Prompt{32823, "Moves to the previous uncleared transaction"},
    Prompt{32824, "Moves to the next uncleared transaction"},
    Prompt{32825, "Shows a categorized list of all credits and debits"},
    Prompt{32826, "Swaps the current transaction with the next transaction if the dates match"},
    Prompt{32830, "Shows only items with this column's contents"},
    Prompt{32831, "Makes the selected transaction recurring"},
    Prompt{32833, "Transfers this transaction to another open account"},
    Prompt{32834, "Posts recurring transactions through a specified date"},
    Prompt{32835, "Posts the next transaction in a series of recurring transactions"},
    Prompt{32836, "Shows only recurring transactions"},
    Prompt{32837, "Edits an existing transaction"},
    Prompt{32838, "Says the current cleared account balance"},
    Prompt{32839, "Says the currently selected transaction"},
    Prompt{32840, "Says the status bar"},
    Prompt{32841, "Says the current cell"},
    Prompt{32842, "Unrestricts the view to show all transactions"},
    Prompt{32843, "Shows transactions in a specified date range"},
    Prompt{32844, "Splits a transaction into categories"},
    Prompt{32845,
           "Moves a bank transaction to the register regardless of the currently selected "
           "transaction"},
    Prompt{32847, "Shows each split item as a single transaction"},
    Prompt{32849, "Configures which columns are shown, and their order"},
    Prompt{32850, "Changes the font used in the register"},
    Prompt{32851, "Makes the current column more narrow"},
    Prompt{32852, "Makes the current column wider"},
    Prompt{32853, "Says the total account balance, including uncleared transactions"},
    Prompt{32854, "Highlights the entire row when moving up or down in the register"},
    Prompt{32856, "Prints the current transaction as a check"},
    Prompt{32857, "Allows customizing check layout for specific bank checks"},
    Prompt{32864, "Says the name of the active account"},
    Prompt{32865, "Shows only transactions in the selection"},
    Prompt{32867, "Shows only uncleared transactions"},
    Prompt{32868, "Shows only cleared transactions"},
    Prompt{32869, "Shows only split transactions"},
    Prompt{32870, "Hides the selected transactions"},
    Prompt{32871, "Exports the register to a QIF file"},
    Prompt{32872, "Exports the register to a CSV (Comma Separated Values) file"},
    Prompt{32873, "Imports transactions from a QIF file into the register"},
    Prompt{32874, "Imports transactions from a QIF file into the bank area of the register"},
    Prompt{32879, "Shows only transactions for this year"},
    Prompt{32880, "Shows only transactions from last year"},
    Prompt{32881,
           "Finds the lowest running balance between the current transaction and the end of the "
           "document, or in the selection"},
    Prompt{32891, "Selects transactions in a date range"},
    Prompt{32892, "Backs up Kexa Accounts and other info"},
    Prompt{32893, "Restores accounts and other info which were previously backed up "},
    Prompt{32894, "Duplicates the current transaction, using today's date"},
    Prompt{32895, "Shows only transactions for this month"},
    Prompt{32896, "Shows only transactions from last month"},
    Prompt{32897, "Shows only transactions for next month"},
    Prompt{32898, "Turns speech off"},
    Prompt{32900, "Turns speech on"},
    Prompt{32901, "Turns speech off if a screen reader is running"},
    Prompt{32903, "Imports transactions from an OFX, QFX or OFC file into the register"},
    Prompt{32904,
           "Imports transactions from an OFX, QFX or OFC file into the bank area of the register"},
    Prompt{Id(CommandId::FileNew), "Create a new document\nNew"},
    Prompt{Id(CommandId::FileOpen), "Open an existing document\nOpen"},
    Prompt{Id(CommandId::FileClose), "Close the active document\nClose"},
    Prompt{Id(CommandId::FileSave), "Save the active document\nSave"},
    Prompt{Id(CommandId::FileSaveAs), "Save the active document with a new name\nSave As"},
    Prompt{Id(CommandId::FilePrintSetup), "Change the printer and printing options\nPage Setup"},
    Prompt{Id(CommandId::FilePrint), "Print the active document\nPrint"},
    Prompt{Id(CommandId::FilePrintPreview), "Display full pages\nPrint Preview"},
    Prompt{Id(CommandId::EditCopy), "Copy the selection and put it on the Clipboard\nCopy"},
    Prompt{Id(CommandId::EditCut), "Cut the selection and put it on the Clipboard\nCut"},
    Prompt{Id(CommandId::EditPaste), "Insert Clipboard contents\nPaste"},
    Prompt{Id(CommandId::EditUndo), "Undo the last action\nUndo"},
    Prompt{Id(CommandId::WindowArrange),
           "Arrange icons at the bottom of the window\nArrange Icons"},
    Prompt{Id(CommandId::WindowCascade), "Arrange windows so they overlap\nCascade Windows"},
    Prompt{Id(CommandId::WindowTile), "Arrange windows as non-overlapping tiles\nTile Windows"},
    Prompt{Id(CommandId::AppAbout),
           "Display program information, version number and copyright\nAbout"},
    Prompt{Id(CommandId::AppExit), "Quit the application; prompts to save documents\nExit"},
    Prompt{Id(CommandId::PreviousPane), "Switch back to the previous window pane\nPrevious Pane"},
    Prompt{Id(CommandId::ViewToolbar), "Show or hide the toolbar\nToggle ToolBar"},
    Prompt{Id(CommandId::ViewStatusBar), "Show or hide the status bar\nToggle StatusBar"},
};

std::string_view FullPrompt(int command) {
  if (command >= Id(CommandId::FileRecentFirst) &&
      command < Id(CommandId::FileRecentFirst) + kRecentFileCount) {
    return "Open this document";
  }
  auto found = std::find_if(kPrompts.begin(), kPrompts.end(),
                            [command](const Prompt& prompt) { return prompt.first == command; });
  return found == kPrompts.end() ? std::string_view{} : found->second;
}

}  // namespace

std::string_view CommandPrompt(int command) {
  std::string_view text = FullPrompt(command);
  return text.substr(0, text.find('\n'));
}

std::string_view CommandToolTip(int command) {
  std::string_view text = FullPrompt(command);
  std::size_t feed = text.find('\n');
  return feed == std::string_view::npos ? std::string_view{} : text.substr(feed + 1);
}

}  // namespace kexa
