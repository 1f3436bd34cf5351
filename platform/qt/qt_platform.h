#pragma once

#include <memory>

#include "platform/qt/local_socket_instance.h"
#include "platform/shell_launcher.h"

namespace darvelo {

// QDesktopServices.
std::unique_ptr<ShellLauncher> MakeDesktopShellLauncher();

}  // namespace darvelo
