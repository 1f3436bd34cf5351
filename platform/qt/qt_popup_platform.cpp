/*
 * Qt versions of the clipboard, selection watcher, tray icon and on-screen keyboard interfaces,
 * each handed out by a factory as the abstract type. The clipboard and the watcher both read
 * through PlainTextOf, one in CLIPBOARD mode and one in PRIMARY selection mode. The watcher waits
 * on a single-shot timer before reading, and skips selections this program owns. The tray icon
 * builds a fresh QMenu on each SetMenu and routes triggered actions to the caller by object name.
 * The keyboard runs onboard as a child QProcess that is stopped when the object is destroyed.
 */
#include "platform/qt/qt_popup_platform.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

namespace darvelo {
namespace {

// A drag in another program changes its selection many times; only the
// selection at rest is a word the user meant.
constexpr int kSelectionSettleMs = 250;
// Bounds the wait for onboard to start and each shutdown wait, so destruction can block for up to
// 1000 ms after terminate plus 1000 ms after kill.
constexpr int kOnboardStopMs = 1000;

bool OnX11() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Nullopt when the mode holds no MIME data or no text.
std::optional<std::u16string> PlainTextOf(QClipboard::Mode mode) {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData(mode);
  if (mime == nullptr || !mime->hasText()) {
    return std::nullopt;
  }
  return mime->text().toStdU16String();
}

class QtClipboard : public Clipboard {
 public:
  ~QtClipboard() override { QObject::disconnect(connection_); }

  std::optional<std::u16string> PlainText() override { return PlainTextOf(QClipboard::Clipboard); }

  void Clear() override { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

  bool Watch(std::function<void()> changed) override {
    // The earlier connection is dropped, so a second Watch replaces the callback rather than
    // adding one.
    QObject::disconnect(connection_);
    connection_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                   std::move(changed));
    // Deliberate: elsewhere (Wayland without focus, offscreen) the notice
    // comes only for this program's own changes.
    return OnX11();
  }

 private:
  QMetaObject::Connection connection_;
};

class QtSelectionWatcher : public SelectionWatcher {
 public:
  QtSelectionWatcher() {
    settle_.setSingleShot(true);
    // Each selectionChanged restarts this timer, so changes 100 ms apart during a drag give one
    // report, 250 ms after the last.
    settle_.setInterval(kSelectionSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, [this] { Report(); });
  }
  ~QtSelectionWatcher() override { Stop(); }

  std::u16string UnavailableReason() const override {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      return u"Tidak tersedia di Wayland: pilihan teks program lain hanya dapat dibaca di X11.";
    }
    if (!OnX11() || !QGuiApplication::clipboard()->supportsSelection()) {
      return u"Tidak tersedia: sistem ini tidak memiliki pilihan teks PRIMARY (X11).";
    }
    return u"";
  }

  void Start(std::function<void(const std::u16string&)> selected) override {
    // Stopping first drops any report still waiting on the timer and replaces the earlier
    // callback.
    Stop();
    selected_ = std::move(selected);
    QClipboard* clipboard = QGuiApplication::clipboard();
    connection_ = QObject::connect(clipboard, &QClipboard::selectionChanged, [this, clipboard] {
      // A selection made in this program's own windows is not a copy.
      if (!clipboard->ownsSelection()) {
        settle_.start();
      }
    });
  }

  void Stop() override {
    QObject::disconnect(connection_);
    settle_.stop();
    selected_ = nullptr;
  }

  bool running() const override { return static_cast<bool>(selected_); }

 private:
  void Report() {
    // Checked again because this program may have taken the selection during the wait.
    if (!selected_ || QGuiApplication::clipboard()->ownsSelection()) {
      return;
    }
    if (const auto text = PlainTextOf(QClipboard::Selection)) {
      selected_(*text);
    }
  }

  QTimer settle_;
  QMetaObject::Connection connection_;
  std::function<void(const std::u16string&)> selected_;
};

class QtTrayIcon : public TrayIcon {
 public:
  explicit QtTrayIcon(QSystemTrayIcon* icon) : icon_(icon) {}
  // The icon outlives this object, so it is pointed away from menu_ before menu_ is destroyed.
  ~QtTrayIcon() override {
    if (icon_ != nullptr) {
      icon_->setContextMenu(nullptr);
    }
  }

  bool Available() const override { return icon_ != nullptr; }

  void SetMenu(const std::vector<TrayMenuItem>& items,
               std::function<void(const std::string&, bool)> chosen) override {
    // Each call replaces the previous menu along with its actions and their connections.
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("mnuPopUP"));
    menu_->setTitle(QStringLiteral("PopUP"));
    for (const TrayMenuItem& item : items) {
      if (item.caption.empty()) {
        // Separators are actions too; giving them the name lets findChild see them, and IsChecked
        // on one returns false.
        menu_->addSeparator()->setObjectName(QString::fromStdString(item.name));
        continue;
      }
      QAction* action = menu_->addAction(QString::fromStdU16String(item.caption));
      action->setObjectName(QString::fromStdString(item.name));
      action->setCheckable(item.checkable);
      // The lambda keeps its own copy of the name and of `chosen`, so neither depends on `items`
      // after this returns.
      const std::string name = item.name;
      QObject::connect(action, &QAction::triggered,
                       [chosen, name](bool checked) { chosen(name, checked); });
    }
    if (icon_ != nullptr) {
      icon_->setContextMenu(menu_.get());
    }
  }

  bool IsChecked(const std::string& name) const override {
    // Looked up by object name among the menu's children; false before any SetMenu or for an
    // unknown name.
    const QAction* action =
        menu_ ? menu_->findChild<QAction*>(QString::fromStdString(name)) : nullptr;
    return action != nullptr && action->isChecked();
  }

 private:
  QSystemTrayIcon* icon_;
  std::unique_ptr<QMenu> menu_;
};

class OnboardKeyboard : public OnScreenKeyboard {
 public:
  ~OnboardKeyboard() override {
    if (process_.state() != QProcess::NotRunning) {
      // Asks onboard to end first and kills it only if it has not finished within kOnboardStopMs.
      process_.terminate();
      if (!process_.waitForFinished(kOnboardStopMs)) {
        process_.kill();
        process_.waitForFinished(kOnboardStopMs);
      }
    }
  }

  bool Start() override {
    // A second Start while the process runs reports success without starting another.
    if (IsShown()) {
      return true;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("onboard"));
    if (program.isEmpty()) {
      return false;
    }
    // onboard's output goes straight to this program's own stdout and stderr.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program, {});
    // Blocks for up to kOnboardStopMs; false if the process did not start in that time.
    return process_.waitForStarted(kOnboardStopMs);
  }

  // A process that is still starting already counts as shown.
  bool IsShown() const override { return process_.state() != QProcess::NotRunning; }

 private:
  QProcess process_;
};

}  // namespace

std::unique_ptr<Clipboard> MakeQtClipboard() {
  return std::make_unique<QtClipboard>();
}

std::unique_ptr<SelectionWatcher> MakeQtSelectionWatcher() {
  return std::make_unique<QtSelectionWatcher>();
}

std::unique_ptr<TrayIcon> MakeQtTrayIcon(QSystemTrayIcon* icon) {
  return std::make_unique<QtTrayIcon>(icon);
}

std::unique_ptr<OnScreenKeyboard> MakeOnboardKeyboard() {
  return std::make_unique<OnboardKeyboard>();
}

}  // namespace darvelo
