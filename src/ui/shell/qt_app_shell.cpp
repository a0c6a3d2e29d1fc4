#include "ui/shell/qt_app_shell.h"

#include <QStringList>
#include <QThread>

#include "app/package_update_tool.h"
#include "contracts/user_folders.h"
#include "interchange/ofx_seen_ids.h"
#include "lists/reference_lists.h"
#include "speech/app_services.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/printing/loaded_printing.h"
#include "ui/printing/qt_printing.h"
#include "ui/shell/child_frame.h"
#include "ui/shell/command_menus.h"
#include "ui/shell/document_windows.h"
#include "ui/shell/large_print.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/qt_fonts.h"
#include "ui/shell/qt_text.h"
#include "ui/shell/single_instance.h"

namespace kexa {

namespace {

constexpr int kHandOverAttempts = 10;
constexpr int kHandOverPauseMilliseconds = 1000;

}  // namespace

QtAppShell::QtAppShell(SingleInstance& instance, AppServices& services, ProfileStore& profile,
                       QtUi& ui, QtDocumentParts documents)
    : instance_(instance),
      services_(services),
      profile_(profile),
      ui_(ui),
      documents_(documents),
      engine_(library_, documents.folders.ProgramFolder() + "/kx_doc") {}

QtAppShell::~QtAppShell() { DestroyMainFrame(); }

bool QtAppShell::AnotherInstanceRuns() {
  if (!first_) first_ = instance_.BecomeFirst();
  return !*first_;
}

// The first copy may still be starting: try for a while, then give up silently.
void QtAppShell::ActivateRunningInstance(const std::vector<std::string>& files) {
  QStringList names;
  for (const std::string& file : files) names << QtText(file);
  for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
    if (instance_.HandOver(names, kHandOverPauseMilliseconds)) return;
    QThread::msleep(kHandOverPauseMilliseconds);
  }
}

bool QtAppShell::CreateMainFrame(CommandTarget& application, Settings& settings) {
  StartBrailleModule(settings.brailleTables);
  recentFiles_.Read(profile_);
  ScaleProgramText(ReadableFont(QtRegisterFont(settings.registerFont)));
  frame_ = std::make_unique<CMainFrame>(services_, application, profile_, settings);
  ui_.SetMainWindow(frame_.get());
  printers_ = std::make_unique<LoadedPrinting>(frame_.get());
  embosser_ =
      std::make_unique<Embosser>(EmbosserParts{ui_, services_, documents_.files, printers_.get(),
                                               documents_.calendar, settings, translate_});
  printing_ = std::make_unique<QtPrinting>(
      QtPrintingParts{documents_.calendar, ui_, services_, settings, frame_->Metrics(),
                      documents_.templates, *printers_, frame_.get()});
  engine_.SetMainWindow(frame_.get());
  frame_->Menus().SetRecentFiles(&recentFiles_);
  ofx_.reader = &ofxReader_;
  ofx_.askForStatement = true;
  if (const std::string folder = documents_.folders.UserDataFolder(); !folder.empty()) {
    ofx_.seenIdsPath = folder + "/" + std::string(kOfxSeenIdsFile);
  }
  windows_ = new DocumentWindows(
      {documents_.calendar, documents_.files, ui_, services_, documents_.folders, profile_,
       recentFiles_, *shared_, *printing_, embosser_.get(), &documents_.lists.PayNames(), &ofx_,
       documents_.readAhead},
      *frame_, settings);
  QObject::connect(&instance_, &SingleInstance::filesHandedOver, frame_.get(),
                   [this](const QStringList& files) {
                     frame_->BringToFront();
                     for (const QString& file : files)
                       windows_->OpenDocumentFile(file.toStdString());
                   });
  return true;
}

std::optional<std::string> QtAppShell::LoadSpeechEngine() {
  std::optional<std::string> failure = library_.Load(reinterpret_cast<std::intptr_t>(frame_.get()));
  if (!failure) services_.SetSpeechEngine(&engine_);
  return failure;
}

bool QtAppShell::CreateRecorder() {
  recorder_ = std::make_unique<SpeechDispatcherReader>();
  services_.SetRecorder(recorder_.get());
  return true;
}

void QtAppShell::ShowMainFrame() { frame_->show(); }

void QtAppShell::NewDocument() { windows_->NewDocument(); }

bool QtAppShell::OpenDocumentFile(const std::string& path) {
  return windows_->OpenDocumentFile(path);
}

void QtAppShell::OpenDocuments() { windows_->OpenDocuments(); }

bool QtAppShell::PrintDocumentFile(const std::string& path) {
  return windows_->PrintDocumentFile(path);
}

bool QtAppShell::SaveAllModified() { return windows_->SaveAllModified(); }

void QtAppShell::ReloadDocuments() {
  for (CChildFrame* window : windows_->Windows()) window->Document().Reload();
}

// The documents were offered for saving already: the windows go without asking again.
void QtAppShell::CloseApplication() {
  frame_->SetCloseCheck({});
  frame_->close();
}

std::unique_ptr<UpdateTool> QtAppShell::CreateUpdateTool() {
  return std::make_unique<PackageUpdateTool>(ui_);
}
void QtAppShell::PrintSetup() { printing_->PrintSetup(); }

void QtAppShell::DestroyMainFrame() {
  services_.SetSpeechEngine(nullptr);
  library_.Unload();
  services_.SetRecorder(nullptr);
  recorder_.reset();
  ui_.SetMainWindow(nullptr);
  engine_.SetMainWindow(nullptr);
  windows_ = nullptr;
  if (!frame_) return;
  frame_.reset();
  recentFiles_.Write(profile_);
  printing_.reset();
  printers_.reset();
}

// The tables take a while to compile: that is done on a thread of its own while the rest
// of start-up goes on, and liblouis is used by no other thread until it is done.
void QtAppShell::StartBrailleModule(const std::string& tables) {
  if (braille_.valid()) return;
  brailleTables_ = tables;
  braille_ =
      std::async(std::launch::async, [tables] { return LouisBrailleTranslator::Create(tables); });
}

std::unique_ptr<BrailleTranslator> QtAppShell::CreateBrailleModule(const std::string& tables) {
  if (braille_.valid()) {
    std::unique_ptr<LouisBrailleTranslator> started = braille_.get();
    if (tables == brailleTables_) return started;
  }
  return LouisBrailleTranslator::Create(tables);
}

}  // namespace kexa
