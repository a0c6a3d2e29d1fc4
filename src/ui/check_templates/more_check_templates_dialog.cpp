#include "ui/check_templates/more_check_templates_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "contracts/ui.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

constexpr int kUserTemplate = -1;

int DataOf(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : 0; }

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
  connect(saveAs_, &QPushButton::clicked, this, [this] { Save(true); });
  connect(delete_, &QPushButton::clicked, this, &MoreCheckTemplatesDialog::Delete);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MoreCheckTemplatesDialog::Fill() {
  for (std::size_t i = 0; i < kBuiltInTemplateNames.size(); ++i) {
    AddEntry(std::string(kBuiltInTemplateNames[i]), static_cast<int>(i));
  }
  const std::string folder = templates_.TemplateFolder();
  if (!folder.empty()) {
    const QDir dir(QtText(folder));
    for (const QString& file : dir.entryList({QStringLiteral("*.kxc")}, QDir::Files)) {
      AddEntry(file.left(file.lastIndexOf(QLatin1Char('.'))).toStdString(), kUserTemplate);
    }
  }
  const QList<QListWidgetItem*> current = list_->findItems(QtText(choice_.name), Qt::MatchExactly);
  Select(current.isEmpty() ? nullptr : current.front());
}

QListWidgetItem* MoreCheckTemplatesDialog::AddEntry(const std::string& name, int kind) {
  auto* item = new QListWidgetItem(QtText(name));
  item->setData(Qt::UserRole, kind);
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
    if (ui_.Ask(question, MessageButtons::YesNo) == MessageAnswer::Yes) Save(false);
    choice_.modified = false;
  }
  const std::string name = item->text().toStdString();
  if (templates_.LoadCheckTemplate(name, choice_.layout)) choice_.name = name;
}

void MoreCheckTemplatesDialog::UpdateDeleteButton() {
  const bool user = DataOf(list_->currentItem()) == kUserTemplate && list_->currentItem();
  if (!user && delete_->hasFocus()) list_->setFocus();
  delete_->setEnabled(user);
}

// With a prompt the person may change the name until it saves, or cancel.
void MoreCheckTemplatesDialog::Save(bool withPrompt) {
  std::string entered = SavedTemplateName(choice_.name);
  while (true) {
    if (withPrompt) {
      const std::optional<std::string> answer = prompt_(entered);
      if (!answer) return;
      entered = *answer;
    }
    const std::string name = CleanTemplateName(entered);
    if (withPrompt && !name.empty() && QFile::exists(QtText(templates_.CheckTemplatePath(name)))) {
      const MessageAnswer replace =
          ui_.Ask("Replace existing template?", MessageButtons::YesNoCancel);
      if (replace == MessageAnswer::Cancel) return;
      if (replace == MessageAnswer::No) continue;
    }
    if (SaveAs(name, withPrompt) || !withPrompt) return;
  }
}

bool MoreCheckTemplatesDialog::SaveAs(const std::string& name, bool withPrompt) {
  if (name.empty() || !templates_.SaveCheckTemplate(choice_.layout, name)) {
    ui_.ShowMessage(templates_.SaveFailureMessage());
    return false;
  }
  choice_.modified = false;
  choice_.name = name;
  QList<QListWidgetItem*> found = list_->findItems(QtText(name), Qt::MatchExactly);
  QListWidgetItem* item = found.isEmpty() ? AddEntry(name, kUserTemplate) : found.front();
  if (withPrompt) Select(item);
  UpdateDeleteButton();
  return true;
}

void MoreCheckTemplatesDialog::Delete() {
  QListWidgetItem* item = list_->currentItem();
  if (DataOf(item) != kUserTemplate || !item) return;
  QFile::remove(QtText(templates_.CheckTemplatePath(item->text().toStdString())));
  const int row = list_->row(item);
  selecting_ = true;
  delete list_->takeItem(row);
  selecting_ = false;
  choice_.modified = false;
  Select(list_->item(std::min(row, list_->count() - 1)));
  Chosen(list_->currentItem());
}

}  // namespace kexa
