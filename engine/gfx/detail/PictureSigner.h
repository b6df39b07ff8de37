#pragma once
// Signer: the signature of a screen camera's picture (see RenderSystem::SetPictureReuse).
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/gfx/detail/FrameItems.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {

// A cheap signature of everything a screen camera's picture depends on, taken while its draws are
// gathered: two frames signed alike draw the same pixels. Values go in by their bits; meshes,
// materials and textures by their identity and change counters. Something whose pixels may change
// without a counter telling (a drawn target, a temporal effect) makes the signature unsure, and
// an unsure frame is always drawn.
struct Signer {
  std::uint64_t h = 1469598103934665603ull;
  bool sure = true;
  void Add(std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 1099511628211ull;
  }
  void Int(long long v) { Add(static_cast<std::uint64_t>(v)); }
  void Id(ObjectId id) { Add(static_cast<std::uint64_t>(id.index) << 32 | id.generation); }
  void Float(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Add(bits);
  }
  void Floats(const float* p, std::size_t n) {
    // Two floats a step: the lists of lines and immediate calls can be long.
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
      std::uint64_t pair;
      std::memcpy(&pair, p + i, sizeof pair);
      Add(pair);
    }
    if (i < n) Float(p[i]);
  }
  void Vec(const Vector3& v) { Float(v.x), Float(v.y), Float(v.z); }
  void Vec(const Vector4& v) { Float(v.x), Float(v.y), Float(v.z), Float(v.w); }
  void Col(const Color& c) { Float(c.r), Float(c.g), Float(c.b), Float(c.a); }
  void Matrix(const Matrix4x4& m) { Floats(m.m, 16); }
  void Tex(const Texture* t) {
    if (!t) return Add(0);
    Id(t->GetId());
    Add(t->GetChangeStamp());
    Int(t->GetWidth()), Int(t->GetHeight());
    if (const auto* image = dynamic_cast<const Texture2D*>(t))
      Add(image->GetVersion());
    else if (const auto* cube = dynamic_cast<const Cubemap*>(t))
      Add(cube->GetVersion());
    else
      sure = false;  // a drawn target: its pixels change with whatever draws into it
  }
  void Mat(const Material* m) {
    if (!m) return Add(0);
    Id(m->GetId());
    Add(m->GetChangeStamp());
  }
  void State(const detail::MaterialState& s) {
    Int(static_cast<int>(s.lighting)), Int(s.vertexColor), Col(s.color), Tex(s.mainTexture), Vec(s.mainST);
    Float(s.metallic), Float(s.glossiness), Col(s.specColor), Tex(s.metallicGlossMap), Float(s.glossMapScale);
    Tex(s.bumpMap), Float(s.bumpScale), Tex(s.occlusionMap), Float(s.occlusionStrength), Col(s.emission);
    Tex(s.emissionMap), Tex(s.lightmap), Vec(s.lightmapST), Float(s.lightmapScale), Int(s.blend);
    Int(s.srcBlend), Int(s.dstBlend), Int(s.zWrite), Int(s.zTest), Int(s.cull), Int(s.alphaTest);
    Float(s.cutoff), Int(s.premultiply), Int(s.queue), Vec(s.sectionNormal), Vec(s.sectionPoint);
    Float(s.clipOffset);
  }
  void List(const ColorList& list) {
    Int(static_cast<long long>(list.mode));
    State(list.state);
    Int(static_cast<long long>(list.vertices.size()));
    Floats(list.vertices.data(), list.vertices.size());
  }
};

inline void SignLists(Signer& g, const std::vector<ListDraw>& lists) {
  g.Int(static_cast<long long>(lists.size()));
  for (const ListDraw& d : lists) {
    g.List(d.list);
    g.Matrix(d.viewProjection);
    g.Int(d.depth);
  }
}

}  // namespace engine::detail
