#pragma once

#include <string>

namespace darvelo {

// Opens addresses and help pages with the desktop's default handler.
class ShellLauncher {
 public:
  virtual ~ShellLauncher() = default;

  // Opens a web address or a file URL; false when nothing could open it.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace darvelo
