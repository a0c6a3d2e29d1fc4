#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/update_tool.h"
#include "contracts/braille_translator.h"
#include "support/transcript.h"

namespace kexa {

// Translates the texts of its table; fails on any other.
class TableTranslator : public BrailleTranslator {
 public:
  explicit TableTranslator(std::map<std::string, std::string> table) : table_(std::move(table)) {}
  std::optional<std::string> Translate(std::string_view text) override {
    auto found = table_.find(std::string(text));
    if (found == table_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, std::string> table_;
};

// Writes each call into the transcript and answers as scripted.
class ScriptedShell : public AppShell {
 public:
  explicit ScriptedShell(Transcript& transcript) : transcript_(transcript) {}

  bool otherCopy = false;
  bool frameCreated = true;
  std::optional<std::string> engineFailure;
  bool recorderCreated = true;
  bool brailleModuleMade = true;
  std::map<std::string, std::string> brailleTable;  // what the braille module translates
  std::string tablesAsked;

  bool AnotherInstanceRuns() override { return otherCopy; }
  void ActivateRunningInstance(const std::vector<std::string>& files) override {
    std::string line = "activate running copy";
    for (const std::string& file : files) line += " " + file;
    transcript_.Add(line);
  }
  bool CreateMainFrame(CommandTarget&, Settings&) override {
    return Log("create main frame", frameCreated);
  }
  std::optional<std::string> LoadSpeechEngine() override {
    transcript_.Add("load speech engine");
    return engineFailure;
  }
  bool CreateRecorder() override { return Log("create recorder", recorderCreated); }
  void ShowMainFrame() override { transcript_.Add("show main frame"); }
  std::unique_ptr<BrailleTranslator> CreateBrailleModule(const std::string& tables) override {
    transcript_.Add("create braille module");
    tablesAsked = tables;
    if (!brailleModuleMade) return nullptr;
    return std::make_unique<TableTranslator>(brailleTable);
  }
  void NewDocument() override { transcript_.Add("new document"); }
  bool OpenDocumentFile(const std::string& path) override {
    return Log(("open " + path).c_str(), std::find(good.begin(), good.end(), path) != good.end());
  }
  void OpenDocuments() override { transcript_.Add("open dialog"); }
  void PrintSetup() override { transcript_.Add("print setup"); }
  bool PrintDocumentFile(const std::string& path) override {
    return Log(("print " + path).c_str(), std::find(good.begin(), good.end(), path) != good.end());
  }
  bool SaveAllModified() override { return Log("save all modified", saveAllAnswer); }
  void ReloadDocuments() override { transcript_.Add("reload documents"); }
  bool HasMainWindow() const override { return mainWindow; }
  void CloseApplication() override { transcript_.Add("close application"); }
  std::unique_ptr<UpdateTool> CreateUpdateTool() override {
    transcript_.Add("create update tool");
    return std::move(updateTool);
  }

  bool saveAllAnswer = true;
  bool mainWindow = true;
  // Handed out by the next CreateUpdateTool; none when the tool is not there.
  std::unique_ptr<UpdateTool> updateTool;

  std::vector<std::string> good;  // the files that open

 private:
  bool Log(const char* line, bool result) {
    transcript_.Add(line);
    return result;
  }
  Transcript& transcript_;
};

}  // namespace kexa
