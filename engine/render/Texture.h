#pragma once
// Texture: base of images that materials refer to: size, filter and wrap modes.

#include <cstdint>

#include "engine/core/ChangeStamp.h"
#include "engine/render/Asset.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Asset {
 public:
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) {
    if (filterMode_ != mode) stamp_.Touch();
    filterMode_ = mode;
  }
  TextureWrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) {
    if (wrapMode_ != mode) stamp_.Touch();
    wrapMode_ = mode;
  }
  int GetAnisoLevel() const { return anisoLevel_; }
  void SetAnisoLevel(int level) {
    if (anisoLevel_ != level) stamp_.Touch();
    anisoLevel_ = level;
  }
  // Changes with every sampling setting set to something new (the pixels count in the image
  // kinds' own versions); unique across textures (see ChangeStamp).
  std::uint64_t GetChangeStamp() const { return stamp_.Value(); }

 protected:
  Texture() = default;
  Texture(const Texture&) = default;

  int width_ = 0;
  int height_ = 0;

 private:
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  int anisoLevel_ = 1;
  ChangeStamp stamp_;
};

}  // namespace engine
