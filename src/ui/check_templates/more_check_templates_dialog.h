#pragma once

#include <QDialog>
#include <string>

#include "printing/check_template.h"
#include "printing/check_template_saving.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kexa {

class CheckTemplates;
struct TemplateEntry;
class Ui;

// A template as the calibration dialogs hand it on: its layout, its name and whether it
// was changed since it was loaded or saved.
struct TemplateChoice {
  CheckTemplate layout;
  std::string name;
  bool modified = false;
};

// The built-in templates and the user's template files: choosing one loads it, and the
// template in hand can be saved under a new name or a user template deleted.
class MoreCheckTemplatesDialog final : public QDialog {
  Q_OBJECT

 public:
  MoreCheckTemplatesDialog(TemplateChoice choice, CheckTemplates& templates, Ui& ui,
                           TemplateNamePrompt prompt, QWidget* parent);

  const TemplateChoice& Choice() const { return choice_; }
  QListWidget* List() const { return list_; }
  QPushButton* DeleteButton() const { return delete_; }
  QPushButton* SaveAsButton() const { return saveAs_; }

 private:
  void Fill();
  QListWidgetItem* AddEntry(const TemplateEntry& entry);
  void Select(QListWidgetItem* item);
  void Chosen(QListWidgetItem* item);
  void UpdateDeleteButton();
  void SaveAs();
  // The template in hand was saved under `name`: its entry is added when missing.
  void Saved(const std::string& name, bool select);
  void Delete();

  TemplateChoice choice_;
  CheckTemplates& templates_;
  Ui& ui_;
  TemplateNamePrompt prompt_;
  QListWidget* list_;
  QPushButton* delete_;
  QPushButton* saveAs_;
  bool selecting_ = false;
};

}  // namespace kexa
