#pragma once

#include <map>
#include <string>

class QAction;
class QMainWindow;
class QMenu;

namespace darvelo {

// The commands of the main window: one QAction per toolbar key ("Sebelum",
// "Gabung", "Properties", ...) and per menu item (named as the window's
// menu items: "mnuGabungkan", "mnuFiilsaja0", "MFSebelum", ...), placed in
// the menu bar and the toolbar "Toolbar1". Nothing is connected here; the
// window connects the commands to its routines.
struct WindowActions {
  std::map<std::string, QAction*> by_name;
  QMenu* file_menu = nullptr;  // mnuFile
  QMenu* view_menu = nullptr;  // mnuFiil, also the panes' right-click menu
  QAction* kosakata[5] = {};   // mnuKosakata 8 to 11 and their separator 12

  // The action of a key or menu item name; never null for a name built here.
  QAction* operator[](const std::string& name) const { return by_name.at(name); }
};

// Builds the menus and the toolbar of `window`, with the captions, tool
// tips, check marks and object names the commands are known by.
WindowActions BuildWindowActions(QMainWindow& window);

}  // namespace darvelo
