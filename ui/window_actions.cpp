#include "ui/window_actions.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

// The icons are compiled into this static library; its resource must be
// registered by hand, or the linker drops it.
static void InitIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace darvelo {
namespace {

// One toolbar command: key, tool tip, our icon, and the freedesktop icon
// name whose meaning fits (the desktop's theme is used where it has one);
// a null key is a separator.
struct ToolbarButton {
  const char* key;
  const char* tool_tip;
  const char* icon;
  const char* theme_icon;
};

constexpr ToolbarButton kToolbar[] = {
    {"Sebelum", "", "history-back", "go-previous"},
    {"Sesudah", "", "history-forward", "go-next"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Fiil", "Tampilkan Ghair Fi'il Saja", "view-isim-only", ""},
    {"Isim", "Tampilkan Fi'il Saja", "view-fiil-only", ""},
    {"FiilDanIsim", "Tampilkan Fi'il dan Ghair Fi'il", "view-both", ""},
    {"Gabung", "Gabungkan Fiil dan Ghair Fiil", "view-merge", ""},
    {nullptr, nullptr, nullptr, nullptr},
    {"Properties", "Properties", "options", "preferences-system"},
    {"Keyboard", "Virtual Keyboard", "keyboard", "input-keyboard"},
    {"Back", "Left-to-Right", "direction-ltr", "format-text-direction-ltr"},
    {"Forward", "Right-to-Left", "direction-rtl", "format-text-direction-rtl"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Bookmark", "Bookmark Kosakata Ini", "bookmark-add", "bookmark-new"},
    {"RemBook", "Hapus Seluruh Bookmark", "bookmark-clear", ""},
    {"BookMarkSebelum", "", "bookmark-previous", ""},
    {"BookMarkSesudah", "", "bookmark-next", ""},
    {"ShowBook", "Tampilkan Bookmark", "bookmark-list", ""},
    {nullptr, nullptr, nullptr, nullptr},
    {"Help", "Help", "help", "help-contents"},
    {"Help What's This", "Help What's This", "help-whats-this", "help-whatsthis"},
};

// Our icon, or the theme's icon of that meaning when the desktop has one.
QIcon ToolbarIcon(const ToolbarButton& b) {
  const QIcon ours(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(b.icon)));
  if (b.theme_icon[0] == '\0') {
    return ours;
  }
  return QIcon::fromTheme(QLatin1String(b.theme_icon), ours);
}

// One menu item: name, caption ("-" a separator), check mark.
struct MenuItem {
  const char* name;
  const char* caption;
  bool checkable;
};

constexpr MenuItem kFileMenu[] = {
    {"mnuSaveToFile", "Save To File...", false},
    {"mnuPrint", "&Print...", false},
    {"mnuSeparatis", "-", false},
    {"mnuFExit", "E&xit", false},
};

constexpr MenuItem kViewMenu[] = {
    {"mnuGabungkan", "&Gabungkan Fiil dan Ghair Fiil", true},
    {"mnuFiilsaja0", "Tampilkan  Fiil &dan Ghair Fiil", false},
    {"mnuFiilsaja1", "Tampilkan &Fiil", false},
    {"mnuFiilsaja2", "Tampilkan &Ghair Fiil (Isim atau Haraf)", false},
    {"mnuSeparator", "-", false},
    {"MFSebelum", "Seb&elum", false},
    {"MFSesudah", "Ses&udah", false},
    {"mnuSeparator_", "-", false},
    {"mnuSimpanKeFile", "S&impan Ke dalam File", false},
    {"mnuSalin", "&Salin", false},
};

constexpr MenuItem kToolsMenu[] = {
    {"mnuHapalan", "&Hapalan", false},
    {"mnuSeparatorX", "-", false},
    {"mnuOption", "&Options....", false},
    {"mnuUpdate", "&Update Kosakata", false},
    {"mnuSeparatorU", "-", false},
    {"mnuVirtualKeyboard", "&Virtual Keyboard", false},
    {"mnuAktifkanDoubleKlik", "&Aktifkan Double Klik untuk Makatabah Syamilah", true},
    {"mnuPencarianCepat", "&Pencarian Cepat", true},
};

constexpr MenuItem kHelpMenu[] = {
    {"mnuTolvexHelp", "&Help Contents...", false},
    {"mnuHelpSeparator", "-", false},
    {"mnuAboutTolvex", "Darvelo v3.0", false},
};

// Swallows the tool tip of a button that has none of its own; Qt would
// otherwise show the command's internal key.
class NoToolTip : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
  }
};

QMenu* AddMenu(QMainWindow& window, const char* name, const char* caption) {
  QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

template <std::size_t N>
QMenu* AddItems(QMenu* menu, const MenuItem (&items)[N], WindowActions& actions) {
  for (const MenuItem& item : items) {
    QAction* action = std::string(item.caption) == "-"
                          ? menu->addSeparator()
                          : menu->addAction(QString::fromLatin1(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setCheckable(item.checkable);
    actions.by_name[item.name] = action;
  }
  return menu;
}

}  // namespace

WindowActions BuildWindowActions(QMainWindow& window) {
  InitIconResources();
  WindowActions actions;
  for (const ToolbarButton& b : kToolbar) {
    if (b.key == nullptr) {
      continue;
    }
    auto* action = new QAction(ToolbarIcon(b), QString::fromLatin1(b.key), &window);
    action->setObjectName(QString::fromLatin1(b.key));
    action->setToolTip(QString::fromLatin1(b.tool_tip));
    actions.by_name[b.key] = action;
  }
  actions["Gabung"]->setCheckable(true);
  actions["Sebelum"]->setShortcut(QKeySequence::Back);
  actions["Sesudah"]->setShortcut(QKeySequence::Forward);

  actions.file_menu = AddItems(AddMenu(window, "mnuFile", "&File"), kFileMenu, actions);
  actions.view_menu = AddMenu(window, "mnuFiil", "&View");
  // The word items of the right-click menu, hidden until a right click.
  for (int i = 0; i < 4; ++i) {
    actions.kosakata[i] = actions.view_menu->addAction(QString());
    actions.kosakata[i]->setObjectName(QStringLiteral("mnuKosakata%1").arg(8 + i));
    actions.kosakata[i]->setVisible(false);
  }
  actions.kosakata[4] = actions.view_menu->addSeparator();
  actions.kosakata[4]->setVisible(false);
  AddItems(actions.view_menu, kViewMenu, actions);
  AddItems(AddMenu(window, "mnuTool", "&Tools"), kToolsMenu, actions);
  actions["mnuUpdate"]->setEnabled(false);  // shown disabled; nothing enables it
  AddItems(AddMenu(window, "mnuHelp", "&Help"), kHelpMenu, actions);

  QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar1"));
  toolbar->setObjectName(QStringLiteral("Toolbar1"));
  toolbar->setMovable(false);
  // Deliberate: compact buttons, so that every command fits at the design
  // width instead of spilling into an overflow menu over the search box.
  toolbar->setIconSize(QSize(24, 24));
  toolbar->setStyleSheet(QStringLiteral(
      "QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 0px; margin: 0px; }"));
  auto* no_tool_tip = new NoToolTip(toolbar);
  for (const ToolbarButton& b : kToolbar) {
    if (b.key == nullptr) {
      toolbar->addSeparator();
      continue;
    }
    toolbar->addAction(actions[b.key]);
    if (QWidget* button = toolbar->widgetForAction(actions[b.key])) {
      button->setObjectName(QString::fromLatin1(b.key));
      if (b.tool_tip[0] == '\0') {
        button->installEventFilter(no_tool_tip);
      }
    }
  }
  return actions;
}

}  // namespace darvelo
