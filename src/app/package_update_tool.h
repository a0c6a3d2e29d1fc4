#pragma once

#include "app/update_tool.h"

namespace kexa {

class Ui;

// The update tool of a program that the system's package manager installs and updates:
// checking finds no newer release to fetch here and says so; nothing is ever downloaded
// or run.
class PackageUpdateTool final : public UpdateTool {
 public:
  static constexpr int kUpToDate = 1;

  explicit PackageUpdateTool(Ui& ui) : ui_(ui) {}

  void Identify(const std::string& productCode, const std::string& productName,
                std::uint32_t versionHigh, std::uint32_t versionLow) override;
  void ReportStatus(int status) override;
  int CheckUpdate() override { return kUpToDate; }
  int FetchUpdate() override { return kStopSilently; }
  int ApplyUpdate() override { return kStopSilently; }
  std::optional<std::string> FetchedFile() override { return std::nullopt; }
  void SetFolder(const std::string&) override {}
  void FinishUpdate(const std::string&) override {}

 private:
  Ui& ui_;
  std::string productName_;
};

}  // namespace kexa
