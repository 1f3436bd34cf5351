/*
 * Tests the About box and the ways it is reached: its title, version labels and search-key count,
 * the web and mail labels handing addresses to a shell launcher, the message shown when mail
 * cannot start, the System Info window, the Help menu item, and the start-up tip setting. Each
 * test builds its own box over one shared small dictionary and a temporary program folder. Modal
 * windows are handled by arming a zero-delay timer before the call that opens them. The timer then
 * fires inside the modal's own event loop, records what it shows, and closes it so the test can go
 * on.
 */
#include "ui/about_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dictionary/dictionary_loader.h"
#include "dictionary/memory_settings_store.h"
#include "platform/fake/fake_shell_launcher.h"
#include "tests/ui/ui_test_dictionary.h"
#include "ui/aux_windows.h"
#include "ui/font_color_chooser.h"
#include "ui/main_window.h"
#include "ui/system_info_window.h"
#include "ui/tip_window.h"

namespace darvelo {
namespace {

// A desktop without a mail program or browser.
class FailingShellLauncher : public ShellLauncher {
 public:
  // Records every address and reports failure, so a test can check both what was asked for and how
  // the box reacts when nothing starts.
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return false;
  }
  std::vector<std::string> opened;
};

// Closes the next modal window and remembers its object name and text.
struct ModalCloser {
  QString name;
  QString text;
  // Must be armed before the call that runs the modal: a zero timeout fires only once an event
  // loop runs, which is then the modal's exec loop. Tying it to context drops the call if context
  // is destroyed first. With no modal active it does nothing, and name and text stay empty.
  void Arm(QObject* context) {
    QTimer::singleShot(0, context, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) {
        return;
      }
      name = modal->objectName();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text = box->windowTitle() + QLatin1Char('|') + box->text();
      }
      // The System Info window's facts replace any message-box text, so text always holds the last
      // modal's main content.
      if (auto* facts = modal->findChild<QPlainTextEdit*>(QStringLiteral("txtSystemInfo"))) {
        text = facts->toPlainText();
      }
      // Rejecting ends the modal's exec, so the call that opened it returns and the test can check
      // what was recorded.
      qobject_cast<QDialog*>(modal)->reject();
    });
  }
};

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private:
  // Shared by every test in this class; the temporary folder serves as the program folder.
  std::unique_ptr<DictionaryStore> dictionary_ = SmallTestDictionary();
  QTemporaryDir home_;

  ProgramPaths Home() const { return std::filesystem::path(home_.path().toStdString()); }

 private slots:
  void ShowsTitleVersionAndKeyCount() {
    FakeShellLauncher shell;
    AboutBox about(*dictionary_, shell, Home());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Darvelo v3.0"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Darvelo v3.0"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label8"))->text(),
             QStringLiteral("Kosakata versi 3.0.0 berjumlah: "));
    // The last position of the KeyIndex, after its last key.
    const std::size_t keys = dictionary_->key_index().size() - 1;
    // The index ends with an entry whose key is empty, so the key count is one less than its size:
    // an index of 5 entries gives 4 keys, shown as "4" in Label1.
    QVERIFY(dictionary_->key_index().back().key.empty());
    QCOMPARE(SearchKeyCount(*dictionary_), keys);
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString::number(keys));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("Command2"))->text(),
             QStringLiteral("&System Info..."));
  }

  void EmptyStoreCountsNoKeys() {
    const DictionaryStore empty;
    // A default-built store gives 0 keys rather than one less than its size.
    QCOMPARE(SearchKeyCount(empty), std::size_t{0});
  }

  void AddressesOpenWithTheDesktop() {
    FakeShellLauncher shell;
    AboutBox about(*dictionary_, shell, Home());
    about.show();
    // Label6 is clicked first, so the web address is opened[0] and the mail address is opened[1].
    QTest::mouseClick(about.findChild<QLabel*>(QStringLiteral("Label6")), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QLabel*>(QStringLiteral("Label2")), Qt::LeftButton);
    QCOMPARE(shell.opened.size(), std::size_t{2});
    QCOMPARE(shell.opened[0], std::string(kAuthorWeb));
    // The mail address carries a subject of the program name and version.
    QCOMPARE(shell.opened[1], std::string("mailto:") + kAuthorEmail + "?subject=Darvelo v3.0");
  }

  void MailThatCannotStartSaysSo() {
    FailingShellLauncher shell;
    AboutBox about(*dictionary_, shell, Home());
    about.show();
    ModalCloser closer;
    closer.Arm(this);
    // With a launcher that fails, SendMail shows a message box, recorded as its title and text
    // joined by '|'; the About box itself stays open.
    about.SendMail();
    QCOMPARE(closer.text,
             QStringLiteral("Mail disabled/not installed|Cannot send Mail from this System."));
    QVERIFY(about.isVisible());
    // The web address fails quietly.
    about.OpenWeb();
    // Two attempts in all reached the launcher. OpenWeb raised no message box: one would have
    // blocked here, because the closer has already been used.
    QCOMPARE(shell.opened.size(), std::size_t{2});
  }

  void SystemInfoShowsOurOwnFacts() {
    FakeShellLauncher shell;
    AboutBox about(*dictionary_, shell, Home());
    about.show();
    ModalCloser closer;
    closer.Arm(this);
    // The click runs the System Info window modally; the armed closer reads its facts field and
    // closes it.
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(closer.name, QStringLiteral("frmSystemInfo"));
    QVERIFY(closer.text.contains(QStringLiteral("Versi Qt: ") + QString::fromLatin1(qVersion())));
    QVERIFY(closer.text.contains(QStringLiteral("Jumlah kunci pencarian: ") +
                                 QString::number(SearchKeyCount(*dictionary_))));
    QVERIFY(closer.text.contains(QStringLiteral("Folder program: ") + home_.path()));
  }

  // The Help menu's about item opens the box; the count is the store's.
  void HelpMenuOpensTheBox() {
    MemorySettingsStore store;
    AppSettings settings(store, "darvelo");
    const LookupEngine engine(*dictionary_);
    LookupSession session(engine, NotFoundLogOf(home_.path().toStdString()));
    FakeShellLauncher shell;
    MainWindow window(session, settings, shell, Home());
    // Built before the trigger so the about action has a handler to open the box.
    new AuxWindows(window, settings, session, shell, Home(), MakeDialogChooser());
    QString count;
    // Set before the trigger, which blocks in the box's exec. It checks that the modal is the
    // About box, reads the key count from Label1, and accepts it.
    QTimer::singleShot(0, this, [&count] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal != nullptr);
      QCOMPARE(modal->objectName(), QStringLiteral("frmAbout"));
      count = modal->findChild<QLabel*>(QStringLiteral("Label1"))->text();
      qobject_cast<QDialog*>(modal)->accept();
    });
    window.findChild<QAction*>(QStringLiteral("mnuAboutTolvex"))->trigger();
    QCOMPARE(count, QString::number(SearchKeyCount(engine.store())));
  }

  // Start-up shows the tip window unless the setting is 0.
  void TipAtStartupFollowsTheSetting() {
    // Each pass gets a fresh settings store. With nothing stored the tip is shown; a stored "0"
    // turns it off.
    for (const bool show : {true, false}) {
      MemorySettingsStore store;
      if (!show) {
        store.Save("darvelo", "Options", "Show Tips at Startup", u"0");
      }
      AppSettings settings(store, "darvelo");
      const LookupEngine engine(*dictionary_);
      LookupSession session(engine, NotFoundLogOf(home_.path().toStdString()));
      FakeShellLauncher shell;
      MainWindow window(session, settings, shell, Home());
      auto* aux = new AuxWindows(window, settings, session, shell, Home(), MakeDialogChooser());
      QCOMPARE(aux->ShowTipAtStartup(), show);
      // The tip window exists as a child of the main window only when it was shown.
      QCOMPARE(window.findChild<TipWindow*>(QStringLiteral("frmTip")) != nullptr, show);
    }
  }
};

}  // namespace darvelo

// Creates the application and runs each private slot as a test; the moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(darvelo::AboutBoxTest)
#include "about_box_test.moc"
