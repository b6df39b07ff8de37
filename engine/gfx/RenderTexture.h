#pragma once
// RenderTexture: an image the GPU draws into — colour (8-bit RGBA, linear) with an optional depth
// buffer (0, 16 or 24 bits). Owned by the asset store like every texture; materials and UI images
// may show it. Temporary targets are pooled by size and depth; the GPU side is made when first drawn.

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
 public:
  // Sizes below 1 become 1; depth bits other than 0 and 16 become 24.
  RenderTexture(int width, int height, int depthBits = 24);

  static RenderTexture* Create(int width, int height, int depthBits = 24);
  // A free pooled target of this size and depth, or a new one.
  static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
  // Returns a temporary target to the pool; a target not from the pool is ignored.
  static void ReleaseTemporary(RenderTexture* texture);

  // The target drawing goes to when no camera target applies (null: the screen).
  static RenderTexture* GetActive();
  static void SetActive(RenderTexture* texture);

  int GetDepth() const { return depthBits_; }
  bool IsTemporary() const { return temporary_; }
  bool IsInUse() const { return inUse_; }
  // Releases the GPU side; it is made again when next drawn (the contents are lost).
  void Release();

 protected:
  void ReleaseData() override;

 private:
  int depthBits_;
  bool temporary_ = false;
  bool inUse_ = false;
};

}  // namespace engine
