#include "ui/dialogs/qt_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "dialogs/settings_pages.h"
#include "speech/file_trace.h"
#include "speech/sound_player.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/account_properties_dialog.h"
#include "ui/dialogs/column_layout_dialog.h"
#include "ui/dialogs/replace_file_dialog.h"
#include "ui/dialogs/results_dialog.h"
#include "ui/dialogs/select_folder_dialog.h"
#include "ui/dialogs/settings_sheet.h"
#include "ui/printing/embosser_dialog.h"
#include "ui/shell/large_print.h"
#include "ui/shell/qt_fonts.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

MessageAnswer AnswerOf(QMessageBox::StandardButton button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    default:
      return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
}

// The file dialog of a request; the system's own dialogs are not used, so the dialog is
// the same everywhere and the self-voicing hook can speak it.
void Prepare(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << NameFilterOf(filter);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QtText(request.defaultExtension));
  if (!request.folder.empty()) dialog.setDirectory(QtText(request.folder));
  if (!request.fileName.empty()) dialog.selectFile(QtText(request.fileName));
}

std::vector<std::string> Chosen(QFileDialog& dialog) {
  std::vector<std::string> files;
  if (dialog.exec() != QDialog::Accepted) return files;
  for (const QString& file : dialog.selectedFiles()) files.push_back(file.toStdString());
  return files;
}

// The font dialog's lists take the name of the nearest label above them in their column
// ("Size" for the size list), so what is heard matches what is shown.
void NameFontLists(QFontDialog& dialog) {
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (grid == nullptr) return;
  const auto place = [grid](QWidget* widget) {
    int row = -1, column = -1, rows = 0, columns = 0;
    const int index = grid->indexOf(widget);
    if (index >= 0) grid->getItemPosition(index, &row, &column, &rows, &columns);
    return std::pair{row, column};
  };
  for (QListView* list : dialog.findChildren<QListView*>()) {
    const auto [listRow, listColumn] = place(list);
    int nearest = -1;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      const auto [row, column] = place(label);
      if (column == listColumn && row >= 0 && row < listRow && row > nearest) {
        nearest = row;
        list->setAccessibleName(label->text().remove(QLatin1Char('&')));
      }
    }
  }
}

}  // namespace

QString NameFilterOf(const FileFilter& filter) {
  QString name = QtText(filter.name);
  const qsizetype open = name.lastIndexOf(QLatin1String(" ("));
  if (open >= 0 && name.endsWith(QLatin1Char(')'))) name.truncate(open);
  QString patterns = QtText(filter.pattern).replace(QLatin1Char(';'), QLatin1Char(' '));
  if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
  return name + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QtUi::QtUi(SoundPlayer* bellPlayer, std::string bellName)
    : bellPlayer_(bellPlayer), bellName_(std::move(bellName)) {}

QWidget* QtUi::DialogParent() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : mainWindow_;
}

MessageAnswer QtUi::ShowMessageBox(const MessageBoxRequest& request) {
  QMessageBox box(IconOf(request.icon), QtText(request.caption), QtText(request.text),
                  ButtonsOf(request.buttons), DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(request.buttons == MessageButtons::Ok ? QMessageBox::Ok
                       : request.noByDefault                 ? QMessageBox::No
                                                             : QMessageBox::Yes);
  box.exec();
  return AnswerOf(box.standardButton(box.clickedButton()), request.buttons);
}

void QtUi::Beep() {
  if (trace_) trace_->RecordBeep();
  if (bellPlayer_) {
    bellPlayer_->Play(bellName_, false);
  } else {
    QApplication::beep();
  }
}

void QtUi::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtUi::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

std::vector<std::string> QtUi::ShowOpenDialog(const FileDialogRequest& request) {
  QFileDialog dialog(DialogParent(), QtText(request.title));
  Prepare(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  return Chosen(dialog);
}

std::optional<std::string> QtUi::ShowSaveDialog(const FileDialogRequest& request) {
  QFileDialog dialog(DialogParent(), QtText(request.title));
  Prepare(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  std::vector<std::string> chosen = Chosen(dialog);
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

bool QtUi::EditAccountProperties(AccountProperties& properties) {
  if (calendar_ == nullptr) return false;
  AccountPropertiesDialog dialog(properties, *calendar_, *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return false;
  properties = dialog.Properties();
  return true;
}

bool QtUi::ChooseEmbosser(EmbosserChoice& choice) {
  EmbosserDialog dialog(choice, *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return false;
  choice = dialog.Choice();
  return true;
}

void QtUi::ShowResults(const ResultsRequest& request) {
  ResultsDialog dialog(request, *this, DialogParent());
  dialog.exec();
}

bool QtUi::EditSettings(SettingsPages& pages) {
  SettingsSheet sheet(pages, DialogParent());
  if (sheet.exec() != QDialog::Accepted) return false;
  pages = sheet.Pages();
  return true;
}

bool QtUi::EditColumnLayout(ColumnLayoutEditor& editor) {
  ColumnLayoutDialog dialog(editor, *this, DialogParent());
  return dialog.exec() == QDialog::Accepted;
}

// Screen fonts that exist; the dialog is Qt's own, so the self-voicing hook can speak it.
std::optional<RegisterFont> QtUi::ChooseFont(const RegisterFont& font) {
  QWidget* parent = DialogParent();
  const double dotsPerInchY = parent ? parent->logicalDpiY() : 96.0;
  QFontDialog dialog(QtRegisterFont(font), parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  NameFontLists(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  RegisterFont result = RegisterFontOf(dialog.selectedFont(), dotsPerInchY);
  result.charSet = font.charSet;
  return result;
}

void QtUi::ShowHighContrast(bool on) { ShowColourScheme(on); }

std::optional<std::string> QtUi::SelectFolder(const SelectFolderRequest& request) {
  SelectFolderDialog dialog(request, *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Folder().toStdString();
}

ReplaceFileAnswer QtUi::AskReplaceFile(const std::string& path) {
  ReplaceFileDialog dialog(QtText(path), DialogParent());
  dialog.exec();
  return dialog.Answer();
}

void QtUi::ShowAbout(const AboutTexts& texts) {
  AboutDialog dialog(texts, DialogParent());
  dialog.exec();
}

}  // namespace kexa
