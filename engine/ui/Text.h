#pragma once
// Text: a label — text, font, size, colour, alignment, best fit, overflow and <b> rich text.
// Its preferred width is the widest line; its preferred height wraps to the current width.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  // A different text marks the layout dirty.
  virtual void SetText(std::string text);

  std::shared_ptr<Font> font;      // null: the default font
  std::shared_ptr<Font> boldFont;  // null: the default bold font
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool supportRichText = true;
  float lineSpacing = 1;

  // The size the text is shown at: the best-fit size when best fit is on, else fontSize.
  int GetShownFontSize() const;
  // Width of the widest line at fontSize, without wrapping.
  float PreferredWidth() const override;
  // Height of the lines at fontSize, wrapped to the current width when wrapping.
  float PreferredHeight() const override;
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }
  // The shown lines (tags removed), wrapped to the current width at `size`.
  std::vector<std::string> Lines(int size) const;
  // The same lines, kept from the last call while nothing that decides them changed (the text,
  // fonts, size, style, wrap mode, rich text, line spacing, the rectangle's width): the reference
  // holds until the next call on this text.
  const std::vector<std::string>& ShownLines(int size) const;
  // The text with rich-text tags removed.
  std::string PlainText() const;

 private:
  struct Run {
    std::string text;
    bool bold;
  };
  std::vector<Run> Runs() const;
  float Measure(const std::vector<Run>& runs, int size) const;
  float LineHeight(int size) const;
  // Lines as runs, wrapped to `width` (no wrap when negative).
  std::vector<std::vector<Run>> Layout(int size, float width) const;
  // What the lines are laid out from. Fields are public and change without a setter, so a kept
  // result is compared with the whole key rather than marked stale.
  struct LayoutKey {
    std::string text;
    std::shared_ptr<Font> font, boldFont;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
    bool richText = true;
    float lineSpacing = 1;
    float width = 0;
  };
  LayoutKey KeyFor(int size, float width) const;
  // Whether `k` is the key this text's fields give at `size` and `width`.
  bool Holds(const LayoutKey& k, int size, float width) const;
  std::string text_;
  mutable bool linesKept_ = false;
  mutable LayoutKey linesKey_;
  mutable std::vector<std::string> lines_;
  // The best-fit size with what else decides it (the range and the rectangle's height).
  mutable bool fitKept_ = false;
  mutable LayoutKey fitKey_;
  mutable int fitMin_ = 0, fitMax_ = 0;
  mutable float fitHeight_ = 0;
  mutable int fitSize_ = 0;
};

}  // namespace engine::ui
