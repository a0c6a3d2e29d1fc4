#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include "interchange/ofx_file_reader.h"
#include "interchange/ofx_import.h"

#include "app/app_shell.h"
#include "app/recent_file_list.h"
#include "platform/braille/louis_braille_translator.h"
#include "platform/speech/speech_engine_library.h"
#include "printing/embosser.h"
#include "ui/shell/speech_outputs.h"

namespace kexa {

class AccountReadAhead;
class AppServices;
class CMainFrame;
class Calendar;
class CheckTemplates;
class LoadedPrinting;
class QtPrinting;
class DocumentWindows;
class FileSystem;
class ProfileStore;
class QtUi;
class ReferenceLists;
struct SharedValues;
class SingleInstance;
class UserFolders;

// What the account windows work with besides the shell's own parts.
struct QtDocumentParts {
  const Calendar& calendar;
  FileSystem& files;
  UserFolders& folders;
  CheckTemplates& templates;
  ReferenceLists& lists;
  // The account read while the program started; none reads every file when it is opened.
  AccountReadAhead* readAhead = nullptr;
};

// Start-up's window system on Qt: the instance lock, the main frame, the speech engine
// library, the recorder object, the braille module and the embosser's printers.
class QtAppShell final : public AppShell {
 public:
  QtAppShell(SingleInstance& instance, AppServices& services, ProfileStore& profile, QtUi& ui,
             QtDocumentParts documents);
  ~QtAppShell() override;

  bool AnotherInstanceRuns() override;
  void ActivateRunningInstance(const std::vector<std::string>& files) override;
  bool CreateMainFrame(CommandTarget& application, Settings& settings) override;
  std::optional<std::string> LoadSpeechEngine() override;
  bool CreateRecorder() override;
  void ShowMainFrame() override;
  std::unique_ptr<BrailleTranslator> CreateBrailleModule(const std::string& tables) override;
  void NewDocument() override;
  bool OpenDocumentFile(const std::string& path) override;
  bool PrintDocumentFile(const std::string& path) override;
  void OpenDocuments() override;
  bool SaveAllModified() override;
  void ReloadDocuments() override;
  bool HasMainWindow() const override { return frame_ != nullptr; }
  void CloseApplication() override;
  std::unique_ptr<UpdateTool> CreateUpdateTool() override;
  void PrintSetup() override;

  CMainFrame* MainFrame() { return frame_.get(); }
  // How embossing translates its texts; set before the main frame is made.
  void SetBrailleTranslate(BrailleTranslate translate) { translate_ = std::move(translate); }
  // The values the account windows share, set before the main frame is made.
  void SetSharedValues(SharedValues& shared) { shared_ = &shared; }
  // After the message loop: the engine is unloaded and the recorder object released,
  // then the main frame goes and the recent-file list is written.
  void DestroyMainFrame();

 private:
  void StartBrailleModule(const std::string& tables);

  SingleInstance& instance_;
  AppServices& services_;
  ProfileStore& profile_;
  QtUi& ui_;
  QtDocumentParts documents_;
  SharedValues* shared_ = nullptr;
  DocumentWindows* windows_ = nullptr;
  std::optional<bool> first_;
  RecentFileList recentFiles_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<LoadedPrinting> printers_;
  std::unique_ptr<QtPrinting> printing_;
  SpeechEngineLibrary library_;
  SonaSpeechEngine engine_;
  std::unique_ptr<SpeechDispatcherReader> recorder_;
  BrailleTranslate translate_;
  std::string brailleTables_;
  std::future<std::unique_ptr<LouisBrailleTranslator>> braille_;
  std::unique_ptr<Embosser> embosser_;
  OfxFileReader ofxReader_;
  OfxImportParts ofx_;
};

}  // namespace kexa
