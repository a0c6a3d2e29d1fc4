#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/column_id.h"
#include "speech/braille_panel.h"
#include "view/view_context.h"

namespace kexa {

class CKXDoc;
class GridModel;
class ViewGrids;

// Whether the cursor's whole position is said or only the cell it is on.
enum class SpeakMode { Navigation, Cell };

// What a register view says, sounds and shows on the status bar while the user moves. It
// remembers the cell last said, so that a move along the row says only the new cell.
class SpokenFeedback {
 public:
  SpokenFeedback(const CKXDoc& doc, ViewContext context, ViewGrids& grids)
      : doc_(doc), context_(context), grids_(grids) {}

  // The active grid's position, unless a move asked that the next one go unsaid.
  void SpeakPosition(SpeakMode mode, bool cellOnly, bool always);
  void SpeakTransaction(bool always);
  // The register's cleared balance, or its total balance.
  void SayBalance(bool cleared, bool always);
  void Say(std::string_view text, bool always);
  bool ReaderSpeaks() const;
  // The current register transaction's weekday and date.
  void ShowDateStatus();
  // The sound (and message) of a balance below the minimum or of an uncleared transaction.
  void CheckMinimumBalance();

  void ForgetPosition();
  // The grid's cursor counts as said.
  void TakeAsSaid(const GridModel& grid);
  // The grid's cursor moved while quiet: it counts as said, and nothing is skipped.
  void MovedQuietly(const GridModel& grid);
  bool RowSaid(int row) const { return row == lastSpokenRow_; }
  void SkipNextSpeech() { skipNextSpeech_ = true; }
  // While quiet, moves are not said.
  bool Quiet() const { return quiet_; }
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 private:
  void SpeakCell(const std::string& heading, const std::string& cell, bool cellOnly, bool always);
  void SpeakRow(int row, int col, const std::string& cell, bool always);
  std::string SpokenFigures(ColumnId column, std::string_view text) const;
  // The cursor's position: in one turn only the last one is said, after the messages.
  void SayPosition(std::string_view text, bool always, std::vector<BrailleField> fields = {});

  const CKXDoc& doc_;
  ViewContext context_;
  ViewGrids& grids_;
  int lastSpokenCol_ = -1;
  int lastSpokenRow_ = -1;
  bool skipNextSpeech_ = false;
  bool quiet_ = false;
};

}  // namespace kexa
