/*
 * Tests UserDataFolder's choice of base folder by setting environment variables. init saves
 * XDG_DATA_HOME and HOME before each test, and cleanup writes them back afterwards.
 */
#include "settings/user_data_folder.h"

#include <QTest>
#include <QtGlobal>

namespace darvelo {

// UserDataFolder follows $XDG_DATA_HOME, else ~/.local/share.
class UserDataFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    saved_data_ = qgetenv("XDG_DATA_HOME");
    saved_home_ = qgetenv("HOME");
  }
  void cleanup() {
    qputenv("XDG_DATA_HOME", saved_data_);
    qputenv("HOME", saved_home_);
  }

  void FollowsXdgDataHome() {
    qputenv("XDG_DATA_HOME", "/tmp/darvelo-xdg-data");
    QCOMPARE(QString::fromStdString(UserDataFolder().string()),
             QStringLiteral("/tmp/darvelo-xdg-data/Darvelo"));
  }

  void DefaultsToLocalShare() {
    // XDG_DATA_HOME is unset rather than emptied, so the HOME-based fallback is the path being
    // tested.
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", "/tmp/darvelo-home");
    QCOMPARE(QString::fromStdString(UserDataFolder().string()),
             QStringLiteral("/tmp/darvelo-home/.local/share/Darvelo"));
  }

 private:
  QByteArray saved_data_;
  QByteArray saved_home_;
};

}  // namespace darvelo

QTEST_GUILESS_MAIN(darvelo::UserDataFolderTest)
#include "user_data_folder_test.moc"
