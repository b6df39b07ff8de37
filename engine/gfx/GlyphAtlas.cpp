/*
 * Turns lines of UTF-8 text into glyph rectangles that point into one coverage image. ShapeKept
 * does the work: it returns a kept line when it has one, else shapes the text with HarfBuzz,
 * rasterises missing glyphs with FreeType and keeps the result; Shape and AddCharacters go through
 * it. Kept lines hold uv positions, so they must be dropped whenever glyph places are, as Clear
 * does. A face is shared by all its sizes, so SetSize has to come before shaping, loading glyphs
 * or reading metrics.
 */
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
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An empty pixel to the right of and below each glyph, so that filtered sampling at an edge does
// not pick up a neighbour.
constexpr int kPadding = 1;
// The full-coverage block's side, in the image's bottom-right corner; the shelves end a padding
// row above it.
constexpr int kWhiteBlock = 4;
// Past this many kept lines all are let go before the next is kept.
constexpr std::size_t kMostKept = 16384;

// A kept line's key: the face, the size and the text (looked up by a view, without a copy).
struct LineKey {
  int face = 0;
  int size = 0;
  std::string text;
};
struct LineKeyView {
  int face = 0;
  int size = 0;
  std::string_view text;
};
// Lets the map be searched with a LineKeyView, so a hit allocates no string. The lookup by view
// works only while both this and LineEqual declare is_transparent.
struct LineHash {
  using is_transparent = void;
  std::size_t operator()(const LineKeyView& k) const {
    const std::size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (static_cast<std::size_t>(k.face) * 0x9E3779B97F4A7C15ull + static_cast<std::size_t>(k.size) * 0x85EBCA6Bull);
  }
  // Goes through the view form because a stored key and a view of the same line must hash alike,
  // or find would miss it.
  std::size_t operator()(const LineKey& k) const { return (*this)(LineKeyView{k.face, k.size, k.text}); }
};
struct LineEqual {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return a.face == b.face && a.size == b.size && std::string_view(a.text) == std::string_view(b.text);
  }
};

struct Face {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  int size = 0;
  int id = 0;
  // The HarfBuzz font takes its scale from the FreeType face and must be told when that changes,
  // or advances would stay at the former size.
  void SetSize(int pixelSize) {
    if (size == pixelSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    hb_ft_font_changed(font);
    size = pixelSize;
  }
};

// A glyph's place in the image. `placed` stays false for one without pixels, such as a space, or
// one that failed to load; the slot is stored all the same, so it is not loaded again.
struct Slot {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;  // bitmap offset from the pen, y up
  bool placed = false;
};

}  // namespace

struct GlyphAtlas::Impl {
  FT_Library library = nullptr;
  // Map nodes do not move when others are added, so the Face pointers given by Open stay valid.
  std::map<std::string, Face, std::less<>> faces;
  std::set<std::string, std::less<>> failed;
  // Keyed by glyph index rather than character, since shaping may join or replace characters.
  std::map<std::tuple<int, unsigned, int>, Slot> glyphs;  // face, glyph index, size
  hb_buffer_t* buffer = nullptr;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  struct Kept {
    GlyphAtlas::ShapedLine line;
    std::uint64_t used = 0;  // the frame it was last asked for
  };
  std::unordered_map<LineKey, Kept, LineHash, LineEqual> kept;
  std::map<std::pair<int, int>, float> ascenders;  // face, size
  std::uint64_t frame = 0;
  GlyphAtlas::ShapedLine none;  // what an empty line, or one that does not fit, gives

  Impl() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    buffer = hb_buffer_create();
  }
  ~Impl() {
    // The fonts and faces go before the library, because FT_Done_FreeType also destroys the faces
    // still open in it.
    for (auto& [path, f] : faces) {
      hb_font_destroy(f.font);
      FT_Done_Face(f.face);
    }
    hb_buffer_destroy(buffer);
    if (library) FT_Done_FreeType(library);
  }

  Face* Open(std::string_view path) {
    if (auto it = faces.find(path); it != faces.end()) return &it->second;
    if (failed.contains(path)) return nullptr;
    FT_Face face = nullptr;
    const std::string name(path);
    if (!library || FT_New_Face(library, name.c_str(), 0, &face) != 0) {
      failed.insert(name);
      Log::Error("Font \"" + name + "\" could not be read for drawing");
      return nullptr;
    }
    Face f;
    f.face = face;
    // The font takes its own reference to the face, so the destructor releases both the font and
    // the face.
    f.font = hb_ft_font_create_referenced(face);
    // Faces are not removed while the atlas lives, so the count gives each a distinct id, from 1
    // up.
    f.id = static_cast<int>(faces.size()) + 1;
    return &faces.emplace(name, f).first->second;
  }
};

GlyphAtlas::GlyphAtlas(int size)
    : impl_(std::make_unique<Impl>()), size_(std::max(64, size)),
      pixels_(static_cast<std::size_t>(size_) * size_, 0) {
  PutWhiteBlock();
  MarkChanged(0, size_);
}

void GlyphAtlas::PutWhiteBlock() {
  for (int row = size_ - kWhiteBlock; row < size_; ++row)
    std::fill_n(&pixels_[static_cast<std::size_t>(row) * size_ + static_cast<std::size_t>(size_ - kWhiteBlock)],
                kWhiteBlock, std::uint8_t{255});
}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::GlyphCount() const { return static_cast<int>(impl_->glyphs.size()); }

void GlyphAtlas::Clear() {
  impl_->glyphs.clear();
  impl_->kept.clear();
  // Packing starts again at the top left, so the kept uv positions would soon point at other
  // glyphs.
  impl_->shelfX = impl_->shelfY = impl_->shelfHeight = 0;
  std::fill(pixels_.begin(), pixels_.end(), 0);
  PutWhiteBlock();
  MarkChanged(0, size_);
  ++version_;
  ++clears_;
}

// Keeps one span rather than a list: rows [10, 20) and then [40, 50) become [10, 50), with the
// unchanged rows between them included. An empty span means nothing is waiting.
void GlyphAtlas::MarkChanged(int from, int to) {
  if (changedFrom_ >= changedTo_) {
    changedFrom_ = from, changedTo_ = to;
  } else {
    changedFrom_ = std::min(changedFrom_, from), changedTo_ = std::max(changedTo_, to);
  }
}

bool GlyphAtlas::TakeChangedRows(int& firstRow, int& rowCount) {
  if (changedFrom_ >= changedTo_) return false;
  firstRow = changedFrom_;
  rowCount = changedTo_ - changedFrom_;
  changedFrom_ = changedTo_ = 0;
  return true;
}

// Half the block in from the edge: for a size of 1024 this is 1022 / 1024, with two full pixels on
// either side. The block sits on the image's diagonal, so v is the same.
float GlyphAtlas::WhiteU() const { return (static_cast<float>(size_) - kWhiteBlock * 0.5f) / static_cast<float>(size_); }
float GlyphAtlas::WhiteV() const { return WhiteU(); }

void GlyphAtlas::NextFrame() {
  Impl& im = *impl_;
  ++im.frame;
  // With kKeptFrames at 8, a line last asked for in frame 10 survives frame 17 and goes in frame
  // 18.
  std::erase_if(im.kept, [&im](const auto& entry) { return entry.second.used + kKeptFrames <= im.frame; });
}

std::size_t GlyphAtlas::KeptLineCount() const { return impl_->kept.size(); }

float GlyphAtlas::Ascender(std::string_view fontPath, int pixelSize) {
  Face* f = impl_->Open(fontPath);
  if (!f || pixelSize <= 0) return 0;
  const auto key = std::make_pair(f->id, pixelSize);
  if (auto it = impl_->ascenders.find(key); it != impl_->ascenders.end()) return it->second;
  f->SetSize(pixelSize);
  // FreeType gives size metrics in 64ths of a pixel: 1184 is 18.5 pixels.
  const float ascender = static_cast<float>(f->face->size->metrics.ascender) / 64.0f;
  impl_->ascenders.emplace(key, ascender);
  return ascender;
}

bool GlyphAtlas::Shape(std::string_view fontPath, std::string_view utf8, int pixelSize,
                       std::vector<PlacedGlyph>& out, float& advance) {
  out.clear();
  advance = 0;
  const ShapedLine* line = ShapeKept(fontPath, utf8, pixelSize);
  if (!line) return false;
  out = line->glyphs;
  advance = line->advance;
  return true;
}

const GlyphAtlas::ShapedLine* GlyphAtlas::ShapeKept(std::string_view fontPath, std::string_view utf8, int pixelSize) {
  Face* f = impl_->Open(fontPath);
  if (!f) return nullptr;
  if (utf8.empty() || pixelSize <= 0) return &impl_->none;
  // A line shaped before still has its glyphs where they were: places change only with Clear,
  // which lets every kept line go.
  if (auto it = impl_->kept.find(LineKeyView{f->id, pixelSize, utf8}); it != impl_->kept.end()) {
    it->second.used = impl_->frame;
    return &it->second.line;
  }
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
    // Points into map nodes, which stay put as glyphs are added but are destroyed by Clear, so
    // each attempt collects its own.
    std::vector<const Slot*> slots;
    for (unsigned i = 0; i < count && !full; ++i) {
      // After hb_shape the codepoint field holds a glyph index, no longer a Unicode value.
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
            // Starts a new shelf below the tallest glyph of this one. In an image of 1024, a glyph
            // 20 wide at shelfX 1010 would need 1031, so it moves to the next shelf.
            if (impl_->shelfX + slot.width + kPadding > size_) {
              impl_->shelfX = 0;
              impl_->shelfY += impl_->shelfHeight + kPadding;
              impl_->shelfHeight = 0;
            }
            // Fails for a glyph wider than the image, or one reaching the rows of the white block:
            // at 1024, the glyph and its padding must end by row 1020.
            if (slot.width + kPadding > size_ || impl_->shelfY + slot.height + kPadding > size_ - kWhiteBlock) {
              full = true;
              break;
            }
            slot.x = impl_->shelfX;
            slot.y = impl_->shelfY;
            // Copied row by row because both sides have their own row length: `pitch` in
            // FreeType's bitmap, size_ in the image.
            for (int row = 0; row < slot.height; ++row)
              std::memcpy(&pixels_[static_cast<std::size_t>(slot.y + row) * size_ + slot.x],
                          bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch, static_cast<std::size_t>(slot.width));
            impl_->shelfX += slot.width + kPadding;
            impl_->shelfHeight = std::max(impl_->shelfHeight, slot.height);
            slot.placed = true;
            MarkChanged(slot.y, slot.y + slot.height);
            ++version_;
          }
        }
        it = impl_->glyphs.emplace(key, slot).first;
      }
      slots.push_back(&it->second);
    }
    if (full) {
      // The shaping result lives in the HarfBuzz buffer and outlasts Clear, so only the placing is
      // repeated. If the second attempt fills up too, the line does not fit even an empty image.
      if (attempt == 0) Clear();
      continue;
    }
    // Must come before the new entry is made, or the line about to be returned would be dropped
    // too.
    if (impl_->kept.size() >= kMostKept) impl_->kept.clear();
    Impl::Kept& kept = impl_->kept[LineKey{f->id, pixelSize, std::string(utf8)}];
    kept.used = impl_->frame;
    std::vector<PlacedGlyph>& out = kept.line.glyphs;
    out.clear();
    out.reserve(count);
    float pen = 0;
    const float inv = 1.0f / static_cast<float>(size_);
    for (unsigned i = 0; i < count; ++i) {
      const Slot& s = *slots[i];
      if (s.placed) {
        PlacedGlyph g;
        g.x = pen + static_cast<float>(pos[i].x_offset) / 64.0f + static_cast<float>(s.left);
        // `top` is the height of the bitmap's upper edge above the baseline, so this is its lower
        // edge: top 10 and height 12 give -2, two pixels below the baseline.
        g.y = static_cast<float>(pos[i].y_offset) / 64.0f + static_cast<float>(s.top - s.height);
        g.width = static_cast<float>(s.width);
        g.height = static_cast<float>(s.height);
        g.uv = Rect(static_cast<float>(s.x) * inv, static_cast<float>(s.y) * inv, static_cast<float>(s.width) * inv,
                    static_cast<float>(s.height) * inv);
        out.push_back(g);
      }
      // Runs for glyphs without a rectangle as well, so a space still widens the line.
      pen += static_cast<float>(pos[i].x_advance) / 64.0f;
    }
    kept.line.advance = pen;
    return &kept.line;
  }
  Log::Warning("Text at " + std::to_string(pixelSize) + " px does not fit the glyph atlas");
  // An empty line rather than null, so Shape still returns true; null is kept for a font that
  // cannot be read.
  return &impl_->none;
}

int GlyphAtlas::AddCharacters(std::string_view fontPath, std::string_view utf8, int pixelSize) {
  std::vector<PlacedGlyph> glyphs;
  float advance = 0;
  // Characters one by one, so that no shaping joins them.
  int placed = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length of a UTF-8 character: 0xE2 starts one of 3 bytes. Bytes below
    // 0xC0, stray continuation bytes included, are taken singly.
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    // A character cut off at the end of the text is passed on with the bytes it has, so `i` stops
    // exactly at the end.
    n = std::min(n, utf8.size() - i);
    if (!Shape(fontPath, utf8.substr(i, n), pixelSize, glyphs, advance)) return placed;
    placed += static_cast<int>(glyphs.size());
    i += n;
  }
  return placed;
}

}  // namespace engine
