#pragma once

#include <filesystem>
#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "dictionary/example_store.h"
#include "lookup/bookmark_list.h"

class QDialog;
class QWidget;

namespace darvelo {

class AppSettings;
class BookmarkWindow;
class MainWindow;
class MemorisationWindow;

// The dialogs the commands ask through; the desktop ones by default, others
// in tests.
struct OutputPrompts {
  // The save dialog ("RTF File", "Save", "Template File (*.rtf)"); an empty
  // text when cancelled.
  std::function<QString(QWidget* parent)> rtf_path;
  // Whether the system has a printer; without one the print goes to a PDF
  // file that `pdf_path` asks for (empty when cancelled).
  std::function<bool()> has_printer;
  std::function<QString(QWidget* parent)> pdf_path;
  // "Apakah Anda ingin menghapus seluruh Bookmark": true for OK.
  std::function<bool(QWidget* parent)> confirm_clear_bookmarks;
  // A message box with an OK button.
  std::function<void(QWidget* parent, const QString& title, const QString& text, bool warning)>
      message;
  // Shows a modal window (the example sentence, the picture).
  std::function<void(QDialog& dialog)> run_modal;
};
OutputPrompts DesktopPrompts();

// The commands that take results out of the main window and the personal
// lists: save as RTF and print (merged view), the example sentences and the
// picture window of a double-clicked number, the bookmarks with their five
// toolbar commands and window, and the memorisation list. Finds the
// window's commands by name and connects them.
class OutputListsController : public QObject {
  Q_OBJECT

 public:
  // Everything passed in must outlive the controller; `examples` may be
  // null (no example shows).
  OutputListsController(MainWindow& window, AppSettings& settings, std::filesystem::path home,
                        const ExampleStore* examples, OutputPrompts prompts = DesktopPrompts());

  void SaveToFile();
  void Print();
  void ShowNumber(qint64 number);
  void AddToMemorisation();
  void ShowMemorisation();
  void AddBookmark();
  void ClearBookmarks();
  void PreviousBookmark();
  void NextBookmark();
  void ShowBookmarks();
  void CekBookMark();

  const BookmarkList& bookmarks() const { return bookmarks_; }
  BookmarkWindow* bookmark_window() const;
  MemorisationWindow* memorisation_window() const;

 private:
  void LookUpBookmark(const std::u16string& entry);
  void PrintTo(const QString& pdf_path);

  MainWindow& window_;
  AppSettings& settings_;
  std::filesystem::path home_;
  const ExampleStore* examples_;
  OutputPrompts prompts_;
  BookmarkList bookmarks_;
  QPointer<BookmarkWindow> bookmark_window_;
  QPointer<MemorisationWindow> memorisation_window_;
};

}  // namespace darvelo
