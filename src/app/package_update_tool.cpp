#include "app/package_update_tool.h"

#include "contracts/ui.h"

namespace kexa {

void PackageUpdateTool::Identify(const std::string&, const std::string& productName, std::uint32_t,
                                 std::uint32_t) {
  productName_ = productName;
}

void PackageUpdateTool::ReportStatus(int status) {
  MessageBoxRequest request;
  request.icon = MessageIcon::Information;
  if (status == kUpToDate) {
    request.text = "No newer release of " + productName_ +
                   " is available here. Updates come with your system's software updates.";
  } else {
    request.text = "The update could not be completed (status " + std::to_string(status) + ").";
  }
  ui_.ShowMessageBox(request);
}

}  // namespace kexa
