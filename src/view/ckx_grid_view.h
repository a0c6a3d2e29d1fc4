#pragma once

#include <string>
#include <vector>

#include "contracts/document_view.h"
#include "contracts/register_view_commands.h"
#include "model/column_id.h"
#include "speech/braille_display.h"
#include "speech/braille_panel.h"
#include "view/frame_window.h"
#include "view/grid_events.h"
#include "view/grid_model.h"
#include "view/print_commands.h"
#include "view/spoken_feedback.h"
#include "view/type_ahead.h"
#include "view/view_actions.h"
#include "view/view_commands.h"
#include "view/view_context.h"
#include "view/view_grids.h"
#include "view/view_part.h"
#include "view/view_updates.h"
#include "view/view_widths.h"

namespace kexa {

class CKXDoc;
class Embosser;
class ViewHost;
enum class CommandId : int;

// The one view of an account: the register grid and, while there is a bank list, the
// bank grid. It turns the document's lists into rows, follows the cursor with speech,
// sounds and status messages, answers the document's questions and runs the view's
// commands. Its parts hold the grids, what is said, the type-ahead, the column widths,
// the handling of the document's updates, the commands and the grids' events.
class CKXGridView final : public DocumentView, public FrameWindow, private ViewActions {
 public:
  // Becomes the document's view until it goes.
  CKXGridView(CKXDoc& doc, ViewContext context);
  ~CKXGridView() override;
  CKXGridView(const CKXGridView&) = delete;
  CKXGridView& operator=(const CKXGridView&) = delete;

  // Optional partners: none leaves out what they do.
  void SetHost(ViewHost* host) { host_ = host; }
  void SetCommands(RegisterViewCommands* commands) { viewCommands_.SetCommands(commands); }
  void SetFrame(FrameBroadcast* frame) { widths_.SetFrame(frame); }
  // Carries out printing and check calibration.
  void SetPrinting(PrintCommands* printing) { printing_ = printing; }
  // Carries out Emboss Register.
  void SetEmbosser(Embosser* embosser) { embosser_ = embosser; }

  CKXDoc& Document() { return doc_; }
  GridModel& RegisterGrid() { return grids_.Register(); }
  GridModel& BankGrid() { return grids_.Bank(); }
  // The bank grid for list 1, the register grid for any other.
  GridModel& GridFor(ListKind list) { return grids_.For(list); }
  GridModel& ActiveGrid() { return grids_.Active(); }
  // A key of the braille display: panning moves through the text shown, a routing key
  // over a row puts the cursor in that column, the arrows act as the grid's.
  void BrailleKeyPressed(const BrailleKey& key, BraillePanel& panel);
  bool BankShown() const { return grids_.BankShown(); }
  bool Initialized() const { return initialized_; }
  PrintMode CurrentPrintMode() const { return printMode_; }
  const std::string& TypeAheadText() const { return typeAhead_.Text(); }
  bool TypeAheadAppend() const { return typeAhead_.Append(); }

  // The first update: the grid font, then both grids filled (code 0).
  void OnInitialUpdate();
  // The view got the focus: the active grid gets it and is named.
  void OnSetFocus();
  // The view's commands; false for a command that is not the view's. A disabled
  // command is ignored.
  bool OnCommand(CommandId command) { return viewCommands_.OnCommand(command); }
  // Whether OnCommand takes the command.
  static bool HandlesCommand(CommandId command) { return ViewCommands::HandlesCommand(command); }
  bool IsEnabled(CommandId command) { return viewCommands_.IsEnabled(command); }
  bool IsChecked(CommandId command) const { return viewCommands_.IsChecked(command); }
  // A right click: false (and a beep) unless it was on one of the grids, which becomes
  // active with its cursor on the clicked cell. The menu then opens.
  bool PrepareMouseContextMenu(GridModel* underPointer);

  // DocumentView
  void OnUpdate(UpdateCode code, const Hint* hint) override;
  int GetRowOffset(ListKind list) override;
  void SelectTransaction(ListKind list, int index) override;
  ListKind GetActiveList() override { return grids_.ActiveList(); }
  int GetCurrentTransaction(ListKind list) override;
  int GetSelectionFirst(ListKind list) override;
  int GetSelectionLast(ListKind list) override;
  void Busy(bool begin) override;
  int GetTransactionAt(ListKind list, int offset) override;
  int GetOffsetOf(ListKind list, int index) override;
  bool IsRestricted() override;
  void SelectOffset(ListKind list, int offset) override;
  int GetRowCount(ListKind list) override;
  Money GetClearedBalance() override;
  void EditNewAccount() override;
  int GetColumn(ListKind list) override;
  void SetColumn(ListKind list, int position) override;
  void AnnounceMatches() override;
  void SayAccountName() override;
  void SelectRange(ListKind list, int otherEnd, int anchor) override;
  void RefreshCursor() override;

  // FrameWindow
  void OnTick(unsigned tick) override;
  void OnLayoutChanged() override;
  void OnFontChanged() override;
  void OnWidthsChanged() override;

 private:
  // ViewActions
  void FillGrid(ListKind list, bool keepPosition) override;
  void AfterMove(ListKind list, bool force) override;
  void ExtendToWholeRow(GridModel& grid) override;
  void Unrestrict() override;
  void ShowGrids(bool bankShown) override;
  void FocusActiveGrid() override;
  void AnnounceBankMatches() override;
  void MarkBankRowAnnounced() override;
  void RemoveTrailingBlankRow() override;
  void RefreshTitle() override;
  void Print(PrintMode mode, PrintStart start) override;
  void CalibrateCheck() override;

  // What the parts work with, for their construction.
  ViewPart Part();
  void FillRows(ListKind list, GridModel& grid);
  void ShowMatches(const std::vector<int>& matches);
  void ApplyFont();

  CKXDoc& doc_;
  ViewContext context_;
  ViewHost* host_ = nullptr;
  PrintCommands* printing_ = nullptr;
  Embosser* embosser_ = nullptr;
  ViewGrids grids_;
  SpokenFeedback feedback_;
  TypeAhead typeAhead_;
  ViewWidths widths_;
  ViewUpdates updates_;
  ViewCommands viewCommands_;
  GridEvents events_;
  int busyCount_ = 0;
  int lastBankRow_ = -1;
  PrintMode printMode_ = PrintMode::Register;
  bool initialized_ = false;
};

}  // namespace kexa
