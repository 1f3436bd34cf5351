#pragma once

#include <QDialog>
#include <QString>

#include "dictionary/program_paths.h"

class QScreen;

namespace darvelo {

class DictionaryStore;

// The facts "&System Info..." shows, one "name: value" per line: the
// operating system, kernel and architecture, the Qt version, the screen,
// the program folders and the dictionary's figures. `screen` may be null.
QString SystemFacts(const DictionaryStore& store, const ProgramPaths& home, const QScreen* screen);

// frmSystemInfo: the facts in a read-only text the user can copy, and a
// Close button. Modal.
class SystemInfoWindow : public QDialog {
  Q_OBJECT

 public:
  SystemInfoWindow(const DictionaryStore& store, const ProgramPaths& home,
                   QWidget* parent = nullptr);
};

}  // namespace darvelo
