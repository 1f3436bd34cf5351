#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/tray_icon.h"

namespace darvelo {

// A tray icon whose menu items the test chooses by name.
class FakeTrayIcon : public TrayIcon {
 public:
  bool Available() const override { return true; }
  void SetMenu(const std::vector<TrayMenuItem>& new_items,
               std::function<void(const std::string&, bool)> chosen) override {
    items = new_items;
    chosen_ = std::move(chosen);
  }
  bool IsChecked(const std::string& name) const override {
    const auto it = checked_.find(name);
    return it != checked_.end() && it->second;
  }

  // A click on the item: a checkable item's mark is inverted first.
  void Choose(const std::string& name) {
    for (const TrayMenuItem& item : items) {
      if (item.name == name && item.checkable) {
        checked_[name] = !checked_[name];
      }
    }
    chosen_(name, IsChecked(name));
  }

  std::vector<TrayMenuItem> items;

 private:
  std::function<void(const std::string&, bool)> chosen_;
  std::map<std::string, bool> checked_;
};

}  // namespace darvelo
