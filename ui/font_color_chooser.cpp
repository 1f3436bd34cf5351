/*
 * Implements FontColorChooser with Qt's dialogs. ChooseFont embeds a button-less QFontDialog in
 * its own dialog with a colour row. A local colour, changed by the colour button's handler, is
 * returned together with the chosen family and size only when the user presses OK. ChooseColor
 * wraps QColorDialog directly. RoundFontSize turns a chosen size into a whole number of points
 * within the settings' range.
 */
#include "ui/font_color_chooser.h"

#include <algorithm>
#include <cmath>

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "render/packed_color.h"
#include "settings/setting.h"

namespace darvelo {
namespace {

// Shows a packed colour as the swatch's background through a style sheet, using the colour name
// that PackedColor gives.
void Paint(QLabel* swatch, std::int32_t color) {
  swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                            .arg(PackedColor(color).name()));
}

// The font dialog of the options: Qt's font chooser without its buttons,
// a colour row for the text ("Warna") and OK / Cancel.
class DialogChooser : public FontColorChooser {
 public:
  std::optional<FontChoice> ChooseFont(const FontChoice& given, QWidget* parent) override {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgFont"));
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(&dialog);
    // With the Qt::Widget flag the font chooser lies inside the outer dialog instead of opening
    // its own window; the outer dialog supplies OK and Cancel.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    QFont font(QString::fromStdU16String(given.name));
    font.setPointSizeF(given.size);
    fonts->setCurrentFont(font);
    layout->addWidget(fonts);
    // The handler below captures this by reference; that holds because exec() runs the whole
    // dialog within this call.
    std::int32_t color = given.color;
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Warna teks:"), &dialog));
    auto* swatch = new QLabel(&dialog);
    swatch->setFixedSize(48, 18);
    Paint(swatch, color);
    row->addWidget(swatch);
    auto* pick = new QPushButton(QStringLiteral("&Warna..."), &dialog);
    row->addWidget(pick);
    row->addStretch(1);
    layout->addLayout(row);
    QObject::connect(pick, &QPushButton::clicked, &dialog, [&] {
      const QColor chosen = QColorDialog::getColor(PackedColor(color), &dialog);
      // An invalid colour means the colour dialog was cancelled, so the colour and the swatch stay
      // as they were.
      if (chosen.isValid()) {
        color = PackColor(chosen);
        Paint(swatch, color);
      }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancel or closing the window discards both the font and the colour change.
    if (dialog.exec() != QDialog::Accepted) {
      return std::nullopt;
    }
    const QFont chosen = fonts->currentFont();
    return FontChoice{chosen.family().toStdU16String(), chosen.pointSizeF(), color};
  }

  std::optional<std::int32_t> ChooseColor(std::int32_t given, QWidget* parent) override {
    const QColor chosen = QColorDialog::getColor(PackedColor(given), parent);
    if (!chosen.isValid()) {
      return std::nullopt;
    }
    return PackColor(chosen);
  }
};

}  // namespace

std::unique_ptr<FontColorChooser> MakeDialogChooser() {
  return std::make_unique<DialogChooser>();
}

std::int16_t RoundFontSize(double points) {
  // NaN or an infinite size gives the minimum size rather than passing through the clamp.
  if (!std::isfinite(points)) {
    return static_cast<std::int16_t>(kMinFontSize);
  }
  const double clamped = std::clamp(points, double{kMinFontSize}, double{kMaxFontSize});
  // Halves to the even number, whatever the floating-point rounding mode.
  double rounded = std::round(clamped);
  // An exact half is sent to the even neighbour: 10.5 gives 2 * round(5.25) = 10, and 11.5 gives 2
  // * round(5.75) = 12. Other values, such as 12.7, take the plain rounding to 13.
  if (std::fabs(clamped - std::trunc(clamped)) == 0.5) {
    rounded = 2 * std::round(clamped / 2);
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace darvelo
