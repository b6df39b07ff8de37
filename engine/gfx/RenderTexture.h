#pragma once
// RenderTexture: an image the GPU draws into — colour (8-bit RGBA, or 16-bit floating-point RGBA;
// linear) with an optional depth buffer (0, 16 or 24 bits), no mip-maps. A 2D target is what
// cameras draw into and materials and UI images show; a cube target (six square faces) is what a
// reflection probe draws into on request (ReflectionProbe::RenderProbe(target)); 2D surfaces show
// it as white, and a camera drawn into it draws its +x face. Owned by the asset store like every texture.
// Temporary targets are pooled by size and depth; the GPU side is made when first drawn.

#include "engine/render/Texture.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class RenderTextureFormat { ARGB32 = 0, ARGBHalf = 2 };
enum class TextureDimension { Tex2D = 2, Cube = 4 };

class RenderTexture final : public Texture {
 public:
  // Sizes below 1 become 1; depth bits other than 0 and 16 become 24.
  RenderTexture(int width, int height, int depthBits = 24);
  RenderTexture(int width, int height, int depthBits, RenderTextureFormat format);

  static RenderTexture* Create(int width, int height, int depthBits = 24);
  static RenderTexture* Create(int width, int height, int depthBits, RenderTextureFormat format);
  // A free pooled target of this size and depth, or a new one.
  static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
  // Returns a temporary target to the pool; a target not from the pool is ignored.
  static void ReleaseTemporary(RenderTexture* texture);

  // The target drawing goes to when no camera target applies (null: the screen).
  static RenderTexture* GetActive();
  static void SetActive(RenderTexture* texture);

  int GetDepth() const { return depthBits_; }
  RenderTextureFormat GetFormat() const { return format_; }
  // Set before the target is first drawn or shown; a later change makes the GPU side anew (empty).
  TextureDimension GetDimension() const { return dimension_; }
  void SetDimension(TextureDimension dimension) { dimension_ = dimension; }
  bool IsCube() const { return dimension_ == TextureDimension::Cube; }
  bool IsTemporary() const { return temporary_; }
  bool IsInUse() const { return inUse_; }
  // Releases the GPU side; it is made again when next drawn (the contents are lost).
  void Release();

 protected:
  void ReleaseData() override;

 private:
  int depthBits_;
  RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
  TextureDimension dimension_ = TextureDimension::Tex2D;
  bool temporary_ = false;
  bool inUse_ = false;
};

}  // namespace engine
