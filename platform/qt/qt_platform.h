#pragma once

#include <memory>

#include "platform/shell_launcher.h"
#include "platform/single_instance.h"

namespace darvelo {

// A per-user local socket named after the program; the running instance
// listens on it.
std::unique_ptr<SingleInstance> MakeLocalSocketInstance();

// QDesktopServices.
std::unique_ptr<ShellLauncher> MakeDesktopShellLauncher();

}  // namespace darvelo
