#include "engine/gfx/detail/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/detail/ShaderSources.h"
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

std::string FontPathFor(const ui::Text& text) {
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
  GLuint vao = 0, vbo = 0;
  GlyphAtlas atlas{kAtlasSize};
  GLuint atlasTexture = 0;
  std::uint64_t atlasVersion = 0;

  // The batch being built.
  std::vector<float> vertices;  // x y z u v r g b a
  GLuint batchTexture = 0;
  bool batchAlphaOnly = false;
  Scissor batchScissor;
  Scissor scissor;
  float scaleX = 1, scaleY = 1;
  int targetWidth = 1, targetHeight = 1;
  GpuResources* gpu = nullptr;

  Impl() {
    program = BuildProgram(kUiVertex, kUiFragment);
    projection = glGetUniformLocation(program, "uProjection");
    texture = glGetUniformLocation(program, "uTexture");
    alphaOnly = glGetUniformLocation(program, "uAlphaOnly");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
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
    glDeleteBuffers(1, &vbo);
    glDeleteTextures(1, &atlasTexture);
  }

  void Flush() {
    if (vertices.empty()) return;
    if (atlasVersion != atlas.Version()) {
      glBindTexture(GL_TEXTURE_2D, atlasTexture);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlasSize, kAtlasSize, GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels().data());
      atlasVersion = atlas.Version();
    }
    if (batchScissor.on) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(batchScissor.x, batchScissor.y, batchScissor.w, batchScissor.h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    glUniform1i(alphaOnly, batchAlphaOnly ? 1 : 0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 9));
    vertices.clear();
  }

  void Use(GLuint tex, bool alpha) {
    if (!vertices.empty() && (tex != batchTexture || alpha != batchAlphaOnly || !(scissor == batchScissor))) Flush();
    batchTexture = tex;
    batchAlphaOnly = alpha;
    batchScissor = scissor;
  }

  // A quad: corners bottom-left, top-left, top-right, bottom-right with uv (u0, v0)-(u1, v1),
  // v0 at the bottom edge.
  void Quad(const Vector3 c[4], float u0, float v0, float u1, float v1, const Color& color) {
    const float uv[4][2] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    for (int k : {0, 1, 2, 0, 2, 3})
      vertices.insert(vertices.end(), {c[k].x, c[k].y, 0.0f, uv[k][0], uv[k][1], color.r, color.g, color.b, color.a});
  }

  GLuint TextureOf(const Handle<Object>& object) {
    auto* t = dynamic_cast<Texture*>(object.Get());
    return t ? gpu->GetTexture(t) : gpu->White();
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
    Use(tex, false);
    Quad(c, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, color);
  }

  void DrawRawImage(const ui::RawImage& image, const Color& color) {
    Vector3 c[4];
    image.GetRectTransform().GetWorldCorners(c);
    Use(TextureOf(image.GetTexture()), false);
    const Rect& uv = image.uvRect;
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
    const std::string path = FontPathFor(text);
    const float lineHeight = font->LineHeight(size) * text.lineSpacing;
    std::vector<std::string> lines = text.Lines(size);
    if (text.verticalOverflow == ui::VerticalWrapMode::Truncate && lineHeight > 0) {
      const auto fit = static_cast<std::size_t>(std::max(0.0f, std::floor(rect.height / lineHeight + 1e-4f)));
      if (lines.size() > fit) lines.resize(fit);
    }
    if (lines.empty()) return;
    const float block = lineHeight * static_cast<float>(lines.size());
    const float top = rect.height - (rect.height - block) * ui::AnchorFractionFromTop(text.alignment);
    const float ascender = atlas.Ascender(path, size);
    // Descent below the baseline that the line height leaves, split to centre the glyphs.
    const float slack = (lineHeight - font->LineHeight(size)) * 0.5f;
    std::vector<GlyphAtlas::PlacedGlyph> glyphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      float advance = 0;
      if (!atlas.Shape(path, lines[i], size, glyphs, advance)) return;
      const float x0 = (rect.width - advance) * ui::AnchorFractionX(text.alignment);
      const float baseline = top - slack - lineHeight * static_cast<float>(i) - ascender;
      Use(atlasTexture, true);
      for (const GlyphAtlas::PlacedGlyph& g : glyphs) {
        const float lx = std::round(x0 + g.x), ly = std::round(baseline + g.y);
        const Vector3 q[4] = {c[0] + ex * lx + ey * ly, c[0] + ex * lx + ey * (ly + g.height),
                              c[0] + ex * (lx + g.width) + ey * (ly + g.height), c[0] + ex * (lx + g.width) + ey * ly};
        // Atlas rows run top-down: the glyph's top edge is at uv.y.
        Quad(q, g.uv.x, g.uv.y + g.uv.height, g.uv.x + g.uv.width, g.uv.y, color);
      }
    }
  }

  void Visit(Transform& t) {
    SceneObject& o = t.GetSceneObject();
    if (!o.ActiveInHierarchy()) return;
    auto* mask = o.GetComponent<ui::Mask>();
    const bool masking = mask && mask->IsEnabled();
    if (auto* g = o.GetComponent<Graphic>(); g && g->IsEnabled() && !(masking && !mask->showMaskGraphic)) {
      Color color = g->GetColor();
      color.a *= ui::EvaluateGroups(o).alpha;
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
  }
};

UiPass::UiPass() : impl_(std::make_unique<Impl>()) {}
UiPass::~UiPass() = default;

void UiPass::Draw(World& world, GpuResources& gpu, int targetWidth, int targetHeight, int screenWidth,
                  int screenHeight) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->IsEnabled() && c->IsRootCanvas()) canvases.push_back(c);
  if (canvases.empty()) return;
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->GetSortingOrder() < b->GetSortingOrder(); });
  Impl& im = *impl_;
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
  for (Canvas* canvas : canvases) {
    im.scissor = Scissor{};
    im.Visit(canvas->GetTransform());
    im.Flush();
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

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
  im.scissor = Scissor{};
  im.Use(texture, false);
  im.Quad(c, 0, 0, 1, 1, Color::White());
  im.Flush();
  glBindVertexArray(0);
}

}  // namespace engine::detail
