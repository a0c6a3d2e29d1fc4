#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kexa {

class BrailleTranslator;
class CommandTarget;
class UpdateTool;
struct Settings;

// What start-up and shutdown ask of the window system and the outside components.
class AppShell {
 public:
  virtual ~AppShell() = default;

  // Whether another copy of the program held the instance lock when this one started.
  virtual bool AnotherInstanceRuns() = 0;
  // Brings the running copy (or the dialog it shows) to the front and hands it the files.
  virtual void ActivateRunningInstance(const std::vector<std::string>& files) = 0;
  // The main frame carries the commands it does not handle on to the application object;
  // it works with the loaded settings.
  virtual bool CreateMainFrame(CommandTarget& application, Settings& settings) = 0;
  // Nothing when the speech engine runs, else the message to show.
  virtual std::optional<std::string> LoadSpeechEngine() = 0;
  // The recorder object, which hands texts to a running screen reader.
  virtual bool CreateRecorder() = 0;
  virtual void ShowMainFrame() = 0;
  // The braille module on these translation tables; none when it cannot be made.
  virtual std::unique_ptr<BrailleTranslator> CreateBrailleModule(const std::string& tables) = 0;

  // A new, empty account in its window, with its properties dialog.
  virtual void NewDocument() = 0;
  // Opens an account file in a window, or activates the window that has it; false with
  // the document's message when it cannot be opened.
  virtual bool OpenDocumentFile(const std::string& path) = 0;
  // The Open command: the open dialog, then each chosen file.
  virtual void OpenDocuments() = 0;
  // Opens an account file, prints its register on the current printer without a dialog
  // and closes it again; false when it could not be opened.
  virtual bool PrintDocumentFile(const std::string& path) = 0;
  // The printer set-up dialog for the jobs that follow.
  virtual void PrintSetup() = 0;

  // Every modified account is offered for saving, then the workspace is written; false
  // when the person cancelled.
  virtual bool SaveAllModified() = 0;
  // Every open account that has a file is read again from it.
  virtual void ReloadDocuments() = 0;
  virtual bool HasMainWindow() const = 0;
  // Closes every account without asking and without writing the workspace again, then
  // the main window.
  virtual void CloseApplication() = 0;
  // None when the update tool is not there.
  virtual std::unique_ptr<UpdateTool> CreateUpdateTool() = 0;
};

}  // namespace kexa
