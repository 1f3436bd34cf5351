/*
 * Builds the options dialog's three tabs and its button row, then fills them from the display
 * record in use, the settings store and the lookup session. Font and colour picks go through the
 * chooser and are handed to the host at once. Only OK, Apply and Default write the display record
 * and keyboard choice into the store. The tips and hamza/shadda tick boxes take effect as soon as
 * they toggle. The constructor reads the swatch, tick box and radio pointers that the Build
 * methods set, so those methods must run first.
 */
#include "ui/options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "lookup/lookup_session.h"
#include "render/packed_color.h"
#include "settings/app_settings.h"
#include "ui/font_color_chooser.h"

namespace darvelo {
namespace {

// Joins a Latin-1 name and an index for the indexed object names, e.g. ("lblColor", 2) gives
// "lblColor2".
QString Indexed(const char* name, int i) {
  return QString::fromLatin1(name) + QString::number(i);
}

}  // namespace

OptionsWindow::OptionsWindow(AppSettings& settings, LookupSession& session,
                             FontColorChooser& chooser, OptionsHost host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings),
      session_(session),
      chooser_(chooser),
      host_(std::move(host)) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Options"));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(8.25);
  setFont(tahoma);
  auto* layout = new QVBoxLayout(this);
  // SetFixedSize makes the dialog take its layout's size hint and keep it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ss_tab1_ = new QTabWidget(this);
  ss_tab1_->setObjectName(QStringLiteral("SSTab1"));
  ss_tab1_->addTab(BuildDisplayTab(), QStringLiteral("&Tampilan dan Aksara"));
  ss_tab1_->addTab(BuildSearchTab(), QStringLiteral("&Pencarian"));
  ss_tab1_->addTab(BuildKeyboardTab(), QStringLiteral("&Keyboard"));
  layout->addWidget(ss_tab1_);
  // BuildButtons reaches this layout through layout(), so it must run after the layout is set on
  // the dialog.
  BuildButtons();

  // Window load: every opening starts from the record in use, the store
  // and the search option.
  ShowSwatches(host_.display());
  chk_load_tips_at_startup_->setChecked(settings_.Get(setting_keys::kShowTipsAtStartup));
  check1_->setChecked(session_.ignore_hamza_shadda());
  // Deliberate: the keyboard choice is filled from the store at once, not
  // when its tab is first shown, so that OK keeps the stored choice.
  option1_[settings_.Get(setting_keys::kUseSystemKeyboard) ? 1 : 0]->setChecked(true);
  // Connected only after the initial setChecked calls above, so loading the values writes nothing
  // back to the store or the session.
  connect(chk_load_tips_at_startup_, &QCheckBox::toggled, this,
          [this](bool on) { settings_.Set(setting_keys::kShowTipsAtStartup, on); });
  connect(check1_, &QCheckBox::toggled, this,
          [this](bool on) { session_.SetIgnoreHamzaShadda(on); });
}

QWidget* OptionsWindow::BuildDisplayTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* frame1 = new QGroupBox(tab);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(frame1);
  // Top to bottom: background, Latin text, Arabic text.
  const struct {
    int index;
    const char* caption;
  } rows[] = {{2, "Latar"}, {1, "Teks Latin"}, {0, "Teks Arab"}};
  // The index keys lbl_color_ and cmdWarna (0 Arabic, 1 Latin, 2 background), while row is only
  // the grid position. Index 2 therefore lands in grid row 0.
  int row = 0;
  for (const auto& r : rows) {
    auto* swatch = new QLabel(frame1);
    swatch->setObjectName(Indexed("lblColor", r.index));
    swatch->setFixedSize(40, 20);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    lbl_color_[r.index] = swatch;
    auto* button = new QPushButton(QStringLiteral("..."), frame1);
    button->setObjectName(Indexed("cmdWarna", r.index));
    button->setFixedWidth(32);
    // The index is captured by value, so each button calls ChooseWarna with its own slot.
    connect(button, &QPushButton::clicked, this, [this, i = r.index] { ChooseWarna(i); });
    grid->addWidget(swatch, row, 0);
    grid->addWidget(button, row, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(r.caption), frame1), row, 2);
    ++row;
  }
  // Only column 2 stretches, so the swatch and the button keep their fixed sizes.
  grid->setColumnStretch(2, 1);
  layout->addWidget(frame1);
  chk_load_tips_at_startup_ = new QCheckBox(QStringLiteral("&Show Tips at Startup"), tab);
  chk_load_tips_at_startup_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
  layout->addWidget(chk_load_tips_at_startup_);
  layout->addStretch(1);
  return tab;
}

QWidget* OptionsWindow::BuildSearchTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* frame2 = new QGroupBox(tab);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* frame = new QVBoxLayout(frame2);
  auto* label1 = new QLabel(
      QStringLiteral("Mengabaikan karakter tertentu pada pencarian, diantaranya:"), frame2);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setWordWrap(true);
  frame->addWidget(label1);
  // The shadda sits on a tatweel so that it shows as a mark of its own.
  auto* label2 = new QLabel(QString::fromStdU16String(u"أ - إ - آ - \u0640\u0651"), frame2);
  label2->setObjectName(QStringLiteral("Label2"));
  QFont big(QStringLiteral("Traditional Arabic"), 36);
  big.setBold(true);
  label2->setFont(big);
  label2->setLayoutDirection(Qt::RightToLeft);
  label2->setAlignment(Qt::AlignCenter);
  frame->addWidget(label2);
  check1_ =
      new QCheckBox(QString::fromStdU16String(u"&Abaikan أ dan آ dan إ dan \u0640\u0651"), frame2);
  check1_->setObjectName(QStringLiteral("Check1"));
  frame->addWidget(check1_);
  layout->addWidget(frame2);
  layout->addStretch(1);
  return tab;
}

QWidget* OptionsWindow::BuildKeyboardTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* picture1 = new QWidget(tab);
  picture1->setObjectName(QStringLiteral("Picture1"));
  auto* panel = new QVBoxLayout(picture1);
  auto* label3 = new QLabel(QStringLiteral("Pilihan Keyboard"), picture1);
  label3->setObjectName(QStringLiteral("Label3"));
  QFont bold = label3->font();
  bold.setBold(true);
  label3->setFont(bold);
  panel->addWidget(label3);
  // The group keeps the two radios exclusive. Ids 0 and 1 match option1_, where 1 means the system
  // keyboard is used.
  auto* group = new QButtonGroup(tab);
  const char* captions[] = {"Keyboard Default Darvelo", "Keyboard Windows XP"};
  for (int i = 0; i < 2; ++i) {
    option1_[i] = new QRadioButton(QString::fromLatin1(captions[i]), picture1);
    option1_[i]->setObjectName(Indexed("Option1", i));
    group->addButton(option1_[i], i);
    panel->addWidget(option1_[i]);
  }
  layout->addWidget(picture1);
  layout->addStretch(1);
  return tab;
}

void OptionsWindow::BuildButtons() {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  const char* captions[] = {"&OK", "&Default", "&Cancel", "&Apply"};
  QPushButton* buttons[4];
  for (int i = 0; i < 4; ++i) {
    buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
    buttons[i]->setObjectName(Indexed("cmdOptions", i));
    // Auto-default is off on every button, so Enter reaches only OK, which is made the default
    // below.
    buttons[i]->setAutoDefault(false);
    row->addWidget(buttons[i]);
  }
  buttons[0]->setDefault(true);
  // addItem hands the row to the dialog's vertical layout, below the tabs.
  layout()->addItem(row);
  connect(buttons[0], &QPushButton::clicked, this, [this] {
    // Stores first, then closes the dialog with the Accepted result.
    StoreOptions();
    accept();
  });
  connect(buttons[1], &QPushButton::clicked, this, &OptionsWindow::OnDefault);
  // Esc rejects as well: nothing is stored.
  connect(buttons[2], &QPushButton::clicked, this, &QDialog::reject);
  connect(buttons[3], &QPushButton::clicked, this, &OptionsWindow::OnApply);
}

void OptionsWindow::ShowSwatches(const DisplaySettings& display) {
  // The order follows the lbl_color_ indices: Arabic text colour, Latin text colour, background.
  const std::int32_t colors[] = {display.warna_huruf_arab, display.warna_huruf_latin,
                                 display.warna_latar};
  for (int i = 0; i < 3; ++i) {
    QPalette palette = lbl_color_[i]->palette();
    // The stored integer goes through PackedColor into the Window role, which autoFillBackground
    // paints.
    palette.setColor(QPalette::Window, PackedColor(colors[i]));
    lbl_color_[i]->setPalette(palette);
  }
}

// cmdWarna: the chosen font or colour is in use at once, stored only by OK
// or Apply; a cancelled dialog changes nothing.
void OptionsWindow::ChooseWarna(int i) {
  // Starts from the host's record in use, not from the store, so earlier unstored picks carry
  // over.
  DisplaySettings display = host_.display();
  if (i == 0 || i == 1) {
    const bool arab = i == 0;
    // The chooser is seeded with the chosen script's font name, its size widened to double, and
    // its colour.
    const FontChoice given{
        arab ? display.jenis_huruf_arab : display.jenis_huruf_latin,
        static_cast<double>(arab ? display.ukuran_huruf_arab : display.ukuran_huruf_latin),
        arab ? display.warna_huruf_arab : display.warna_huruf_latin};
    const std::optional<FontChoice> chosen = chooser_.ChooseFont(given, this);
    if (!chosen) {
      return;
    }
    (arab ? display.ukuran_huruf_arab : display.ukuran_huruf_latin) = RoundFontSize(chosen->size);
    (arab ? display.warna_huruf_arab : display.warna_huruf_latin) = chosen->color & 0xFFFFFF;
    // An empty name keeps the current font, so only the size and colour change.
    if (!chosen->name.empty()) {
      (arab ? display.jenis_huruf_arab : display.jenis_huruf_latin) = chosen->name;
    }
  } else if (i == 2) {
    const std::optional<std::int32_t> chosen = chooser_.ChooseColor(display.warna_latar, this);
    if (!chosen) {
      return;
    }
    display.warna_latar = *chosen & 0xFFFFFF;
  } else {
    // Any other index returns before the host is touched, so nothing is used or redrawn.
    return;
  }
  // The whole edited copy goes back to the host, and the swatches are repainted from that same
  // copy.
  host_.use_display(display);
  ShowSwatches(display);
}

// The display record in use and the keyboard choice, in the order of the
// settings table.
void OptionsWindow::StoreOptions() {
  settings_.SaveDisplaySettings(host_.display());
  // A checked option1_[1] stores true, meaning the system keyboard.
  settings_.Set(setting_keys::kUseSystemKeyboard, option1_[1]->isChecked());
}

void OptionsWindow::OnDefault() {
  // A default-constructed DisplaySettings supplies the default values.
  const DisplaySettings defaults;
  settings_.SaveDisplaySettings(defaults);
  // Default stores the current keyboard choice as it stands and does not reset it.
  settings_.Set(setting_keys::kUseSystemKeyboard, option1_[1]->isChecked());
  // The defaults are both stored and put in use, unlike a chooser pick, which is only put in use.
  host_.use_display(defaults);
  ShowSwatches(defaults);
}

// Apply: store, then look the search box text up again so that the panes
// show the new fonts and colours; the window stays open.
void OptionsWindow::OnApply() {
  StoreOptions();
  // The search box text goes through PrepareQuery and is looked up with the kOptionsApply origin.
  session_.Lookup(session_.PrepareQuery(host_.search_text()), LookupOrigin::kOptionsApply);
}

}  // namespace darvelo
