#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

class QListWidget;
class QPushButton;

namespace darvelo {

class AppSettings;

// frmBookmark: the bookmarks as they were when it opened; a choice (double
// click, or OK) calls `choose` with the list index. The window reopens
// where it was closed (frmBookmarkLeft / frmBookmarkTop, in twips).
class BookmarkWindow : public QDialog {
  Q_OBJECT

 public:
  using Choose = std::function<void(int index)>;
  BookmarkWindow(const std::vector<std::u16string>& entries, AppSettings& settings, Choose choose,
                 QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* cancel_button() const { return cancel_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  // ChooseBookmark: with nothing selected the window closes.
  void ChooseBookmark();
  void StorePosition();

  AppSettings& settings_;
  Choose choose_;
  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool stored_ = false;
};

}  // namespace darvelo
