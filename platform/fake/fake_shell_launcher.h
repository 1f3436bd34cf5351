#pragma once

#include <string>
#include <vector>

#include "platform/shell_launcher.h"

namespace darvelo {

// Remembers what it was asked to open.
class FakeShellLauncher : public ShellLauncher {
 public:
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace darvelo
