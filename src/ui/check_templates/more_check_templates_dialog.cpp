#include "ui/check_templates/more_check_templates_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "contracts/ui.h"
#include "printing/check_templates.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

bool IsUserTemplate(const QListWidgetItem* item) {
  return item && item->data(Qt::UserRole).toBool();
}

}  // namespace

MoreCheckTemplatesDialog::MoreCheckTemplatesDialog(TemplateChoice choice, CheckTemplates& templates,
                                                   Ui& ui, TemplateNamePrompt prompt,
                                                   QWidget* parent)
    : QDialog(parent),
      choice_(std::move(choice)),
      templates_(templates),
      ui_(ui),
      prompt_(std::move(prompt)),
      list_(new QListWidget),
      delete_(new QPushButton(QStringLiteral("&Delete"))),
      saveAs_(new QPushButton(QStringLiteral("Save &As..."))) {
  setWindowTitle(QStringLiteral("More Check Templates"));
  list_->setSortingEnabled(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* side = new QVBoxLayout;
  side->addWidget(saveAs_);
  side->addWidget(delete_);
  side->addStretch();
  auto* label = new QLabel(QStringLiteral("&Templates:"));
  label->setBuddy(list_);
  auto* row = new QHBoxLayout;
  row->addWidget(list_, 1);
  row->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(row);
  layout->addWidget(buttons);
  Fill();
  connect(list_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { Chosen(item); });
  connect(saveAs_, &QPushButton::clicked, this, &MoreCheckTemplatesDialog::SaveAs);
  connect(delete_, &QPushButton::clicked, this, &MoreCheckTemplatesDialog::Delete);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MoreCheckTemplatesDialog::Fill() {
  for (const TemplateEntry& entry : templates_.TemplateList()) AddEntry(entry);
  const QList<QListWidgetItem*> current = list_->findItems(QtText(choice_.name), Qt::MatchExactly);
  Select(current.isEmpty() ? nullptr : current.front());
}

QListWidgetItem* MoreCheckTemplatesDialog::AddEntry(const TemplateEntry& entry) {
  auto* item = new QListWidgetItem(QtText(entry.name));
  item->setData(Qt::UserRole, entry.user);
  list_->addItem(item);
  return item;
}

void MoreCheckTemplatesDialog::Select(QListWidgetItem* item) {
  selecting_ = true;
  list_->setCurrentItem(item);
  selecting_ = false;
  UpdateDeleteButton();
}

void MoreCheckTemplatesDialog::Chosen(QListWidgetItem* item) {
  UpdateDeleteButton();
  if (selecting_ || !item) return;
  if (choice_.modified) {
    const std::string question = "Do you wish to save changes to '" + choice_.name + "'?";
    if (ui_.Ask(question, MessageButtons::YesNo) == MessageAnswer::Yes) {
      if (const auto saved = SaveTemplateChanges(templates_, choice_.layout, choice_.name)) {
        Saved(*saved, false);
      }
    }
    choice_.modified = false;
  }
  const std::string name = item->text().toStdString();
  if (templates_.LoadCheckTemplate(name, choice_.layout)) choice_.name = name;
}

void MoreCheckTemplatesDialog::UpdateDeleteButton() {
  const bool user = IsUserTemplate(list_->currentItem());
  if (!user && delete_->hasFocus()) list_->setFocus();
  delete_->setEnabled(user);
}

void MoreCheckTemplatesDialog::SaveAs() {
  if (const auto saved = SaveTemplateAs(templates_, ui_, prompt_, choice_.layout, choice_.name)) {
    Saved(*saved, true);
  }
}

void MoreCheckTemplatesDialog::Saved(const std::string& name, bool select) {
  choice_.modified = false;
  choice_.name = name;
  QList<QListWidgetItem*> found = list_->findItems(QtText(name), Qt::MatchExactly);
  QListWidgetItem* item = found.isEmpty() ? AddEntry({name, true}) : found.front();
  if (select) Select(item);
  UpdateDeleteButton();
}

void MoreCheckTemplatesDialog::Delete() {
  QListWidgetItem* item = list_->currentItem();
  if (!IsUserTemplate(item)) return;
  if (!templates_.DeleteCheckTemplate(item->text().toStdString())) return;
  const int row = list_->row(item);
  selecting_ = true;
  delete list_->takeItem(row);
  selecting_ = false;
  choice_.modified = false;
  Select(list_->item(std::min(row, list_->count() - 1)));
  Chosen(list_->currentItem());
}

}  // namespace kexa
