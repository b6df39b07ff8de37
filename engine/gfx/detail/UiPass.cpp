#include "engine/gfx/detail/UiPass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/detail/CameraProjection.h"
#include "engine/gfx/detail/ShaderSources.h"
#include "engine/gfx/detail/StreamBuffers.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::detail {
namespace {

using ui::Canvas;
using ui::Graphic;

constexpr int kAtlasSize = 1024;

struct Scissor {
  bool on = false;
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Scissor&) const = default;
};

const char* FontPathFor(const ui::Text& text) {
  const bool boldStyle = text.fontStyle == ui::FontStyle::Bold || text.fontStyle == ui::FontStyle::BoldAndItalic;
  if (text.font) {
    // Only the default faces are known by path; other fonts draw with the matching default face.
    const bool boldFace = text.font == ui::Font::DefaultBold() || text.font->GetName().find("Bold") != std::string::npos;
    return boldFace || boldStyle ? ui::kDefaultBoldFontPath : ui::kDefaultFontPath;
  }
  return boldStyle ? ui::kDefaultBoldFontPath : ui::kDefaultFontPath;
}

}  // namespace

struct UiPass::Impl {
  GLuint program = 0;
  GLint projection = -1, texture = -1, alphaOnly = -1;
  GLuint vao = 0;
  StreamBuffers streams;  // each batch's vertices in a buffer of their own within a frame
  GlyphAtlas atlas{kAtlasSize};
  GLuint atlasTexture = 0;

  // The batch being built.
  std::vector<float> vertices;  // x y z u v r g b a
  GLuint batchTexture = 0;
  bool batchAlphaOnly = false;
  Scissor batchScissor;
  Scissor scissor;
  float scaleX = 1, scaleY = 1;
  int targetWidth = 1, targetHeight = 1;
  // Drawing a world-space canvas: its camera's view and projection, the target in pixels.
  bool world = false;
  Matrix4x4 worldViewProjection = Matrix4x4::Identity();

  // Screen pixels per world unit along the segment from `at` to `to` (an edge of the element
  // itself, so that the measure stays local): 1 on an overlay; 0 when an end is behind the camera.
  float PixelsPerUnit(const Vector3& at, const Vector3& to) const {
    if (!world) return 1;
    const float length = (to - at).Magnitude();
    if (length <= 0) return 0;
    const auto toPixels = [this](const Vector3& p) {
      const Vector4 clip = worldViewProjection * Vector4(p.x, p.y, p.z, 1);
      if (clip.w <= 1e-6f) return std::optional<Vector2>();
      return std::optional<Vector2>(Vector2(clip.x / clip.w * 0.5f * static_cast<float>(targetWidth),
                                            clip.y / clip.w * 0.5f * static_cast<float>(targetHeight)));
    };
    const std::optional<Vector2> a = toPixels(at), b = toPixels(to);
    if (!a || !b) return 0;
    return (*b - *a).Magnitude() / length;
  }
  GpuResources* gpu = nullptr;
  int draws = 0;
  long long drawnVertices = 0;

  Impl() {
    program = BuildProgram("UI/Default", "", kUiVertex, kUiFragment);
    projection = glGetUniformLocation(program, "uProjection");
    texture = glGetUniformLocation(program, "uTexture");
    alphaOnly = glGetUniformLocation(program, "uAlphaOnly");
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glBindVertexArray(0);
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  ~Impl() {
    glDeleteProgram(program);
    glDeleteVertexArrays(1, &vao);
    glDeleteTextures(1, &atlasTexture);
  }

  // A batch: a run of vertices drawn with one texture, alpha mode and scissor.
  struct Batch {
    GLuint texture = 0;
    bool alphaOnly = false;
    Scissor scissor;
    GLint first = 0;
    GLsizei count = 0;
  };
  // The batches closed so far; their vertices lie in `vertices` one after the other and go to
  // the driver in one upload (Flush), each then drawn in its order with its own state.
  std::vector<Batch> batches;
  std::size_t batchStart = 0;  // the first float of the open batch
  std::uint64_t uploadedClears = 0;  // the atlas's clear count at its last upload

  // Ends the open batch. The glyphs it placed are uploaded now, as its draw would have seen them:
  // new glyphs take rows no earlier glyph's square reads, so the batches waiting before it draw
  // the same; after a clear of the atlas those are drawn first, with the image they were made for.
  void Close() {
    if (vertices.size() == batchStart) return;
    if (int first = 0, rows = 0; atlas.TakeChangedRows(first, rows)) {
      if (atlas.Clears() != uploadedClears) Submit();
      glBindTexture(GL_TEXTURE_2D, atlasTexture);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, kAtlasSize, rows, GL_RED, GL_UNSIGNED_BYTE,
                      atlas.Pixels().data() + static_cast<std::size_t>(first) * kAtlasSize);
      uploadedClears = atlas.Clears();
    }
    batches.push_back(Batch{batchTexture, batchAlphaOnly, batchScissor, static_cast<GLint>(batchStart / 9),
                            static_cast<GLsizei>((vertices.size() - batchStart) / 9)});
    batchStart = vertices.size();
  }

  // Draws the closed batches: one upload, then a draw per batch, state set where it changes.
  void Submit() {
    if (batches.empty()) return;
    // The vertex array is bound (Draw, DrawFullScreen); its attributes follow the new buffer.
    const std::size_t floats = static_cast<std::size_t>(batches.back().first + batches.back().count) * 9;
    streams.Upload(vertices.data(), static_cast<GLsizeiptr>(floats * sizeof(float)));
    const GLsizei stride = 9 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glActiveTexture(GL_TEXTURE0);
    const Batch* last = nullptr;
    for (const Batch& b : batches) {
      if (!last || !(b.scissor == last->scissor)) {
        if (b.scissor.on) {
          if (!last || !last->scissor.on) glEnable(GL_SCISSOR_TEST);
          glScissor(b.scissor.x, b.scissor.y, b.scissor.w, b.scissor.h);
        } else {
          glDisable(GL_SCISSOR_TEST);
        }
      }
      if (!last || b.texture != last->texture) glBindTexture(GL_TEXTURE_2D, b.texture);
      if (!last || b.alphaOnly != last->alphaOnly) glUniform1i(alphaOnly, b.alphaOnly ? 1 : 0);
      glDrawArrays(GL_TRIANGLES, b.first, b.count);
      ++draws;
      drawnVertices += b.count;
      last = &b;
    }
    // What follows in `vertices` (an open batch) moves to the front.
    vertices.erase(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(floats));
    batchStart -= floats;
    batches.clear();
  }

  void Flush() {
    Close();
    Submit();
  }

  void Use(GLuint tex, bool alpha) {
    if (vertices.size() != batchStart && (tex != batchTexture || alpha != batchAlphaOnly || !(scissor == batchScissor)))
      Close();
    batchTexture = tex;
    batchAlphaOnly = alpha;
    batchScissor = scissor;
  }

  // A quad: corners bottom-left, top-left, top-right, bottom-right with uv (u0, v0)-(u1, v1),
  // v0 at the bottom edge.
  void Quad(const Vector3 c[4], float u0, float v0, float u1, float v1, const Color& color) {
    const float uv[4][2] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    // Written in place: six vertices of nine floats.
    const std::size_t at = vertices.size();
    vertices.resize(at + 6 * 9);
    float* out = vertices.data() + at;
    for (int k : {0, 1, 2, 0, 2, 3}) {
      // An overlay lies flat (z 0); a world-space canvas keeps its depth for its camera.
      const float v[9] = {c[k].x, c[k].y, world ? c[k].z : 0.0f, uv[k][0], uv[k][1], color.r, color.g, color.b, color.a};
      std::copy(v, v + 9, out);
      out += 9;
    }
  }

  GLuint TextureOf(const Handle<Object>& object) {
    auto* t = dynamic_cast<Texture*>(object.Get());
    return t ? gpu->GetTexture(t) : gpu->White();
  }

  // Takes the texture for what comes next; a plain white one is the atlas's full-coverage block
  // instead (the same colours: the colour times one either way), so that plain rectangles and
  // the texts on them go in one batch. `uv` then points at the block.
  void UseTexture(GLuint tex, Rect& uv) {
    if (tex != gpu->White()) return Use(tex, false);
    uv = Rect(atlas.WhiteU(), atlas.WhiteV(), 0, 0);
    Use(atlasTexture, true);
  }

  // A point of the rectangle spanned by c at normalised (x, y).
  static Vector3 At(const Vector3 c[4], float x, float y) { return c[0] + (c[3] - c[0]) * x + (c[1] - c[0]) * y; }

  void Triangle(const Vector3& a, const Vector3& b, const Vector3& d, const Vector2& ua, const Vector2& ub,
                const Vector2& ud, const Color& color) {
    for (auto [p, t] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{d, ud}})
      vertices.insert(vertices.end(), {p.x, p.y, world ? p.z : 0.0f, t.x, t.y, color.r, color.g, color.b, color.a});
  }

  // Sliced: a 3 × 3 grid whose border cells keep the sprite's border size (shrunk together when
  // the rectangle is smaller than both borders).
  void DrawSliced(const ui::Image& image, const Vector3 c[4], const Rect& uv, const Color& color) {
    const ui::Sprite& sprite = *image.GetSprite();
    const Rect local = image.GetRectTransform().GetRect();
    const Rect sr = sprite.GetRect();
    if (local.width <= 0 || local.height <= 0 || sr.width <= 0 || sr.height <= 0) return;
    const Vector4 b = sprite.GetBorder();
    const float units = 100.0f / std::max(sprite.GetPixelsPerUnit(), 1e-3f);
    float l = b.x * units, r = b.z * units, bo = b.y * units, t = b.w * units;
    if (l + r > local.width) {
      const float k = local.width / (l + r);
      l *= k, r *= k;
    }
    if (bo + t > local.height) {
      const float k = local.height / (bo + t);
      bo *= k, t *= k;
    }
    const float xs[4] = {0, l / local.width, 1 - r / local.width, 1};
    const float ys[4] = {0, bo / local.height, 1 - t / local.height, 1};
    const float us[4] = {uv.x, uv.x + b.x / sr.width * uv.width, uv.x + uv.width - b.z / sr.width * uv.width,
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + b.y / sr.height * uv.height, uv.y + uv.height - b.w / sr.height * uv.height,
                         uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !image.fillCenter) continue;
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        const Vector3 q[4] = {At(c, xs[i], ys[j]), At(c, xs[i], ys[j + 1]), At(c, xs[i + 1], ys[j + 1]),
                              At(c, xs[i + 1], ys[j])};
        Quad(q, us[i], vs[j], us[i + 1], vs[j + 1], color);
      }
  }

  // Tiled: whole copies of the sprite at its size from the lower-left corner, the last row and
  // column cut (at most 16,384 tiles).
  void DrawTiled(const ui::Image& image, const Vector3 c[4], const Rect& uv, const Color& color) {
    const ui::Sprite& sprite = *image.GetSprite();
    const Rect local = image.GetRectTransform().GetRect();
    const float units = 100.0f / std::max(sprite.GetPixelsPerUnit(), 1e-3f);
    const float tw = sprite.GetRect().width * units, th = sprite.GetRect().height * units;
    if (local.width <= 0 || local.height <= 0 || tw <= 0 || th <= 0) return;
    const int nx = static_cast<int>(std::ceil(local.width / tw)), ny = static_cast<int>(std::ceil(local.height / th));
    if (static_cast<long long>(nx) * ny > 16384) {
      Quad(c, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, color);
      return;
    }
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const float x0 = i * tw, y0 = j * th;
        const float x1 = std::min(local.width, x0 + tw), y1 = std::min(local.height, y0 + th);
        const Vector3 q[4] = {At(c, x0 / local.width, y0 / local.height), At(c, x0 / local.width, y1 / local.height),
                              At(c, x1 / local.width, y1 / local.height), At(c, x1 / local.width, y0 / local.height)};
        Quad(q, uv.x, uv.y, uv.x + uv.width * (x1 - x0) / tw, uv.y + uv.height * (y1 - y0) / th, color);
      }
  }

  // Filled: a strip from one edge, or a fan from a corner, an edge's middle or the centre.
  void DrawFilled(const ui::Image& image, const Vector3 c[4], const Rect& uv, const Color& color) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    auto uvAt = [&](float x, float y) { return Vector2(uv.x + uv.width * x, uv.y + uv.height * y); };
    auto put = [&](float x0, float y0, float x1, float y1) {
      const Vector3 q[4] = {At(c, x0, y0), At(c, x0, y1), At(c, x1, y1), At(c, x1, y0)};
      Quad(q, uv.x + uv.width * x0, uv.y + uv.height * y0, uv.x + uv.width * x1, uv.y + uv.height * y1, color);
    };
    const int origin = image.fillOrigin;
    switch (image.fillMethod) {
      case ui::FillMethod::Horizontal:
        return origin == 1 ? put(1 - amount, 0, 1, 1) : put(0, 0, amount, 1);
      case ui::FillMethod::Vertical:
        return origin == 1 ? put(0, 1 - amount, 1, 1) : put(0, 0, 1, amount);
      default: break;
    }
    // The fan's centre, the angle it starts at (radians, counter-clockwise from +x) and its sweep.
    float cx = 0.5f, cy = 0.5f, start = 0, sweep = 2 * 3.14159265f;
    const float quarter = 3.14159265f / 2;
    if (image.fillMethod == ui::FillMethod::Radial90) {
      const float corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      cx = corners[origin & 3][0], cy = corners[origin & 3][1];
      const float starts[4] = {quarter, 0, -quarter, 2 * quarter};
      start = starts[origin & 3];
      sweep = quarter;
    } else if (image.fillMethod == ui::FillMethod::Radial180) {
      const float mids[4][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      cx = mids[origin & 3][0], cy = mids[origin & 3][1];
      const float starts[4] = {2 * quarter, quarter, 0, -quarter};
      start = starts[origin & 3];
      sweep = 2 * quarter;
    } else {
      const float starts[4] = {-quarter, 2 * quarter, quarter, 0};
      start = starts[origin & 3];
    }
    // The starts above are the clockwise ones; counter-clockwise a wedge starts at its other side.
    if (!image.fillClockwise && image.fillMethod != ui::FillMethod::Radial360) start -= sweep;
    const float dir = image.fillClockwise ? -1.0f : 1.0f;
    // Where the ray from the centre meets the unit square, and on which edge (0 bottom, 1 right,
    // 2 top, 3 left).
    auto hit = [&](float a, int& edge) {
      const float dx = std::cos(a), dy = std::sin(a);
      float best = 1e9f;
      edge = 0;
      auto test = [&](float t, int e) {
        if (t > 1e-6f && t < best) {
          const float x = cx + dx * t, y = cy + dy * t;
          if (x >= -1e-4f && x <= 1 + 1e-4f && y >= -1e-4f && y <= 1 + 1e-4f) best = t, edge = e;
        }
      };
      if (std::fabs(dy) > 1e-7f) test((0 - cy) / dy, 0), test((1 - cy) / dy, 2);
      if (std::fabs(dx) > 1e-7f) test((1 - cx) / dx, 1), test((0 - cx) / dx, 3);
      if (best > 1e8f) best = 0;
      return Vector2(std::clamp(cx + dx * best, 0.0f, 1.0f), std::clamp(cy + dy * best, 0.0f, 1.0f));
    };
    const Vector3 centre = At(c, cx, cy);
    const Vector2 centreUv = uvAt(cx, cy);
    const int steps = std::max(4, static_cast<int>(std::ceil(64 * sweep / (2 * 3.14159265f) * amount)));
    int edge0 = 0;
    Vector2 p0 = hit(start, edge0);
    for (int i = 1; i <= steps; ++i) {
      int edge1 = 0;
      const Vector2 p1 = hit(start + dir * sweep * amount * static_cast<float>(i) / steps, edge1);
      Vector2 from = p0;
      if (edge1 != edge0) {
        // The corner between the two edges keeps the fan's outline on the rectangle.
        const int a = std::min(edge0, edge1), b = std::max(edge0, edge1);
        Vector2 corner = (a == 0 && b == 1) ? Vector2(1, 0) : (a == 1 && b == 2) ? Vector2(1, 1)
                       : (a == 2 && b == 3) ? Vector2(0, 1) : Vector2(0, 0);
        if (!((a == 0 && b == 2) || (a == 1 && b == 3))) {
          Triangle(centre, At(c, from.x, from.y), At(c, corner.x, corner.y), centreUv, uvAt(from.x, from.y),
                   uvAt(corner.x, corner.y), color);
          from = corner;
        }
      }
      Triangle(centre, At(c, from.x, from.y), At(c, p1.x, p1.y), centreUv, uvAt(from.x, from.y), uvAt(p1.x, p1.y),
               color);
      p0 = p1;
      edge0 = edge1;
    }
  }

  void DrawImage(const ui::Image& image, const Color& color) {
    Vector3 c[4];
    image.GetRectTransform().GetWorldCorners(c);
    const auto& sprite = image.GetSprite();
    Rect uv(0, 0, 1, 1);
    GLuint tex = gpu->White();
    if (sprite) {
      uv = sprite->GetUvRect();
      tex = TextureOf(sprite->GetTexture());
      const Rect sr = sprite->GetRect();
      if (image.preserveAspect && sr.width > 0 && sr.height > 0) {
        const Vector3 ex = c[3] - c[0], ey = c[1] - c[0];
        const float w = ex.Magnitude(), h = ey.Magnitude();
        if (w > 0 && h > 0) {
          const float want = sr.width / sr.height;
          Vector3 nx = ex, ny = ey;
          if (w / h > want) nx = ex * (want * h / w);
          else ny = ey * (w / want / h);
          const Vector3 origin = c[0] + (ex - nx) * 0.5f + (ey - ny) * 0.5f;
          c[0] = origin, c[1] = origin + ny, c[2] = origin + nx + ny, c[3] = origin + nx;
        }
      }
    }
    UseTexture(tex, uv);
    if (sprite && image.type == ui::ImageType::Sliced && sprite->GetBorder().SqrMagnitude() > 0)
      return DrawSliced(image, c, uv, color);
    if (sprite && image.type == ui::ImageType::Tiled) return DrawTiled(image, c, uv, color);
    if (image.type == ui::ImageType::Filled) return DrawFilled(image, c, uv, color);
    Quad(c, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, color);
  }

  void DrawRawImage(const ui::RawImage& image, const Color& color) {
    Vector3 c[4];
    image.GetRectTransform().GetWorldCorners(c);
    Rect uv = image.uvRect;
    UseTexture(TextureOf(image.GetTexture()), uv);
    Quad(c, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, color);
  }

  void DrawText(const ui::Text& text, const Color& color) {
    const ui::RectTransform& rt = text.GetRectTransform();
    const Rect rect = rt.GetRect();
    if (rect.width <= 0 || rect.height <= 0 || text.GetText().empty()) return;
    Vector3 c[4];
    rt.GetWorldCorners(c);
    const Vector3 ex = (c[3] - c[0]) * (1.0f / rect.width), ey = (c[1] - c[0]) * (1.0f / rect.height);
    const int size = text.GetShownFontSize();
    std::shared_ptr<ui::Font> font = text.font ? text.font : ui::Font::Default();
    if (!font || size <= 0) return;
    const char* path = FontPathFor(text);
    const float lineHeight = font->LineHeight(size) * text.lineSpacing;
    const std::vector<std::string>& lines = text.ShownLines(size);
    std::size_t shown = lines.size();
    if (text.verticalOverflow == ui::VerticalWrapMode::Truncate && lineHeight > 0) {
      const auto fit = static_cast<std::size_t>(std::max(0.0f, std::floor(rect.height / lineHeight + 1e-4f)));
      shown = std::min(shown, fit);
    }
    if (shown == 0) return;
    // Glyphs are drawn at the size they take on the screen (a scaled canvas draws them smaller,
    // not blurred): the lines are placed in screen pixels from the rectangle's lower left.
    // On a world-space canvas the sizes are taken in screen pixels (k per world unit).
    const float ux = ex.Magnitude(), uy = ey.Magnitude();
    if (ux <= 0 || uy <= 0) return;
    const float k = PixelsPerUnit(c[0], c[1]);
    if (k <= 0) return;
    const float sx = ux * k, sy = uy * k;
    const int drawSize = std::fabs(sy - 1) < 1e-3f ? size : std::max(1, static_cast<int>(std::lround(size * sy)));
    // The whole-pixel size's glyphs stretched by what rounding it left, so that the lines keep the
    // width the layout measured (f is 1 on an unscaled canvas).
    const float f = static_cast<float>(size) * sy / static_cast<float>(drawSize);
    const Vector3 px = ex * (f / sx), py = ey * (f / sy);
    const float width = rect.width * sx / f, height = rect.height * sy / f;
    const float lineStep = lineHeight * sy / f;
    const float block = lineStep * static_cast<float>(shown);
    const float top = height - (height - block) * ui::AnchorFractionFromTop(text.alignment);
    const float ascender = atlas.Ascender(path, drawSize);
    // Descent below the baseline that the line height leaves, split to centre the glyphs.
    const float slack = (lineStep - font->LineHeight(drawSize)) * 0.5f;
    for (std::size_t i = 0; i < shown; ++i) {
      const GlyphAtlas::ShapedLine* line = atlas.ShapeKept(path, lines[i], drawSize);
      if (!line) return;
      const float x0 = (width - line->advance) * ui::AnchorFractionX(text.alignment);
      const float baseline = top - slack - lineStep * static_cast<float>(i) - ascender;
      Use(atlasTexture, true);
      for (const GlyphAtlas::PlacedGlyph& g : line->glyphs) {
        // Each glyph on whole screen pixels: a glyph between two pixel rows reads as cut or blurred.
        Vector3 o = c[0] + px * (x0 + g.x) + py * (baseline + g.y);
        if (!world) {
          o.x = std::round(o.x);
          o.y = std::round(o.y);
        }
        const Vector3 w = px * g.width, h = py * g.height;
        const Vector3 q[4] = {o, o + h, o + w + h, o + w};
        // Atlas rows run top-down: the glyph's top edge is at uv.y.
        Quad(q, g.uv.x, g.uv.y + g.uv.height, g.uv.x + g.uv.width, g.uv.y, color);
      }
    }
  }

  // Objects on the path from the scene's root to the one visited that carry a canvas group: with
  // none the groups' alpha is 1 and the walk up to find them is saved.
  int groupsOnPath = 0;

  void Visit(Transform& t) {
    SceneObject& o = t.GetSceneObject();
    if (!o.ActiveInHierarchy()) return;
    const bool grouped = o.GetComponent<ui::CanvasGroup>() != nullptr;
    groupsOnPath += grouped ? 1 : 0;
    auto* mask = o.GetComponent<ui::Mask>();
    const bool masking = mask && mask->IsEnabled();
    if (auto* g = o.GetComponent<Graphic>(); g && g->IsEnabled() && !(masking && !mask->showMaskGraphic)) {
      Color color = g->GetColor();
      if (groupsOnPath > 0) color.a *= ui::EvaluateGroups(o).alpha;
      if (color.a > 0) {
        if (auto* text = dynamic_cast<ui::Text*>(g)) DrawText(*text, color);
        else if (auto* image = dynamic_cast<ui::Image*>(g)) DrawImage(*image, color);
        else if (auto* raw = dynamic_cast<ui::RawImage*>(g)) DrawRawImage(*raw, color);
      }
    }
    const Scissor saved = scissor;
    if (masking) {
      if (auto* rt = o.GetComponent<ui::RectTransform>()) {
        const Rect r = rt->GetScreenRect();
        int x0 = static_cast<int>(std::floor(r.xMin() * scaleX)), y0 = static_cast<int>(std::floor(r.yMin() * scaleY));
        int x1 = static_cast<int>(std::ceil(r.xMax() * scaleX)), y1 = static_cast<int>(std::ceil(r.yMax() * scaleY));
        if (scissor.on) {
          x0 = std::max(x0, scissor.x), y0 = std::max(y0, scissor.y);
          x1 = std::min(x1, scissor.x + scissor.w), y1 = std::min(y1, scissor.y + scissor.h);
        }
        scissor = {true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
      }
    }
    for (std::size_t i = 0; i < t.GetChildCount(); ++i)
      if (Transform* child = t.GetChild(i)) Visit(*child);
    scissor = saved;
    groupsOnPath -= grouped ? 1 : 0;
  }
};

UiPass::UiPass() : impl_(std::make_unique<Impl>()) {}
UiPass::~UiPass() = default;

void UiPass::Draw(World& world, GpuResources& gpu, int targetWidth, int targetHeight, int screenWidth,
                  int screenHeight, const Camera* worldOnly) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->IsEnabled() && c->IsRootCanvas() && (!worldOnly || c->IsWorldSpace())) canvases.push_back(c);
  const auto cameraOf = [worldOnly](const Canvas* c) { return worldOnly ? worldOnly : c->GetEventCamera(); };
  if (canvases.empty()) return;
  // World-space canvases first (below the overlays), the farthest from their camera first, so
  // that nearer ones cover farther ones.
  const auto depth = [&cameraOf](Canvas* c) {
    const Camera* camera = cameraOf(c);
    return camera ? camera->WorldToScreenPoint(c->GetTransform().GetPosition()).z : 0.0f;
  };
  std::stable_sort(canvases.begin(), canvases.end(), [&depth](Canvas* a, Canvas* b) {
    if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
    if (a->IsWorldSpace()) return depth(a) > depth(b);
    return a->GetSortingOrder() < b->GetSortingOrder();
  });
  Impl& im = *impl_;
  im.draws = 0;
  im.drawnVertices = 0;
  im.atlas.NextFrame();
  im.gpu = &gpu;
  im.targetWidth = targetWidth;
  im.targetHeight = targetHeight;
  im.scaleX = static_cast<float>(targetWidth) / static_cast<float>(screenWidth);
  im.scaleY = static_cast<float>(targetHeight) / static_cast<float>(screenHeight);
  glUseProgram(im.program);
  const Matrix4x4 projection =
      Matrix4x4::Ortho(0, static_cast<float>(screenWidth), 0, static_cast<float>(screenHeight), -1000, 1000);
  glUniformMatrix4fv(im.projection, 1, GL_FALSE, projection.m);
  glUniform1i(im.texture, 0);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(im.vao);
  const float targetAspect = static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
  for (Canvas* canvas : canvases) {
    im.world = canvas->IsWorldSpace();
    if (im.world) {
      const Camera* camera = cameraOf(canvas);
      if (!camera) continue;
      const Vector3 at = camera->WorldToScreenPoint(canvas->GetTransform().GetPosition());
      if (at.z <= camera->GetNearClipPlane() * 0.5f) continue;  // behind the camera
      im.worldViewProjection = CameraProjection(*camera, targetAspect) * camera->GetWorldToCameraMatrix();
      glUniformMatrix4fv(im.projection, 1, GL_FALSE, im.worldViewProjection.m);
    } else {
      glUniformMatrix4fv(im.projection, 1, GL_FALSE, projection.m);
    }
    im.scissor = Scissor{};
    im.groupsOnPath = 0;
    for (const Transform* up = canvas->GetTransform().GetParent(); up; up = up->GetParent())
      if (up->GetSceneObject().GetComponent<ui::CanvasGroup>()) ++im.groupsOnPath;
    im.Visit(canvas->GetTransform());
    im.Flush();
  }
  im.world = false;
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

int UiPass::LastDraws() const { return impl_->draws; }
long long UiPass::LastVertices() const { return impl_->drawnVertices; }

void UiPass::NextFrame() { impl_->streams.NextFrame(); }
void UiPass::SetSeparateBuffers(bool on) { impl_->streams.SetSeparate(on); }

void UiPass::DrawFullScreen(GLuint texture) {
  Impl& im = *impl_;
  glUseProgram(im.program);
  const Matrix4x4 identity = Matrix4x4::Identity();
  glUniformMatrix4fv(im.projection, 1, GL_FALSE, identity.m);
  glUniform1i(im.texture, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(im.vao);
  const Vector3 c[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  im.vertices.clear();
  im.batches.clear();
  im.batchStart = 0;
  im.scissor = Scissor{};
  im.Use(texture, false);
  im.Quad(c, 0, 0, 1, 1, Color::White());
  im.Flush();
  glBindVertexArray(0);
}

}  // namespace engine::detail
