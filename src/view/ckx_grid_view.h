#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/document_view.h"
#include "contracts/register_view_commands.h"
#include "model/column_id.h"
#include "speech/braille_display.h"
#include "speech/braille_panel.h"
#include "view/frame_window.h"
#include "view/grid_listener.h"
#include "view/grid_model.h"

namespace kexa {

class AppServices;
class CKXDoc;
class Calendar;
class Embosser;
class FontMetrics;
class Ui;
class ViewHost;
struct Settings;
enum class CommandId : int;

// What a register view works with. The settings give the column layout, the widths, the
// font and the heading and highlight modes; the view changes the widths.
struct ViewContext {
  AppServices& services;
  Ui& ui;
  const Calendar& calendar;
  Settings& settings;
  const FontMetrics& metrics;
};

// The one view of an account: the register grid and, while there is a bank list, the
// bank grid. It turns the document's lists into rows, follows the cursor with speech,
// sounds and status messages, answers the document's questions and runs the view's
// commands, type-ahead and column widths.
class CKXGridView final : public DocumentView, public GridListener, public FrameWindow {
 public:
  // Becomes the document's view until it goes.
  CKXGridView(CKXDoc& doc, ViewContext context);
  ~CKXGridView() override;
  CKXGridView(const CKXGridView&) = delete;
  CKXGridView& operator=(const CKXGridView&) = delete;

  // Optional partners: none leaves out what they do.
  void SetHost(ViewHost* host) { host_ = host; }
  void SetCommands(RegisterViewCommands* commands) { commands_ = commands; }
  void SetFrame(FrameBroadcast* frame) { frame_ = frame; }
  // Carries out printing and check calibration.
  void SetPrinting(PrintCommands* printing) { printing_ = printing; }
  // Carries out Emboss Register.
  void SetEmbosser(Embosser* embosser) { embosser_ = embosser; }

  CKXDoc& Document() { return doc_; }
  GridModel& RegisterGrid() { return registerGrid_; }
  GridModel& BankGrid() { return bankGrid_; }
  // The bank grid for list 1, the register grid for any other.
  GridModel& GridFor(ListKind list) { return list == kBankList ? bankGrid_ : registerGrid_; }
  GridModel& ActiveGrid() { return GridFor(activeList_); }
  // A key of the braille display: panning moves through the text shown, a routing key
  // over a row puts the cursor in that column, the arrows act as the grid's.
  void BrailleKeyPressed(const BrailleKey& key, BraillePanel& panel);
  bool BankShown() const { return bankShown_; }
  bool Initialized() const { return initialized_; }
  PrintMode CurrentPrintMode() const { return printMode_; }
  const std::string& TypeAheadText() const { return typeAheadText_; }
  bool TypeAheadAppend() const { return typeAheadAppend_; }

  // The first update: the grid font, then both grids filled (code 0).
  void OnInitialUpdate();
  // The view got the focus: the active grid gets it and is named.
  void OnSetFocus();
  // The view's commands; false for a command that is not the view's. A disabled
  // command is ignored.
  bool OnCommand(CommandId command);
  // Whether OnCommand takes the command.
  static bool HandlesCommand(CommandId command);
  bool IsEnabled(CommandId command);
  bool IsChecked(CommandId command);
  // A right click: false (and a beep) unless it was on one of the grids, which becomes
  // active with its cursor on the clicked cell. The menu then opens.
  bool PrepareMouseContextMenu(GridModel* underPointer);

  // DocumentView
  void OnUpdate(UpdateCode code, const Hint* hint) override;
  int GetRowOffset(ListKind list) override;
  void SelectTransaction(ListKind list, int index) override;
  ListKind GetActiveList() override { return activeList_; }
  int GetCurrentTransaction(ListKind list) override;
  int GetSelectionFirst(ListKind list) override;
  int GetSelectionLast(ListKind list) override;
  void Busy(bool begin) override;
  int GetTransactionAt(ListKind list, int offset) override;
  int GetOffsetOf(ListKind list, int index) override;
  bool IsRestricted() override;
  void SelectOffset(ListKind list, int offset) override;
  int GetRowCount(ListKind list) override;
  double GetClearedBalance() override;
  void EditNewAccount() override;
  int GetColumn(ListKind list) override;
  void SetColumn(ListKind list, int position) override;
  void AnnounceMatches() override;
  void SayAccountName() override;
  void SelectRange(ListKind list, int otherEnd, int anchor) override;
  void RefreshCursor() override;

  // GridListener, for both grids.
  void EnterCell(GridModel& grid) override;
  void LeaveCell(GridModel& grid) override;
  void SelChange(GridModel& grid) override;
  void Click(GridModel& grid) override;
  void DblClick(GridModel& grid) override;
  bool KeyDown(GridModel& grid, const Key& key) override;
  void KeyPress(GridModel& grid, char32_t character) override;

  // FrameWindow
  void OnTick(unsigned tick) override;
  void OnLayoutChanged() override;
  void OnFontChanged() override;
  void OnWidthsChanged() override;

 private:
  enum class SpeakMode { Navigation, Cell };
  enum class NarrowResult { Failed, Narrowed, Command };
  struct Range {
    int first = -1;
    int last = -1;
  };

  // ckx_grid_view.cpp: rows, cursor and the moves every other part builds on.
  ListKind ListOf(const GridModel& grid) const {
    return &grid == &bankGrid_ ? kBankList : kRegisterList;
  }
  int Fixed(ListKind list) { return GridFor(list).FixedRows(); }
  ColumnId ColumnAt(int position) const;
  int PositionOf(ColumnId column) const;
  void SetHeader(GridModel& grid);
  void FillGrid(ListKind list, bool keepPosition);
  int RowAfterRefill(const GridModel& grid, int oldIndex) const;
  int FindTransactionRow(ListKind list, int startRow, int index);
  int InsertionRow(ListKind list, int startRow, int index);
  void ShiftRowData(GridModel& grid, int fromRow, int delta);
  bool HasTrailingBlankRow();
  bool WantsTrailingBlankRow() const;
  bool HoldsOnlyTrailingBlankRow();
  void AddTrailingBlankRow();
  void RemoveTrailingBlankRow();
  Range SelectionRange(ListKind list);
  static void BringIntoView(GridModel& grid, int row);
  void PaintCursor(GridModel& grid);
  void UnpaintCursor(GridModel& grid);
  void ExtendToWholeRow(GridModel& grid);
  void AfterMove(ListKind list, bool force);
  void ShowGrids(bool bankShown);
  void FocusActiveGrid();
  void Unrestrict();
  void ForgetSpokenPosition();

  // view_updates.cpp
  void Reloaded();
  void BalancesCleared(bool cleared);
  void Inserted(const Hint& hint);
  void Changed(const Hint& hint);
  void BalancesChanged(const Hint& hint);
  void RowsChanged(const Hint& hint);
  void RowsRemoved(const Hint& hint);
  void RemoveRows(GridModel& grid, int first, int last);
  void BankEmptied();
  void DeleteDone(const Hint& hint);
  void ListReplaced(const Hint& hint);
  void Rebuild(const Hint& hint);

  // view_commands.cpp
  bool GridCommand(CommandId command);
  bool PrintCommand(CommandId command);
  void EnterAction();
  void SwitchGrid();
  void GoToEdge(bool last);
  void SelectAll();
  void JumpToColumn(ColumnId column);
  void ExpandOrFoldSplits();
  void Duplicate();
  void Print(PrintMode mode, PrintStart start);
  bool SayCommand(CommandId command);
  bool HasSplitTransaction() const;
  int CurrentRegisterTransaction();

  // grid_events.cpp
  void ArrowKey(GridModel& grid, const Key& key);

  // spoken_feedback.cpp
  void SpeakPosition(SpeakMode mode, bool cellOnly, bool always);
  void SpeakCell(const std::string& heading, const std::string& cell, bool cellOnly, bool always);
  void SpeakRow(int row, int col, const std::string& cell, bool always);
  void SpeakTransaction(bool always);
  std::string SpokenFigures(ColumnId column, std::string_view text) const;
  void CheckMinimumBalance();
  void AnnounceBankMatches();
  void ShowDateStatus();
  // The register's cleared balance, or its total balance.
  void SayBalance(bool cleared, bool always);
  void Say(std::string_view text, bool always);
  // The cursor's position: in one turn only the last one is said, after the messages.
  void SayPosition(std::string_view text, bool always, std::vector<BrailleField> fields = {});
  bool ReaderSpeaks();

  // type_ahead.cpp
  bool TypeAheadPending() const { return !typeAheadText_.empty() || typeAheadAppend_; }
  void ClearTypeAhead();
  void TypeAheadKey(char32_t character);
  // How a column's text is held against the typed text: its start of the same length, or
  // its first 255 characters, for By Column Matches.
  enum class MatchLength { OfText, ColumnMatch };
  NarrowResult Narrow(std::string candidate, MatchLength match);
  bool RunStatusCommand(std::string_view candidate);
  bool HideUnmatched(int col, std::string_view text, MatchLength match);
  void ApplyAddMode(std::string_view text);
  void CommitTypeAhead();
  void RestrictByColumnMatches();

  // view_widths.cpp
  void ApplyWidths(GridModel& grid);
  void ApplyFont();
  void ResizeColumn(bool widen);
  void PollColumnWidths();
  void SendWidthsChanged();

  CKXDoc& doc_;
  ViewContext context_;
  ViewHost* host_ = nullptr;
  RegisterViewCommands* commands_ = nullptr;
  PrintCommands* printing_ = nullptr;
  Embosser* embosser_ = nullptr;
  FrameBroadcast* frame_ = nullptr;
  GridModel registerGrid_;
  GridModel bankGrid_;

  ListKind activeList_ = kRegisterList;
  bool bankShown_ = false;
  bool quietMode_ = false;
  int busyCount_ = 0;
  int lastSpokenCol_ = -1;
  int lastSpokenRow_ = -1;
  bool skipNextSpeech_ = false;
  int lastBankRow_ = -1;
  std::string typeAheadText_;
  bool typeAheadAppend_ = false;
  unsigned idleTicks_ = 0;
  PrintMode printMode_ = PrintMode::Register;
  bool initialized_ = false;
};

}  // namespace kexa
