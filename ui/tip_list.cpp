/*
 * Reads the tips file as CP1256 text, splits it into one tip per line, and cycles through the tips
 * with a 1-based index that wraps after the last one.
 */
#include "ui/tip_list.h"

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"

namespace darvelo {

std::vector<std::u16string> ParseTips(std::string_view bytes) {
  std::vector<std::u16string> tips;
  const std::u16string text = DecodeCp1256(bytes);
  std::u16string tip;
  bool open = false;  // a line has begun since the last line end
  const auto finish = [&] {
    // Only lines longer than kMaxTipLength reach this, because the loop keeps at most one
    // character more; they are cut and marked with "...".
    if (tip.size() > kMaxTipLength) {
      tip.resize(kMaxTipLength);
      tip += u"...";
    }
    tips.push_back(std::move(tip));
    tip.clear();
    open = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // CR, LF and CR LF each end one line, and an empty line still yields an empty tip.
    if (c == u'\r' || c == u'\n') {
      finish();
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
        ++i;
      }
      continue;
    }
    open = true;
    if (tip.size() <= kMaxTipLength) {
      tip.push_back((c < 0x20 && c != u'\t') || c == 0x7F ? u' ' : c);
    }
  }
  // A last line without a line end is kept; a file that ends in a line end adds no empty tip.
  if (open) {
    finish();
  }
  return tips;
}

bool TipList::LoadTips(const std::filesystem::path& folder, std::string* error) {
  // With an empty folder or no file found, it returns false and leaves error untouched.
  const auto path = folder.empty() ? std::nullopt : FindFileNoCase(folder, kTipsFileName);
  if (!path) {
    return false;
  }
  Result<std::string> bytes = ReadFileBytes(*path);
  if (!bytes.ok()) {
    if (error != nullptr) {
      *error = bytes.error().Text();
    }
    return false;
  }
  SetTips(ParseTips(bytes.value()));
  return true;
}

void TipList::SetTips(std::vector<std::u16string> tips) {
  tips_ = std::move(tips);
  // Reset to 0 so that NextTip lands on the first tip.
  current_tip_ = 0;
  NextTip();
}

void TipList::NextTip() {
  ++current_tip_;
  // Example with 3 tips: 1, 2, 3, 1. With no tips the index stays at 1 and Current still returns
  // nullptr.
  if (current_tip_ > static_cast<int>(tips_.size())) {
    current_tip_ = 1;
  }
}

const std::u16string* TipList::Current() const {
  if (tips_.empty() || current_tip_ < 1) {
    return nullptr;
  }
  return &tips_[current_tip_ - 1];
}

}  // namespace darvelo
