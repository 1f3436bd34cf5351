/*
 * Opens addresses with the desktop's default handler through QDesktopServices, behind the
 * ShellLauncher interface.
 */
#include "platform/qt/qt_platform.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace darvelo {
namespace {

class DesktopShellLauncher : public ShellLauncher {
 public:
  bool OpenUrl(const std::string& url) override {
    // The string is read as UTF-8; the result is QDesktopServices' own success flag.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  }
};

}  // namespace

std::unique_ptr<ShellLauncher> MakeDesktopShellLauncher() {
  return std::make_unique<DesktopShellLauncher>();
}

}  // namespace darvelo
