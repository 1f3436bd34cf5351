#include "ui/keyboard_window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "lookup/lookup_session.h"

namespace darvelo {
namespace {

// The window's design is in twips; at 96 dots per inch 15 twips are a pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kWidthTwips = 8820;
// The client area; with the title bar the window is about 2940 twips high.
constexpr int kHeightTwips = 2700;

// One letter key: what it types, what it types with Shift (or nothing),
// its row (0 is the single key above the first row) and its left edge.
struct KeyDef {
  const char16_t* plain;
  const char16_t* shifted;
  int row;
  int left_twips;
};

// The Arabic (101) layout, left to right within a row; in row 3 key 30
// lies at the right end, after keys 31 and 32.
constexpr KeyDef kKeys[kKeyboardKeyCount] = {
    {u"\u0636", nullptr, 1, 795},         // 0 DAD
    {u"\u0635", nullptr, 1, 1365},        // 1 SAD
    {u"\u062B", nullptr, 1, 1935},        // 2 THEH
    {u"\u0642", nullptr, 1, 2535},        // 3 QAF
    {u"\u0641", nullptr, 1, 3120},        // 4 FEH
    {u"\u063A", u"\u0625", 1, 3690},      // 5 GHAIN / ALEF WITH HAMZA BELOW
    {u"\u0639", nullptr, 1, 4275},        // 6 AIN
    {u"\u0647", nullptr, 1, 4845},        // 7 HEH
    {u"\u062E", nullptr, 1, 5415},        // 8 KHAH
    {u"\u062D", nullptr, 1, 5985},        // 9 HAH
    {u"\u062C", nullptr, 1, 6555},        // 10 JEEM
    {u"\u062F", nullptr, 1, 7170},        // 11 DAL
    {u"\u0634", nullptr, 2, 1095},        // 12 SHEEN
    {u"\u0633", nullptr, 2, 1695},        // 13 SEEN
    {u"\u064A", nullptr, 2, 2295},        // 14 YEH
    {u"\u0628", nullptr, 2, 2880},        // 15 BEH
    {u"\u0644", nullptr, 2, 3495},        // 16 LAM
    {u"\u0627", u"\u0623", 2, 4110},      // 17 ALEF / ALEF WITH HAMZA ABOVE
    {u"\u062A", nullptr, 2, 4725},        // 18 TEH
    {u"\u0646", nullptr, 2, 5340},        // 19 NOON
    {u"\u0645", nullptr, 2, 5940},        // 20 MEEM
    {u"\u0643", nullptr, 2, 6540},        // 21 KAF
    {u"\u0637", nullptr, 2, 7140},        // 22 TAH
    {u"\u0626", nullptr, 3, 1410},        // 23 YEH WITH HAMZA ABOVE
    {u"\u0621", nullptr, 3, 2010},        // 24 HAMZA
    {u"\u0624", nullptr, 3, 2610},        // 25 WAW WITH HAMZA ABOVE
    {u"\u0631", nullptr, 3, 3225},        // 26 REH
    {u"\u0644\u0627", nullptr, 3, 3825},  // 27 LAM ALEF: two characters
    {u"\u0649", u"\u0622", 3, 4425},      // 28 ALEF MAKSURA / ALEF WITH MADDA ABOVE
    {u"\u0629", nullptr, 3, 5025},        // 29 TEH MARBUTA
    {u"\u0638", nullptr, 3, 6855},        // 30 ZAH
    {u"\u0648", nullptr, 3, 5625},        // 31 WAW
    {u"\u0632", nullptr, 3, 6240},        // 32 ZAIN
    {u"\u0630", u"\u0651", 0, 255},       // 33 THAL / SHADDA
};

constexpr int kRowTopTwips[] = {585, 1080, 1590, 2100};
constexpr char16_t kFirstPreview[] = u"\u0623";

int Px(int twips) {
  return twips / kTwipsPerPixel;
}

QFont ArabicFont(double points, bool bold) {
  QFont font(QStringLiteral("Traditional Arabic"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

KeyboardWindow::KeyboardWindow(LookupSession& session, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
  setObjectName(QStringLiteral("frmKeyboard"));
  setWindowTitle(QStringLiteral("Virtual Keyboard"));
  setFixedSize(Px(kWidthTwips), Px(kHeightTwips));

  label1_ = new QLineEdit(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setLayoutDirection(Qt::RightToLeft);
  // Absolute: right-to-left would otherwise mirror right to left.
  label1_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  label1_->setFont(ArabicFont(14.25, false));
  label1_->setGeometry(Px(120), Px(60), Px(kWidthTwips - 240), Px(480));
  connect(label1_, &QLineEdit::textChanged, this, &KeyboardWindow::OnTextChanged);

  label2_ = new QLabel(QString::fromStdU16String(kFirstPreview), this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setFont(ArabicFont(36, true));
  label2_->setAlignment(Qt::AlignCenter);
  label2_->setGeometry(0, Px(kRowTopTwips[1]), Px(780), Px(kRowTopTwips[3] - kRowTopTwips[1]));

  label3_ = new QLabel(QStringLiteral("Shift Is ON"), this);
  label3_->setObjectName(QStringLiteral("Label3"));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(8.25);
  tahoma.setBold(true);
  label3_->setFont(tahoma);
  label3_->setGeometry(Px(900), Px(600), Px(1800), Px(420));
  label3_->hide();

  BuildKeys();
  BuildCommandKeys();
  OnTextChanged();
}

void KeyboardWindow::BuildKeys() {
  for (int i = 0; i < kKeyboardKeyCount; ++i) {
    const KeyDef& def = kKeys[i];
    auto* key = new QPushButton(QString::fromStdU16String(def.plain), this);
    key->setObjectName(QStringLiteral("Command1_%1").arg(i));
    key->setFont(ArabicFont(12, true));
    key->setLayoutDirection(Qt::RightToLeft);
    key->setAutoDefault(false);
    key->setFocusPolicy(Qt::NoFocus);  // Enter stays with the default button
    const bool small = def.row == 1 && i < 10;
    const int width = small ? 555 : 585;
    const int height = def.row == 0 ? 510 : (small ? 435 : 465);
    key->setGeometry(Px(def.left_twips), Px(kRowTopTwips[def.row]), Px(width), Px(height));
    key->setMouseTracking(true);  // the preview follows the mouse
    key->installEventFilter(this);
    // At the end of the text, wherever the caret stands.
    connect(key, &QPushButton::clicked, this,
            [this, i] { label1_->setText(label1_->text() + KeyCaption(i)); });
    keys_[i] = key;
  }
}

void KeyboardWindow::BuildCommandKeys() {
  const int keys_right = 7725;  // the right edge of the first two rows
  auto* enter = new QPushButton(QStringLiteral("Enter"), this);
  enter->setObjectName(QStringLiteral("Command2"));
  enter->setDefault(true);
  enter->setGeometry(Px(keys_right + 60), Px(kRowTopTwips[1]), Px(kWidthTwips - keys_right - 180),
                     Px(kRowTopTwips[3] + 465 - kRowTopTwips[1]));
  connect(enter, &QPushButton::clicked, this, &KeyboardWindow::OnEnter);

  command3_ = new QPushButton(QStringLiteral("-->>"), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setAutoDefault(false);
  // The two editing keys sit above Enter, right of the Shift notice.
  command3_->setGeometry(Px(keys_right + 60), Px(kRowTopTwips[0]),
                         Px(kWidthTwips - keys_right - 180), Px(450));
  connect(command3_, &QPushButton::clicked, this, [this] {
    const QString text = label1_->text();
    if (!text.isEmpty()) {
      label1_->setText(text.left(text.size() - 1));
    }
  });

  command4_ = new QPushButton(QStringLiteral("&Hapus"), this);
  command4_->setObjectName(QStringLiteral("Command4"));
  command4_->setAutoDefault(false);
  command4_->setGeometry(Px(keys_right - 1140), Px(kRowTopTwips[0]), Px(1140), Px(450));
  connect(command4_, &QPushButton::clicked, label1_, &QLineEdit::clear);

  auto* shift = new QPushButton(QStringLiteral("&Shift"), this);
  shift->setObjectName(QStringLiteral("Command5"));
  shift->setAutoDefault(false);
  shift->setGeometry(Px(120), Px(kRowTopTwips[3]), Px(1260), Px(465));
  connect(shift, &QPushButton::clicked, this, &KeyboardWindow::ToggleShift);
  // Typed keys stay with the text box; Return presses Enter from there.
  for (QPushButton* button : {enter, command3_, command4_, shift}) {
    button->setFocusPolicy(Qt::NoFocus);
  }
}

QString KeyboardWindow::text() const {
  return label1_->text();
}

QString KeyboardWindow::KeyCaption(int index) const {
  const KeyDef& def = kKeys[index];
  return QString::fromStdU16String(shift_on_ && def.shifted != nullptr ? def.shifted : def.plain);
}

void KeyboardWindow::ToggleShift() {
  shift_on_ = !shift_on_;
  for (int i = 0; i < kKeyboardKeyCount; ++i) {
    keys_[i]->setText(KeyCaption(i));
  }
  label3_->setVisible(shift_on_);
}

void KeyboardWindow::OnTextChanged() {
  const bool any = !label1_->text().isEmpty();
  command3_->setEnabled(any);
  command4_->setEnabled(any);
}

void KeyboardWindow::OnEnter() {
  hide();
  const QString text = label1_->text();
  if (!text.trimmed().isEmpty()) {
    session_.Lookup(session_.PrepareQuery(text.toStdU16String()), LookupOrigin::kKeyboard);
  }
  accept();
}

bool KeyboardWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    for (QPushButton* key : keys_) {
      if (watched == key && key->text() != last_preview_caption_) {
        last_preview_caption_ = key->text();
        label2_->setText(last_preview_caption_);
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace darvelo
