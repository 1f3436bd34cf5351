#pragma once

#include <cstddef>

#include <QDialog>

#include "dictionary/program_paths.h"

class QLabel;

namespace darvelo {

class DictionaryStore;
class ShellLauncher;

// The author's addresses shown in the about box.
inline constexpr char kAuthorEmail[] = "darvelo@example.org";
inline constexpr char kAuthorWeb[] = "https://www.example.org/darvelo";
// The program's version record.
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// The number of search keys: the last position of the KeyIndex, whose last
// element is the empty one after the last key.
std::size_t SearchKeyCount(const DictionaryStore& store);

// frmAbout: the product title, the version line, the number of search keys
// (counted anew at every opening), the e-mail and web addresses and the
// System Info button. Modal; created for each opening. Everything passed in
// must outlive the window.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(const DictionaryStore& store, ShellLauncher& shell, ProgramPaths home,
           QWidget* parent = nullptr);

  // The e-mail address clicked: the mail program with the product title as
  // subject; when none starts, a beep and a message.
  void SendMail();
  void OpenWeb();
  // StartSysInfo: our own window of the system's facts.
  void StartSysInfo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* AddressLabel(const QString& name, const QString& text);

  const DictionaryStore& store_;
  ShellLauncher& shell_;
  ProgramPaths home_;
  QLabel* label2_ = nullptr;  // e-mail address
  QLabel* label6_ = nullptr;  // web address
};

}  // namespace darvelo
