#pragma once

#include <functional>
#include <string>
#include <vector>

namespace darvelo {

// One item of the tray icon's right-click menu; an empty caption is a
// separator.
struct TrayMenuItem {
  std::string name;  // the item's object name, e.g. "mnuShow"
  std::u16string caption;
  bool checkable = false;
};

// The notification-area icon with its right-click menu. A left click does
// nothing.
class TrayIcon {
 public:
  virtual ~TrayIcon() = default;

  // False on a desktop without a notification area.
  virtual bool Available() const = 0;
  // `chosen(name, checked)` runs when an item is chosen; `checked` is the
  // check mark after the choice.
  virtual void SetMenu(const std::vector<TrayMenuItem>& items,
                       std::function<void(const std::string& name, bool checked)> chosen) = 0;
  virtual bool IsChecked(const std::string& name) const = 0;
};

}  // namespace darvelo
