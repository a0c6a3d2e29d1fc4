#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kexa {

// The update tool, as the program calls it. Status codes: 0 go on; 12 and 13 stop
// without a word; any other stops after ReportStatus has told the user.
class UpdateTool {
 public:
  static constexpr int kGoOn = 0;
  static constexpr int kNothingNew = 12;
  static constexpr int kStopSilently = 13;

  virtual ~UpdateTool() = default;
  virtual void Identify(const std::string& productCode, const std::string& productName,
                        std::uint32_t versionHigh, std::uint32_t versionLow) = 0;
  virtual void ReportStatus(int status) = 0;
  virtual int CheckUpdate() = 0;
  virtual int FetchUpdate() = 0;
  // Status 0: the program must close now.
  virtual int ApplyUpdate() = 0;
  // The file fetched, which the program deletes when the user refuses to close.
  virtual std::optional<std::string> FetchedFile() = 0;
  virtual void SetFolder(const std::string& programFolder) = 0;
  // Once at the start after an update.
  virtual void FinishUpdate(const std::string& productCode) = 0;
};

}  // namespace kexa
