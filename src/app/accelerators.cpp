#include "app/accelerators.h"

#include <algorithm>
#include <array>

namespace kexa {

namespace {

using C = CommandId;
using K = KeyCode;

constexpr Key Ctrl(K code) { return Key::Ctrl(code); }
constexpr Key Shift(K code) { return Key::Shift(code); }
constexpr Key Alt(K code) { return Key::Alt(code); }
constexpr Key Plain(K code) { return Key::Plain(code); }
constexpr Key CtrlShift(K code) { return Key{code, true, true, false}; }

constexpr std::array kMain{
    Accelerator{Ctrl(K::A), C::SelectAll},
    Accelerator{Ctrl(K::B), C::CreditDebitSummary},
    Accelerator{Ctrl(K::C), C::EditCopy},
    Accelerator{Ctrl(K::D), C::FindDate},
    Accelerator{Ctrl(K::E), C::FirstTransactionToday},
    Accelerator{Ctrl(K::F), C::FindText},
    Accelerator{Ctrl(K::G), C::CategorySummary},
    Accelerator{Ctrl(K::H), C::HideTransaction},
    Accelerator{Ctrl(K::I), C::UnhandledCtrlI},
    Accelerator{Ctrl(K::K), C::PrintCheck},
    Accelerator{Ctrl(K::L), C::LowestRunningBalance},
    Accelerator{Ctrl(K::M), C::EmbossRegister},
    Accelerator{Ctrl(K::N), C::FileNew},
    Accelerator{Ctrl(K::O), C::FileOpen},
    Accelerator{Ctrl(K::P), C::FilePrint},
    Accelerator{Ctrl(K::R), C::Recurring},
    Accelerator{Ctrl(K::S), C::FileSave},
    Accelerator{Ctrl(K::T), C::NewTransaction},
    Accelerator{Ctrl(K::U), C::Duplicate},
    Accelerator{Ctrl(K::V), C::EditPaste},
    Accelerator{Ctrl(K::X), C::EditCut},
    Accelerator{Ctrl(K::Z), C::EditUndo},
    Accelerator{CtrlShift(K::T), C::Settings},
    Accelerator{Shift(K::A), C::JumpToAmount},
    Accelerator{Shift(K::P), C::JumpToPayName},
    Accelerator{Shift(K::D), C::JumpToDate},
    Accelerator{Shift(K::I), C::JumpToItem},
    Accelerator{Shift(K::M), C::JumpToMemo},
    Accelerator{Shift(K::C), C::JumpToCategory},
    Accelerator{Shift(K::S), C::JumpToSubcategory},
    Accelerator{Shift(K::X), C::JumpToStatus},
    Accelerator{Shift(K::B), C::JumpToBalance},
    Accelerator{Plain(K::F1), C::HelpTopics},
    Accelerator{Ctrl(K::F1), C::IgnoredCtrlF1},
    Accelerator{Plain(K::F2), C::Swap},
    Accelerator{Ctrl(K::F2), C::IgnoredCtrlF2},
    Accelerator{Plain(K::F3), C::FindNext},
    Accelerator{Ctrl(K::F3), C::RestrictByColumnMatches},
    Accelerator{Shift(K::F3), C::FindPrevious},
    Accelerator{Plain(K::F4), C::Transfer},
    Accelerator{Plain(K::F5), C::Split},
    Accelerator{Plain(K::F6), C::ExpandSplits},
    Accelerator{Shift(K::F6), C::PreviousPane},
    Accelerator{Plain(K::F8), C::HighlightEntireRow},
    Accelerator{Plain(K::F9), C::SayAccountName},
    Accelerator{Ctrl(K::F9), C::PreviousUncleared},
    Accelerator{Plain(K::F10), C::SayStatusBar},
    Accelerator{Ctrl(K::F10), C::NextUncleared},
    Accelerator{Plain(K::F11), C::SayTotalBalance},
    Accelerator{Plain(K::F12), C::SayClearedBalance},
    Accelerator{Ctrl(K::F12), C::StepSelfVoicing},
    Accelerator{Plain(K::Delete), C::Delete},
    Accelerator{Shift(K::Delete), C::EditCut},
    Accelerator{Ctrl(K::Insert), C::EditCopy},
    Accelerator{Shift(K::Insert), C::EditPaste},
    Accelerator{Alt(K::Backspace), C::EditUndo},
    Accelerator{Alt(K::Up), C::PreviousUncleared},
    Accelerator{Alt(K::Down), C::NextUncleared},
    Accelerator{Alt(K::Left), C::NarrowColumn},
    Accelerator{Alt(K::Right), C::WidenColumn},
    Accelerator{Ctrl(K::Home), C::FirstRow},
    Accelerator{Ctrl(K::End), C::LastRow},
    Accelerator{Plain(K::Enter), C::EnterKey},
    Accelerator{Ctrl(K::Enter), C::ClearTransaction},
    Accelerator{CtrlShift(K::Enter), C::UnclearTransaction},
    Accelerator{Alt(K::Enter), C::Properties},
    Accelerator{Plain(K::Escape), C::EscapeKey},
    Accelerator{Plain(K::Tab), C::SwitchGrid},
    Accelerator{Shift(K::Tab), C::SwitchGrid},
    Accelerator{Ctrl(K::Space), C::SayCurrentTransaction},
    Accelerator{Shift(K::Space), C::SayCurrentCell},
};

constexpr std::array kAccountWindow{Accelerator{Ctrl(K::F4), C::FileClose}};

constexpr std::array kListDialog{Accelerator{Ctrl(K::D), C::DeleteListEntry}};

constexpr std::array kCalibration{
    Accelerator{Shift(K::Up), C::CalibrateMoveUp},
    Accelerator{Shift(K::Down), C::CalibrateMoveDown},
    Accelerator{Shift(K::Left), C::CalibrateMoveLeft},
    Accelerator{Shift(K::Right), C::CalibrateMoveRight},
    Accelerator{Alt(K::Left), C::CalibrateNarrow},
    Accelerator{Alt(K::Right), C::CalibrateWiden},
};

constexpr std::array kResults{Accelerator{Ctrl(K::A), C::ResultsSelectAll}};

}  // namespace

std::span<const Accelerator> MainAccelerators() { return kMain; }
std::span<const Accelerator> AccountWindowAccelerators() { return kAccountWindow; }
std::span<const Accelerator> ListDialogAccelerators() { return kListDialog; }
std::span<const Accelerator> CalibrationAccelerators() { return kCalibration; }
std::span<const Accelerator> ResultsAccelerators() { return kResults; }

std::optional<CommandId> CommandForKey(std::span<const Accelerator> table, const Key& key) {
  auto found = std::find_if(table.begin(), table.end(),
                            [&key](const Accelerator& entry) { return entry.key == key; });
  if (found == table.end()) return std::nullopt;
  return found->command;
}

}  // namespace kexa
