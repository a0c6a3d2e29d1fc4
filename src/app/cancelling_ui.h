#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "contracts/ui.h"

namespace kexa {

// A Ui nobody sits at: every dialog of the register's commands is cancelled.
class CancellingUi : public Ui {
 public:
  std::optional<TransactionEntry> ShowTransactionDialog(const TransactionDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<SplitDialogResult> ShowSplitDialog(const SplitDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<RecurrenceDialogValues> ShowRecurrenceDialog(
      const RecurrenceDialogValues&) override {
    return std::nullopt;
  }
  FindDialogResult ShowFindDialog(const std::string&) override { return {}; }
  std::optional<std::string> ShowFindDateDialog(const FindDateRequest&) override {
    return std::nullopt;
  }
  std::optional<DateRangeTexts> ShowDateRangeDialog() override { return std::nullopt; }
  std::optional<std::size_t> ShowSelectAccountDialog(const SelectAccountRequest&) override {
    return std::nullopt;
  }
};

}  // namespace kexa
