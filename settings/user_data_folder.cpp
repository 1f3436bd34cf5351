/*
 * Builds the per-user data folder by appending "Darvelo" to Qt's generic data location; it gives
 * an empty path when Qt reports none.
 */
#include "settings/user_data_folder.h"

#include <QStandardPaths>
#include <QString>

namespace darvelo {

std::filesystem::path UserDataFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) {
    return {};
  }
  return std::filesystem::path(data.toStdString()) / "Darvelo";
}

}  // namespace darvelo
