/*
 * Implements the settings store on INI files through QSettings. Get, Save and CheckUsable each
 * open their own QSettings for the organization "Darvelo" and the given application name, so
 * nothing is kept open between calls, and a key is addressed as "section/key". Get falls back to
 * the caller's default when a key is absent. Save syncs at once and remembers only the first
 * failure. CheckUsable probes the file of each application in turn.
 */
#include "settings/qt_settings_store.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace darvelo {
namespace {

constexpr char kOrganization[] = "Darvelo";

QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// QSettings reads the part before '/' as the INI group; e.g. section "HurufArab" and key
// "UkuranHurufArab" give "HurufArab/UkuranHurufArab".
QString KeyPath(std::string_view section, std::string_view key) {
  return FromUtf8(section) + QLatin1Char('/') + FromUtf8(key);
}

}  // namespace

std::u16string QtSettingsStore::Get(std::string_view application, std::string_view section,
                                    std::string_view key, std::u16string_view default_value) const {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromLatin1(kOrganization), FromUtf8(application));
  const QVariant value = settings.value(KeyPath(section, key));
  // An invalid QVariant means the key is absent, so the caller's default is returned as it is.
  if (!value.isValid()) {
    return std::u16string(default_value);
  }
  // A hand-edited file may hold a list where a text belongs: take it as
  // text joined, the reader's conversion then decides.
  if (value.typeId() == QMetaType::QStringList) {
    // E.g. a stored list {"1", "2"} comes back as the text "1,2".
    return value.toStringList().join(QLatin1Char(',')).toStdU16String();
  }
  return value.toString().toStdU16String();
}

void QtSettingsStore::Save(std::string_view application, std::string_view section,
                           std::string_view key, std::u16string_view value) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kOrganization),
                     FromUtf8(application));
  settings.setValue(KeyPath(section, key), QString::fromStdU16String(std::u16string(value)));
  // Syncing here makes status() report this write's outcome; without it a failure would surface
  // only when the object is destroyed, unseen.
  settings.sync();
  // Only the first failure is kept; later failures leave the message unchanged.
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
    // A path that exists but is a folder or cannot be read fails; a file that does not exist yet
    // passes this check.
    if (settings.status() == QSettings::AccessError || (info.exists() && !info.isFile()) ||
        (info.exists() && !info.isReadable())) {
      return file.toStdString() + ": cannot be read";
    }
    // Applications are checked in list order, and the first failing file ends the check.
    if (!settings.isWritable()) {
      return file.toStdString() + ": cannot be written";
    }
  }
  return std::nullopt;
}

}  // namespace darvelo
