// ApplyQueryStripList in time linear in the text's length.
//
// The search box's rule is a loop of rounds: in each round every string of
// the list, in list order, has all its occurrences removed, leftmost first
// and without overlap, from the text as the earlier strings left it; the
// rounds repeat until one changes nothing. Removing a string can join two
// halves into a new occurrence, which the next pass of that string removes.
//
// Done literally, every removal moves the rest of the text and every round
// rescans all of it: quadratic. Here the text is a linked list of its code
// units, so a removal only relinks. And after the first pass of a string,
// each of its occurrences must span a gap left by some removal since that
// string's previous pass began (an occurrence made only of units that were
// together then would have been found then). So later passes look only at
// the few units around those gaps, noted in a log as they are made. A pass
// still takes its occurrences leftmost first, without overlap, in the text
// as it stood when the pass began, which is what the literal loop does.

#include <algorithm>
#include <cstdint>

#include "lookup/lookup_engine.h"

namespace darvelo {
namespace {

using Node = std::uint32_t;

// The text as a doubly linked list over the positions of the original text.
// Node 0 is the head (before the text), node size+1 the tail (after it);
// node i + 1 holds text[i], so node order is text order.
class LinkedText {
 public:
  explicit LinkedText(std::u16string_view text)
      : text_(text), next_(text.size() + 2), prev_(text.size() + 2), gone_(text.size() + 2) {
    for (Node i = 0; i < next_.size(); ++i) {
      next_[i] = i + 1;
      prev_[i] = i == 0 ? 0 : i - 1;
    }
  }

  Node head() const { return 0; }
  Node tail() const { return static_cast<Node>(text_.size() + 1); }
  bool is_char(Node n) const { return n != head() && n != tail(); }
  char16_t at(Node n) const { return text_[n - 1]; }
  Node next(Node n) const { return next_[n]; }
  Node prev(Node n) const { return prev_[n]; }
  bool gone(Node n) const { return gone_[n]; }

  // Whether `s` occurs starting at node `n`.
  bool MatchesAt(Node n, std::u16string_view s) const {
    for (const char16_t c : s) {
      if (!is_char(n) || at(n) != c) {
        return false;
      }
      n = next(n);
    }
    return true;
  }

  // Removes `count` units starting at `first`; returns the node after them.
  Node Remove(Node first, std::size_t count) {
    const Node before = prev(first);
    Node n = first;
    for (std::size_t i = 0; i < count; ++i) {
      gone_[n] = true;
      n = next(n);
    }
    next_[before] = n;
    prev_[n] = before;
    return n;
  }

  std::u16string Text() const {
    std::u16string out;
    for (Node n = next(head()); n != tail(); n = next(n)) {
      out.push_back(at(n));
    }
    return out;
  }

 private:
  std::u16string_view text_;
  std::vector<Node> next_, prev_;
  std::vector<bool> gone_;
};

// The failure function of Knuth-Morris-Pratt for `s`.
std::vector<std::size_t> Failure(std::u16string_view s) {
  std::vector<std::size_t> fail(s.size() + 1, 0);
  std::size_t k = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    while (k > 0 && s[i] != s[k]) {
      k = fail[k];
    }
    if (s[i] == s[k]) {
      ++k;
    }
    fail[i + 1] = k;
  }
  return fail;
}

class Stripper {
 public:
  Stripper(std::u16string_view text, const std::vector<std::u16string>& strip_list)
      : text_(text), strips_(strip_list), seen_(strip_list.size(), 0) {}

  std::u16string Run() {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
      seen_[i] = gaps_.size();
      FirstPass(strips_[i]);
    }
    for (bool changed = !gaps_.empty(); changed;) {
      changed = false;
      for (std::size_t i = 0; i < strips_.size(); ++i) {
        changed = GapPass(i) || changed;
      }
    }
    return text_.Text();
  }

 private:
  // The first pass of `s` scans the whole text.
  void FirstPass(std::u16string_view s) {
    if (s.empty()) {
      return;
    }
    const std::vector<std::size_t> fail = Failure(s);
    std::size_t k = 0;
    for (Node n = text_.next(text_.head()); n != text_.tail();) {
      const char16_t c = text_.at(n);
      while (k > 0 && c != s[k]) {
        k = fail[k];
      }
      if (c == s[k]) {
        ++k;
      }
      Node after = text_.next(n);
      if (k == s.size()) {
        Node first = n;
        for (std::size_t i = 1; i < s.size(); ++i) {
          first = text_.prev(first);
        }
        gaps_.push_back(text_.Remove(first, s.size()));
        k = 0;  // no overlap: the next occurrence starts after this one
      }
      n = after;
    }
  }

  // A later pass of string `i`: only occurrences across a gap made since
  // its previous pass began. True when it removed something.
  bool GapPass(std::size_t i) {
    const std::u16string_view s = strips_[i];
    const std::size_t from = seen_[i];
    const std::size_t to = gaps_.size();
    seen_[i] = to;
    // A single unit never spans a gap.
    if (s.size() < 2) {
      return false;
    }
    std::vector<Node> starts;
    for (std::size_t g = from; g < to; ++g) {
      const Node right = gaps_[g];
      if (text_.gone(right) || !text_.is_char(right)) {
        continue;
      }
      // Starts from one to |s|-1 units before the gap.
      Node start = right;
      for (std::size_t back = 1; back < s.size(); ++back) {
        start = text_.prev(start);
        if (!text_.is_char(start)) {
          break;
        }
        if (text_.MatchesAt(start, s)) {
          starts.push_back(start);
        }
      }
    }
    if (starts.empty()) {
      return false;
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    // Leftmost first, without overlap, as found before any is removed.
    std::vector<Node> chosen;
    Node last = 0;
    for (const Node start : starts) {
      if (chosen.empty() || start > last) {
        chosen.push_back(start);
        last = start;
        for (std::size_t k = 1; k < s.size(); ++k) {
          last = text_.next(last);
        }
      }
    }
    for (const Node start : chosen) {
      gaps_.push_back(text_.Remove(start, s.size()));
    }
    return true;
  }

  LinkedText text_;
  const std::vector<std::u16string>& strips_;
  std::vector<Node> gaps_;         // the node after each removal, in order made
  std::vector<std::size_t> seen_;  // per string: the gaps before its last pass
};

}  // namespace

std::u16string ApplyQueryStripList(std::u16string_view text,
                                   const std::vector<std::u16string>& strip_list) {
  if (text.empty() || strip_list.empty()) {
    return std::u16string(text);
  }
  return Stripper(text, strip_list).Run();
}

}  // namespace darvelo
