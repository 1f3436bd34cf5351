#include "ui/window_actions.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace darvelo {
namespace {

// One toolbar command: key, tool tip, icon; a null key is a separator.
struct ToolbarButton {
  const char* key;
  const char* tool_tip;
  QStyle::StandardPixmap icon;
};

constexpr ToolbarButton kToolbar[] = {
    {"Sebelum", "", QStyle::SP_ArrowBack},
    {"Sesudah", "", QStyle::SP_ArrowForward},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Fiil", "Tampilkan Ghair Fi'il Saja", QStyle::SP_ArrowUp},
    {"Isim", "Tampilkan Fi'il Saja", QStyle::SP_ArrowDown},
    {"FiilDanIsim", "Tampilkan Fi'il dan Ghair Fi'il", QStyle::SP_TitleBarNormalButton},
    {"Gabung", "Gabungkan Fiil dan Ghair Fiil", QStyle::SP_TitleBarShadeButton},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Properties", "Properties", QStyle::SP_FileDialogDetailedView},
    {"Keyboard", "Virtual Keyboard", QStyle::SP_ComputerIcon},
    {"Back", "Left-to-Right", QStyle::SP_MediaSeekBackward},
    {"Forward", "Right-to-Left", QStyle::SP_MediaSeekForward},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Bookmark", "Bookmark Kosakata Ini", QStyle::SP_DialogSaveButton},
    {"RemBook", "Hapus Seluruh Bookmark", QStyle::SP_TrashIcon},
    {"BookMarkSebelum", "", QStyle::SP_MediaSkipBackward},
    {"BookMarkSesudah", "", QStyle::SP_MediaSkipForward},
    {"ShowBook", "Tampilkan Bookmark", QStyle::SP_FileDialogContentsView},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Help", "Help", QStyle::SP_DialogHelpButton},
    {"Help What's This", "Help What's This", QStyle::SP_MessageBoxQuestion},
};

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
  WindowActions actions;
  for (const ToolbarButton& b : kToolbar) {
    if (b.key == nullptr) {
      continue;
    }
    auto* action =
        new QAction(window.style()->standardIcon(b.icon), QString::fromLatin1(b.key), &window);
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
  toolbar->setStyleSheet(QStringLiteral("QToolButton { padding: 1px; margin: 0px; }"));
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
