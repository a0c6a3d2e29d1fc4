#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/accelerators.h"
#include "app/account_session.h"
#include "app/command_router.h"
#include "contracts/settings.h"
#include "contracts/shared_values.h"
#include "document/document_list.h"
#include "support/fixed_font_metrics.h"
#include "support/memory_files.h"
#include "support/recording_frame_post.h"
#include "support/test_clock.h"
#include "support/test_services.h"
#include "values/calendar.h"
#include "values/date_format.h"
#include "values/date_value.h"
#include "values/utf8.h"
#include "view/ckx_grid_view.h"
#include "view/grid_font.h"
#include "view/main_frame_core.h"
#include "view/status_panes.h"
#include "view/view_host.h"

namespace kexa {

// Writes down what the window around the view is asked: "focus register", "show bank
// grid", "hide bank grid", "title", "font Clarent 7.5".
class RecordingViewHost final : public ViewHost {
 public:
  std::vector<std::string> calls;

  void FocusGrid(ListKind list) override {
    calls.push_back(list == kBankList ? "focus bank" : "focus register");
  }
  void ShowBankGrid(bool shown) override {
    calls.push_back(shown ? "show bank grid" : "hide bank grid");
  }
  void RefreshTitle() override { calls.push_back("title"); }
  void ApplyGridFont(const GridFont& font) override {
    std::ostringstream text;
    text << "font " << font.name << " " << font.points;
    calls.push_back(text.str());
  }
};

// Writes down "edit <index> <column>", "duplicate <index> <column>", "print", "print
// direct", "preview" and "calibrate".
class RecordingViewCommands final : public RegisterViewCommands, public PrintCommands {
 public:
  std::vector<std::string> calls;

  void EditTransaction(int index, ColumnId column) override {
    calls.push_back("edit " + std::to_string(index) + " " + std::string(ColumnName(column)));
  }
  void DuplicateTransaction(int index, ColumnId column) override {
    calls.push_back("duplicate " + std::to_string(index) + " " + std::string(ColumnName(column)));
  }
  void StartPrint(CKXGridView&, PrintStart start) override {
    calls.push_back(start == PrintStart::WithDialog      ? "print"
                    : start == PrintStart::WithoutDialog ? "print direct"
                                                         : "preview");
  }
  void CalibrateCheck(CKXGridView&) override { calls.push_back("calibrate"); }
};

// The accounts open in the program, as a test lists them; a session lists its own.
class AccountList final : public DocumentList {
 public:
  std::vector<CKXDoc*> accounts;
  std::vector<CKXDoc*> OpenAccounts() const override { return accounts; }
};

// The stops after the account's on the road of a command: the main frame's Say Status
// Bar; any other command that gets this far is one the test should not have given.
class MainFrameStop final : public CommandTarget {
 public:
  MainFrameStop(AppServices& services, CKXGridView& view) : services_(services), view_(view) {}

  bool HandlesCommand(CommandId) const override { return true; }
  void RunCommand(CommandId command) override {
    if (command == CommandId::SayStatusBar)
      return SayStatusBar(services_, services_.LastStatusText(), &view_);
    ADD_FAILURE() << "nobody handles command " << static_cast<int>(command);
  }

 private:
  AppServices& services_;
  CKXGridView& view_;
};

// An account session with its register view in a main frame, on recording doubles: a
// test opens an account, presses keys and reads what the user was given, in order. The
// view's editing and printing are written down; what opening posts waits in posts.
// Today is 12 March 2024 unless the test says otherwise; dates are written %m/%d/%y.
class RegisterSession {
 public:
  explicit RegisterSession(std::int64_t today = SecondsOfDate(2024, 3, 12)) : clock(today) {
    account.SetView(&view);
    accounts.accounts.push_back(&doc);
    view.SetHost(&host);
    view.SetCommands(&commands);
    view.SetPrinting(&commands);
    view.SetFrame(&frame);
    frame.AddWindow(&view);
    frame.OnCreate();
    router.SetRoute({&account, &frameStop});
  }

  test::FixedClock clock;
  Calendar calendar{clock, std::string(kDefaultDateFormat)};
  TestServices io;
  MemoryFiles files{MemoryFiles::Parents::Assumed};
  Settings settings;
  FixedFontMetrics metrics;
  MainFrameCore frame{io.services, settings, metrics};
  SharedValues shared;
  RecordingFramePost posts;
  AccountList accounts;
  AccountSession account{{DocumentContext{calendar, files, io.ui, io.services, settings},
                          {shared, settings, posts, accounts}}};
  CKXDoc& doc = account.Document();
  CKXGridView view{doc, ViewContext{io.services, io.ui, calendar, settings, metrics}};
  RecordingViewHost host;
  RecordingViewCommands commands;
  MainFrameStop frameStop{io.services, view};
  CommandRouter router;

  // Self-voicing on: every text is heard, so the transcript shows what is said.
  void VoiceOn() { io.services.SetSelfVoicingHook(true); }

  // Opens tests/data/view/<name> as the program opens an account file.
  bool Open(const std::string& name) {
    std::ifstream in(std::string(KEXA_TEST_DATA) + "/view/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return OpenText(name, text.str());
  }

  bool OpenText(const std::string& name, std::string text) {
    const std::string path = "/accounts/" + name;
    files.files[path] = std::move(text);
    return account.Open(path);
  }

  // A key as the main window gets it: an accelerator's command goes along the program's
  // road, through the account to the main frame; any other key to the active grid.
  void Press(const Key& key) {
    if (auto command = CommandForKey(MainAccelerators(), key)) return Command(*command);
    view.ActiveGrid().PressKey(key);
  }
  void Press(KeyCode code, int times = 1) {
    for (int i = 0; i < times; ++i) Press(Key::Plain(code));
  }
  void Command(CommandId command) { router.Execute(command); }
  // Characters typed into the active grid.
  void Type(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
      view.ActiveGrid().TypeCharacter(NextCodePoint(text, i));
  }
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) frame.OnTimer();
  }

  // The bank transaction at index leaves the bank list the way clearing it does: the
  // removal inside a busy bracket, the bank balances, then the cleared news.
  void RemoveBankTransaction(int index) {
    doc.List(kBankList).erase(doc.List(kBankList).begin() + index);
    doc.RecomputeBalances(kBankList);
    view.Busy(true);
    doc.Update(UpdateCode::RowsRemoved, Hint::Range(kBankList, index, index));
    view.Busy(false);
    doc.Update(UpdateCode::BalancesChanged, Hint::At(kBankList, 0));
    doc.Update(UpdateCode::Cleared);
  }

  // What the user was given since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> lines = std::move(io.transcript.lines);
    io.transcript.lines.clear();
    return lines;
  }

  // The grid's cell texts of a data row, joined by " | ".
  std::string RowOf(ListKind list, int offset) {
    GridModel& grid = view.GridFor(list);
    std::string text;
    for (int col = 0; col < grid.Cols(); ++col) {
      if (col != 0) text += " | ";
      text += grid.TextMatrix(grid.FixedRows() + offset, col);
    }
    return text;
  }
  int CurrentOffset() { return view.GetRowOffset(view.GetActiveList()); }
};

}  // namespace kexa
