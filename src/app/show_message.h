#pragma once

#include <functional>
#include <string>

namespace kexa {

// Shows a failure to the user in a message box with an OK button.
using ShowMessage = std::function<void(const std::string& text)>;

}  // namespace kexa
