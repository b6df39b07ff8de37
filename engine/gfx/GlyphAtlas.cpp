#include "engine/gfx/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kPadding = 1;

struct Face {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  int size = 0;
  int id = 0;
  void SetSize(int pixelSize) {
    if (size == pixelSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    hb_ft_font_changed(font);
    size = pixelSize;
  }
};

struct Slot {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;  // bitmap offset from the pen, y up
  bool placed = false;
};

}  // namespace

struct GlyphAtlas::Impl {
  FT_Library library = nullptr;
  std::map<std::string, Face, std::less<>> faces;
  std::set<std::string, std::less<>> failed;
  std::map<std::tuple<int, unsigned, int>, Slot> glyphs;  // face, glyph index, size
  hb_buffer_t* buffer = nullptr;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;

  Impl() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    buffer = hb_buffer_create();
  }
  ~Impl() {
    for (auto& [path, f] : faces) {
      hb_font_destroy(f.font);
      FT_Done_Face(f.face);
    }
    hb_buffer_destroy(buffer);
    if (library) FT_Done_FreeType(library);
  }

  Face* Open(const std::string& path) {
    if (auto it = faces.find(path); it != faces.end()) return &it->second;
    if (failed.contains(path)) return nullptr;
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
      failed.insert(path);
      Log::Error("Font \"" + path + "\" could not be read for drawing");
      return nullptr;
    }
    Face f;
    f.face = face;
    f.font = hb_ft_font_create_referenced(face);
    f.id = static_cast<int>(faces.size()) + 1;
    return &faces.emplace(path, f).first->second;
  }
};

GlyphAtlas::GlyphAtlas(int size)
    : impl_(std::make_unique<Impl>()), size_(std::max(64, size)),
      pixels_(static_cast<std::size_t>(size_) * size_, 0) {}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::GlyphCount() const { return static_cast<int>(impl_->glyphs.size()); }

void GlyphAtlas::Clear() {
  impl_->glyphs.clear();
  impl_->shelfX = impl_->shelfY = impl_->shelfHeight = 0;
  std::fill(pixels_.begin(), pixels_.end(), 0);
  ++version_;
}

float GlyphAtlas::Ascender(const std::string& fontPath, int pixelSize) {
  Face* f = impl_->Open(fontPath);
  if (!f || pixelSize <= 0) return 0;
  f->SetSize(pixelSize);
  return static_cast<float>(f->face->size->metrics.ascender) / 64.0f;
}

bool GlyphAtlas::Shape(const std::string& fontPath, std::string_view utf8, int pixelSize,
                       std::vector<PlacedGlyph>& out, float& advance) {
  out.clear();
  advance = 0;
  Face* f = impl_->Open(fontPath);
  if (!f) return false;
  if (utf8.empty() || pixelSize <= 0) return true;
  f->SetSize(pixelSize);
  hb_buffer_t* buffer = impl_->buffer;
  hb_buffer_reset(buffer);
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(f->font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);

  // Place every glyph first; when the image fills up, clear it once and place the line again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool full = false;
    std::vector<const Slot*> slots;
    for (unsigned i = 0; i < count && !full; ++i) {
      auto key = std::make_tuple(f->id, info[i].codepoint, pixelSize);
      auto it = impl_->glyphs.find(key);
      if (it == impl_->glyphs.end()) {
        Slot slot;
        if (FT_Load_Glyph(f->face, info[i].codepoint, FT_LOAD_RENDER) == 0) {
          const FT_Bitmap& bm = f->face->glyph->bitmap;
          slot.width = static_cast<int>(bm.width);
          slot.height = static_cast<int>(bm.rows);
          slot.left = f->face->glyph->bitmap_left;
          slot.top = f->face->glyph->bitmap_top;
          if (slot.width > 0 && slot.height > 0) {
            if (impl_->shelfX + slot.width + kPadding > size_) {
              impl_->shelfX = 0;
              impl_->shelfY += impl_->shelfHeight + kPadding;
              impl_->shelfHeight = 0;
            }
            if (slot.width + kPadding > size_ || impl_->shelfY + slot.height + kPadding > size_) {
              full = true;
              break;
            }
            slot.x = impl_->shelfX;
            slot.y = impl_->shelfY;
            for (int row = 0; row < slot.height; ++row)
              std::memcpy(&pixels_[static_cast<std::size_t>(slot.y + row) * size_ + slot.x],
                          bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch, static_cast<std::size_t>(slot.width));
            impl_->shelfX += slot.width + kPadding;
            impl_->shelfHeight = std::max(impl_->shelfHeight, slot.height);
            slot.placed = true;
            ++version_;
          }
        }
        it = impl_->glyphs.emplace(key, slot).first;
      }
      slots.push_back(&it->second);
    }
    if (full) {
      if (attempt == 0) Clear();
      continue;
    }
    float pen = 0;
    const float inv = 1.0f / static_cast<float>(size_);
    for (unsigned i = 0; i < count; ++i) {
      const Slot& s = *slots[i];
      if (s.placed) {
        PlacedGlyph g;
        g.x = pen + static_cast<float>(pos[i].x_offset) / 64.0f + static_cast<float>(s.left);
        g.y = static_cast<float>(pos[i].y_offset) / 64.0f + static_cast<float>(s.top - s.height);
        g.width = static_cast<float>(s.width);
        g.height = static_cast<float>(s.height);
        g.uv = Rect(static_cast<float>(s.x) * inv, static_cast<float>(s.y) * inv, static_cast<float>(s.width) * inv,
                    static_cast<float>(s.height) * inv);
        out.push_back(g);
      }
      pen += static_cast<float>(pos[i].x_advance) / 64.0f;
    }
    advance = pen;
    return true;
  }
  Log::Warning("Text at " + std::to_string(pixelSize) + " px does not fit the glyph atlas");
  return true;
}

int GlyphAtlas::AddCharacters(const std::string& fontPath, std::string_view utf8, int pixelSize) {
  std::vector<PlacedGlyph> glyphs;
  float advance = 0;
  // Characters one by one, so that no shaping joins them.
  int placed = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    n = std::min(n, utf8.size() - i);
    if (!Shape(fontPath, utf8.substr(i, n), pixelSize, glyphs, advance)) return placed;
    placed += static_cast<int>(glyphs.size());
    i += n;
  }
  return placed;
}

}  // namespace engine
