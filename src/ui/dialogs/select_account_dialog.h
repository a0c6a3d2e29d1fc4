#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>

#include "contracts/register_dialogs.h"

class QListWidget;

namespace kexa {

// The select-account dialog: the other open accounts, sorted by name, the first one
// selected. The choice is the position of the account in the request.
class SelectAccountDialog final : public QDialog {
  Q_OBJECT

 public:
  SelectAccountDialog(const SelectAccountRequest& request, QWidget* parent);

  // The account chosen on OK; none when no line was selected.
  std::optional<std::size_t> Choice() const { return choice_; }
  QListWidget* AccountList() const { return list_; }

  void accept() override;

 private:
  QListWidget* list_ = nullptr;
  std::optional<std::size_t> choice_;
};

}  // namespace kexa
