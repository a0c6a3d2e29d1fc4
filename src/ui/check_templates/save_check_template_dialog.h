#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

namespace kexa {

// Asks for the name a check template is saved under.
class SaveCheckTemplateDialog final : public QDialog {
  Q_OBJECT

 public:
  SaveCheckTemplateDialog(const std::string& proposed, QWidget* parent);

  QLineEdit* NameEdit() const { return name_; }
  // The text entered, none when cancelled.
  static std::optional<std::string> Ask(const std::string& proposed, QWidget* parent);

 private:
  QLineEdit* name_;
};

}  // namespace kexa
