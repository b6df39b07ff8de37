/*
 * Turns a label's string into measured, wrapped lines and derives its preferred size and best-fit
 * font size from them. Runs strips the recognised tags and splits the text by boldness; Layout
 * joins those runs into words and lines using Measure; the preferred sizes, ShownLines and the
 * best-fit search work from Layout's result. ShownLines and GetShownFontSize each keep their last
 * answer in mutable members next to the inputs it came from, because the public fields can change
 * without a call here. Const calls therefore still write to the object.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// A recognised tag at `pos`: its length, and whether it opens or closes bold.
bool ReadTag(const std::string& s, std::size_t pos, std::size_t& length, int& boldChange) {
  static const char* kOpen[] = {"<b>", "<i>"};
  static const char* kClose[] = {"</b>", "</i>", "</color>", "</size>"};
  boldChange = 0;
  for (const char* t : kOpen)
    if (s.compare(pos, std::char_traits<char>::length(t), t) == 0) {
      length = std::char_traits<char>::length(t);
      boldChange = t[1] == 'b' ? 1 : 0;
      return true;
    }
  for (const char* t : kClose)
    if (s.compare(pos, std::char_traits<char>::length(t), t) == 0) {
      length = std::char_traits<char>::length(t);
      boldChange = t[2] == 'b' ? -1 : 0;
      return true;
    }
  for (const char* prefix : {"<color=", "<size="}) {
    const std::size_t n = std::char_traits<char>::length(prefix);
    if (s.compare(pos, n, prefix) == 0) {
      const std::size_t end = s.find('>', pos + n);
      if (end == std::string::npos) return false;
      length = end - pos + 1;
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Text::Run> Text::Runs() const {
  const bool styleBold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  std::vector<Run> runs;
  int boldDepth = 0;
  std::string current;
  // Closes the run under the current depth, so it has to run before boldDepth changes:
  // "a<b>b</b>c" gives a plain "a", a bold "b" and a plain "c". The clear after the move puts the
  // string back into a known empty state.
  auto flush = [&] {
    if (!current.empty()) runs.push_back(Run{std::move(current), styleBold || boldDepth > 0});
    current.clear();
  };
  for (std::size_t i = 0; i < text_.size();) {
    std::size_t length = 0;
    int change = 0;
    if (supportRichText && text_[i] == '<' && ReadTag(text_, i, length, change)) {
      if (change != 0) {
        flush();
        // A stray "</b>" stops at depth zero, so it cannot cancel a later "<b>".
        boldDepth = std::max(0, boldDepth + change);
      }
      i += length;
      continue;
    }
    current += text_[i++];
  }
  flush();
  return runs;
}

std::string Text::PlainText() const {
  std::string out;
  for (const Run& r : Runs()) out += r.text;
  return out;
}

// Each run is measured with its own font, so a line of mixed boldness is the sum of its parts. In
// the estimate, five bytes at size 14 come to 35 units.
float Text::Measure(const std::vector<Run>& runs, int size) const {
  float width = 0;
  for (const Run& r : runs) {
    std::shared_ptr<Font> f = r.bold ? (boldFont ? boldFont : Font::DefaultBold()) : (font ? font : Font::Default());
    // Without a font file the width is an estimate of half an em per byte.
    width += f ? f->MeasureWidth(r.text, size) : 0.5f * static_cast<float>(size * r.text.size());
  }
  return width;
}

float Text::LineHeight(int size) const {
  std::shared_ptr<Font> f = font ? font : Font::Default();
  return (f ? f->LineHeight(size) : 1.15f * static_cast<float>(size)) * lineSpacing;
}

// The result has at least one line, even for empty text, and each '\n' adds another, so "a\n"
// gives two. A word may span several runs when a tag falls inside it; it is kept together and only
// moves to a new line whole.
std::vector<std::vector<Text::Run>> Text::Layout(int size, float width) const {
  std::vector<std::vector<Run>> lines(1);
  std::vector<Run> word;  // the word being read, with the line it would join
  auto lineWidth = [&](const std::vector<Run>& line) { return Measure(line, size); };
  auto append = [](std::vector<Run>& line, const std::vector<Run>& runs) {
    for (const Run& r : runs) {
      if (!line.empty() && line.back().bold == r.bold) line.back().text += r.text;
      else line.push_back(r);
    }
  };
  auto placeWord = [&] {
    if (word.empty()) return;
    std::vector<Run> joined = lines.back();
    append(joined, word);
    bool lineHasText = false;
    for (const Run& r : lines.back())
      if (r.text.find_first_not_of(' ') != std::string::npos) lineHasText = true;
    // A word is put on a new line only if the current one already shows something. A single word
    // wider than `width` therefore stays whole and sticks out, instead of leaving an empty line
    // before it.
    if (width >= 0 && lineHasText && lineWidth(joined) > width) {
      // Break before the word; the spaces before it end the old line.
      std::vector<Run> trimmed = word;
      // Leading spaces can reach across runs, so a run that empties is dropped and the next one is
      // looked at.
      while (!trimmed.empty() && !trimmed.front().text.empty() && trimmed.front().text[0] == ' ') {
        trimmed.front().text.erase(0, 1);
        if (trimmed.front().text.empty()) trimmed.erase(trimmed.begin());
      }
      lines.emplace_back();
      append(lines.back(), trimmed);
    } else {
      lines.back() = std::move(joined);
    }
    word.clear();
  };
  for (const Run& run : Runs()) {
    std::string piece;
    auto push = [&] {
      if (!piece.empty()) append(word, {Run{piece, run.bold}});
      piece.clear();
    };
    for (char c : run.text) {
      if (c == '\n') {
        push();
        placeWord();
        lines.emplace_back();
      } else if (c == ' ') {
        // A space starts a new word; it travels with the word after it.
        bool wordHasText = false;
        for (const Run& r : word)
          if (r.text.find_first_not_of(' ') != std::string::npos) wordHasText = true;
        if (!piece.empty() && piece.find_first_not_of(' ') != std::string::npos) wordHasText = true;
        // Only a word with visible text is ended by a space; further spaces pile up in front of
        // the next word. "aa  bb" is placed as "aa" and then "  bb", and the two spaces vanish if
        // "bb" wraps.
        if (wordHasText) {
          push();
          placeWord();
        }
        piece += c;
      } else {
        piece += c;
      }
    }
    push();
  }
  placeWord();
  return lines;
}

Text::LayoutKey Text::KeyFor(int size, float width) const {
  return LayoutKey{text_, font, boldFont, size, fontStyle, horizontalOverflow, supportRichText, lineSpacing, width};
}

bool Text::Holds(const LayoutKey& k, int size, float width) const {
  // Field by field, so that a kept layout costs no copy of the text.
  return k.size == size && k.width == width && k.text == text_ && k.font == font && k.boldFont == boldFont &&
         k.style == fontStyle && k.wrap == horizontalOverflow && k.richText == supportRichText &&
         k.lineSpacing == lineSpacing;
}

std::vector<std::string> Text::Lines(int size) const { return ShownLines(size); }

const std::vector<std::string>& Text::ShownLines(int size) const {
  // Without wrapping the width is fixed at -1, so resizing the rectangle does not discard the kept
  // lines.
  const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? GetRectTransform().GetRect().width : -1.0f;
  if (linesKept_ && Holds(linesKey_, size, width)) return lines_;
  lines_.clear();
  for (const auto& line : Layout(size, width)) {
    std::string s;
    for (const Run& r : line) s += r.text;
    lines_.push_back(std::move(s));
  }
  // Only one layout is kept: asking for another size replaces it and ends the use of references
  // returned earlier.
  linesKey_ = KeyFor(size, width);
  linesKept_ = true;
  return lines_;
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkLayoutDirtyOf(GetSceneObject());
}

float Text::PreferredWidth() const {
  float widest = 0;
  // The negative width leaves '\n' as the only line break. Rounding up keeps a rectangle of this
  // width from being narrower than the measured line.
  for (const auto& line : Layout(fontSize, -1)) widest = std::max(widest, Measure(line, fontSize));
  return std::ceil(widest);
}

float Text::PreferredHeight() const {
  if (text_.empty()) return 0;
  const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? GetRectTransform().GetRect().width : -1.0f;
  return std::ceil(static_cast<float>(Layout(fontSize, width).size()) * LineHeight(fontSize));
}

int Text::GetShownFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  const Rect rect = GetRectTransform().GetRect();
  const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : -1.0f;
  // The size is kept with everything it was found from; the rectangle's full width counts too
  // (the lines are measured against it also when they do not wrap).
  if (fitKept_ && fitMin_ == resizeTextMinSize && fitMax_ == resizeTextMaxSize && fitHeight_ == rect.height &&
      Holds(fitKey_, 0, rect.width))
    return fitSize_;
  const int lo = std::max(1, resizeTextMinSize);
  int found = lo;
  // The largest size whose lines fit the rectangle.
  for (int size = std::max(lo, resizeTextMaxSize); size > lo; --size) {
    const auto lines = Layout(size, width);
    bool fits = static_cast<float>(lines.size()) * LineHeight(size) <= rect.height;
    for (const auto& line : lines)
      if (fits && Measure(line, size) > rect.width) fits = false;
    if (fits) {
      found = size;
      break;
    }
  }
  fitKey_ = KeyFor(0, rect.width);
  fitMin_ = resizeTextMinSize;
  fitMax_ = resizeTextMaxSize;
  fitHeight_ = rect.height;
  fitSize_ = found;
  fitKept_ = true;
  return found;
}

}  // namespace engine::ui
