/*
 * Measures text by shaping it with HarfBuzz on a FreeType face and adding up the glyph advances.
 * Widths are cached by size and text. Measuring changes the face size, the shaping buffer and the
 * cache, so calls on one font must not overlap.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {

FT_Library Library() {
  // Runs once; a failed start is not tried again, and Load then returns null.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) Log::Error("FreeType could not start");
    return lib;
  }();
  return library;
}

constexpr std::size_t kCacheLimit = 20000;

}  // namespace

struct Font::Impl {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = nullptr;
  int size = 0;
  // The HarfBuzz font holds its own reference to the face, so both must be released.
  ~Impl() {
    if (buffer) hb_buffer_destroy(buffer);
    if (font) hb_font_destroy(font);
    if (face) FT_Done_Face(face);
  }
  void SetSize(int pixelSize) {
    if (pixelSize == size) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // HarfBuzz must be told of the new size, or it would go on shaping with the old scale.
    hb_ft_font_changed(font);
    size = pixelSize;
  }
};

std::shared_ptr<Font> Font::Load(const std::string& path) {
  FT_Library lib = Library();
  FT_Face face = nullptr;
  if (!lib || FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    Log::Error("Font \"" + path + "\" could not be read");
    return nullptr;
  }
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<Font> font(new Font());
  font->impl_ = std::make_unique<Impl>();
  font->impl_->face = face;
  font->impl_->font = hb_ft_font_create_referenced(face);
  font->impl_->buffer = hb_buffer_create();
  font->name_ = face->family_name ? face->family_name : path;
  // Ordinary styles are left out of the name, while a bold face gets " Bold" appended.
  if (face->style_name && std::string(face->style_name) != "Book" && std::string(face->style_name) != "Regular")
    font->name_ += std::string(" ") + face->style_name;
  return font;
}

std::shared_ptr<Font> Font::Default() {
  // A failed load is kept as well, so later calls return null without reading the file again.
  static std::shared_ptr<Font> font = Load(kDefaultFontPath);
  return font;
}

std::shared_ptr<Font> Font::DefaultBold() {
  static std::shared_ptr<Font> font = Load(kDefaultBoldFontPath);
  return font;
}

Font::~Font() = default;

float Font::MeasureWidth(std::string_view utf8, int pixelSize) {
  if (utf8.empty() || pixelSize <= 0) return 0;
  // The separator keeps size 1 with "6x" ("1|6x") apart from size 16 with "x" ("16|x").
  std::string key = std::to_string(pixelSize);
  key += '|';
  key += utf8;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  impl_->SetSize(pixelSize);
  hb_buffer_t* buffer = impl_->buffer;
  hb_buffer_reset(buffer);
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  // Direction, script and language are guessed from the text, so it has to be in the buffer
  // already.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(impl_->font, buffer, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  long advance = 0;
  for (unsigned int i = 0; i < count; ++i) advance += positions[i].x_advance;
  // Advances are in 64ths of a pixel: 640 means 10 pixels.
  const float width = static_cast<float>(advance) / 64.0f;
  // The whole cache is dropped once it exceeds the limit, which bounds memory without tracking
  // use.
  if (cache_.size() > kCacheLimit) cache_.clear();
  cache_.emplace(std::move(key), width);
  return width;
}

float Font::LineHeight(int pixelSize) const {
  const FT_Face face = impl_->face;
  // Faces without an em size cannot be scaled this way. Otherwise a height of 1200 on an em of
  // 1000 gives 24 at 20 pixels.
  if (!face->units_per_EM) return static_cast<float>(pixelSize);
  return static_cast<float>(pixelSize) * static_cast<float>(face->height) / static_cast<float>(face->units_per_EM);
}

}  // namespace engine::ui
