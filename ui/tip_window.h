#pragma once

#include <filesystem>

#include <QDialog>

#include "ui/tip_list.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace darvelo {

class AppSettings;

// frmTip, "Tip of the Day": one tip of TIPOFDAY.TXT at a time, the next-tip
// button, the Show Tips at Startup tick box (stored at once) and, while the
// first tip is shown, the panel that tests whether Arabic text shows. Not
// modal; the caller shows it and it deletes itself when closed.
// `settings` must outlive the window.
class TipWindow : public QDialog {
  Q_OBJECT

 public:
  TipWindow(AppSettings& settings, const std::filesystem::path& data_dir,
            QWidget* parent = nullptr);

  const TipList& tips() const { return tips_; }
  bool expanded() const;

 private:
  void BuildTipPanel();
  void BuildButtons();
  void BuildArabicTest();
  void DisplayCurrentTip();
  void OnNextTip();
  void OnMore();
  void SetExpanded(bool expanded);

  AppSettings& settings_;
  TipList tips_;
  bool loaded_ = false;  // LoadTips found and read the file
  QLabel* lbl_tip_text_ = nullptr;
  QPushButton* cmd_ok_ = nullptr;
  QPushButton* cmd_next_tip_ = nullptr;
  QPushButton* cmd_more_ = nullptr;
  QCheckBox* chk_load_tips_at_startup_ = nullptr;
  QGroupBox* frame1_ = nullptr;
};

}  // namespace darvelo
