#pragma once

#include <optional>
#include <span>

#include "contracts/command_id.h"
#include "contracts/key.h"

namespace kexa {

struct Accelerator {
  Key key;
  CommandId command;
};

// The main window's keys, active everywhere in it.
std::span<const Accelerator> MainAccelerators();
// The keys the window system gives an account window: Ctrl+F4 closes it.
std::span<const Accelerator> AccountWindowAccelerators();
// Ctrl+D in the transaction and split dialogs.
std::span<const Accelerator> ListDialogAccelerators();
// The moves and sizes of the check calibration dialog.
std::span<const Accelerator> CalibrationAccelerators();
// Ctrl+A in the results dialog.
std::span<const Accelerator> ResultsAccelerators();

std::optional<CommandId> CommandForKey(std::span<const Accelerator> table, const Key& key);

}  // namespace kexa
