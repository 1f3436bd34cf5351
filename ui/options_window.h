#pragma once

#include <functional>
#include <string>

#include <QDialog>

#include "settings/display_settings.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace darvelo {

class AppSettings;
class FontColorChooser;
class LookupSession;

// What the options window needs of the main window: its DisplaySettings
// (the record in use, which may differ from the stored one after a choice
// that was not stored) and the search box text that Apply looks up again.
struct OptionsHost {
  std::function<DisplaySettings()> display;
  std::function<void(const DisplaySettings&)> use_display;  // used by the next rendering
  std::function<std::u16string()> search_text;
};

// frmOptions: fonts and colours of the result panes, the Show Tips at
// Startup tick box (stored as soon as it changes), the hamza-sensitive
// search (IgnoreHamzaShadda, never stored) and the keyboard choice, with
// OK, Default, Cancel and Apply. A chosen font or colour is in use at once;
// only OK, Apply and Default store the display settings and the keyboard
// choice. Opened modally with exec(); everything passed in must outlive it.
class OptionsWindow : public QDialog {
  Q_OBJECT

 public:
  OptionsWindow(AppSettings& settings, LookupSession& session, FontColorChooser& chooser,
                OptionsHost host, QWidget* parent = nullptr);

  // cmdWarna(i): 0 Arabic text, 1 Latin text, 2 background.
  void ChooseWarna(int i);

 private:
  QWidget* BuildDisplayTab();
  QWidget* BuildSearchTab();
  QWidget* BuildKeyboardTab();
  void BuildButtons();
  void ShowSwatches(const DisplaySettings& display);
  void StoreOptions();
  void OnDefault();
  void OnApply();

  AppSettings& settings_;
  LookupSession& session_;
  FontColorChooser& chooser_;
  OptionsHost host_;
  QTabWidget* ss_tab1_ = nullptr;
  QLabel* lbl_color_[3] = {};
  QCheckBox* chk_load_tips_at_startup_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QRadioButton* option1_[2] = {};
};

}  // namespace darvelo
