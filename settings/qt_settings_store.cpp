#include "settings/qt_settings_store.h"

#include <chrono>
#include <thread>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace darvelo {
namespace {

constexpr char kOrganization[] = "Darvelo";

QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString KeyPath(std::string_view section, std::string_view key) {
  return FromUtf8(section) + QLatin1Char('/') + FromUtf8(key);
}

// The longest a save waits for another writer of the same file.
constexpr auto kLockPatience = std::chrono::seconds(1);

// QSettings guards each file with a QLockFile "<file>.lock", and waits until
// a lock is 30 s old before it takes it over. Here a QLockFile holds flock()
// on its file for as long as its owner lives, so a lock file that nobody
// holds is one a crash or a power loss left behind: it is removed at once.
// False when a live writer still holds it after kLockPatience.
bool ClearStaleLock(const QString& lock_path) {
  const QByteArray name = QFile::encodeName(lock_path);
  const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  for (;;) {
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
      return true;  // no lock file: nothing to wait for
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // Remove it only if the name still means the file we hold.
      struct stat held {};
      struct stat named {};
      if (::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        ::unlink(name.constData());
      }
      ::close(fd);
      return true;
    }
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

std::u16string QtSettingsStore::Get(std::string_view application, std::string_view section,
                                    std::string_view key, std::u16string_view default_value) const {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromLatin1(kOrganization), FromUtf8(application));
  const QVariant value = settings.value(KeyPath(section, key));
  if (!value.isValid()) {
    return std::u16string(default_value);
  }
  // A hand-edited file may hold a list where a text belongs: take it as
  // text joined, the reader's conversion then decides.
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(QLatin1Char(',')).toStdU16String();
  }
  return value.toString().toStdU16String();
}

void QtSettingsStore::Save(std::string_view application, std::string_view section,
                           std::string_view key, std::u16string_view value) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kOrganization),
                     FromUtf8(application));
  // Deliberate: a value that another writer keeps locked for more than a
  // second is not saved, rather than hold up the start.
  if (!ClearStaleLock(settings.fileName() + QStringLiteral(".lock"))) {
    if (!save_problem_) {
      save_problem_ = settings.fileName().toStdString() + ": locked by another writer";
    }
    return;
  }
  settings.setValue(KeyPath(section, key), QString::fromStdU16String(std::u16string(value)));
  settings.sync();
  if (settings.status() != QSettings::NoError && !save_problem_) {
    save_problem_ = settings.fileName().toStdString() + ": cannot be written";
  }
}

std::optional<std::string> QtSettingsStore::CheckUsable(
    std::initializer_list<std::string_view> applications) const {
  for (const std::string_view application : applications) {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                             QString::fromLatin1(kOrganization), FromUtf8(application));
    const QString file = settings.fileName();
    const QFileInfo info(file);
    if (settings.status() == QSettings::AccessError || (info.exists() && !info.isFile()) ||
        (info.exists() && !info.isReadable())) {
      return file.toStdString() + ": cannot be read";
    }
    if (!settings.isWritable()) {
      return file.toStdString() + ": cannot be written";
    }
  }
  return std::nullopt;
}

}  // namespace darvelo
