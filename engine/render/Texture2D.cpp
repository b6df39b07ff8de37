#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"

namespace engine {

namespace {

int Wrap(int i, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat: {
      const int r = i % size;
      return r < 0 ? r + size : r;
    }
    case TextureWrapMode::Mirror: {
      const int period = 2 * size;
      int r = i % period;
      if (r < 0) r += period;
      return r < size ? r : period - 1 - r;
    }
    case TextureWrapMode::MirrorOnce: {
      const int m = i < 0 ? -i - 1 : i;
      return std::min(m, size - 1);
    }
    case TextureWrapMode::Clamp:
    default: return std::clamp(i, 0, size - 1);
  }
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : format_(format) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  mipmapCount_ = MipCount(width_, height_, mipChain);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Stored(Color::Clear()));
}

Texture2D::Texture2D(const Texture2D& other) = default;

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
  return Assets::Create<Texture2D>(width, height, format, mipChain);
}

void Texture2D::ReleaseData() {
  pixels_ = {};
  ++version_;
  width_ = height_ = 0;
}

int Texture2D::MipCount(int width, int height, bool mipChain) {
  if (!mipChain) return 1;
  int n = 1;
  for (int s = std::max(width, height); s > 1; s /= 2) ++n;
  return n;
}

int Texture2D::WrapX(int x) const { return Wrap(x, width_, GetWrapMode()); }
int Texture2D::WrapY(int y) const { return Wrap(y, height_, GetWrapMode()); }

Color32 Texture2D::Stored(const Color& c) const {
  Color32 v(c);
  if (format_ == TextureFormat::RGB24) v.a = 255;
  if (format_ == TextureFormat::Alpha8) v.r = v.g = v.b = 255;
  return v;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (pixels_.empty()) return Color::Clear();
  return pixels_[static_cast<std::size_t>(WrapY(y)) * width_ + WrapX(x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = Stored(color);
  ++version_;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (pixels_.empty()) return Color::Clear();
  // Texel centres sit at (i + 0.5) / size.
  const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const float tx = fx - x0f, ty = fy - y0f;
  const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
  const Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
  const Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
  return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (const Color32& c : pixels_) out.push_back(c.ToColor());
  return out;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
  if (colors.size() != pixels_.size()) {
    Log::Error("Texture " + GetName() + ": " + std::to_string(colors.size()) + " colours given for " +
               std::to_string(pixels_.size()) + " pixels");
    return false;
  }
  for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Stored(colors[i]);
  ++version_;
  return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
  if (colors.size() != pixels_.size()) {
    Log::Error("Texture " + GetName() + ": " + std::to_string(colors.size()) + " colours given for " +
               std::to_string(pixels_.size()) + " pixels");
    return false;
  }
  for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Stored(colors[i].ToColor());
  ++version_;
  return true;
}

bool Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_ ||
      colors.size() != static_cast<std::size_t>(w) * h) {
    Log::Error("Texture " + GetName() + ": the pixel block is outside the texture or the colour count is wrong");
    return false;
  }
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      pixels_[static_cast<std::size_t>(y + j) * width_ + x + i] = Stored(colors[static_cast<std::size_t>(j) * w + i]);
  ++version_;
  return true;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
    Log::Error("Texture " + GetName() + ": the pixel block is outside the texture");
    return {};
  }
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(w) * h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.push_back(pixels_[static_cast<std::size_t>(y + j) * width_ + x + i].ToColor());
  return out;
}

bool Texture2D::Resize(int width, int height) { return Resize(width, height, format_, mipmapCount_ > 1); }

bool Texture2D::Resize(int width, int height, TextureFormat format, bool mipChain) {
  if (width < 1 || height < 1) {
    Log::Error("Texture " + GetName() + ": cannot resize to " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  width_ = width;
  height_ = height;
  format_ = format;
  mipmapCount_ = MipCount(width, height, mipChain);
  pixels_.assign(static_cast<std::size_t>(width) * height, Stored(Color::Clear()));
  ++version_;
  return true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
  (void)updateMipmaps;  // mip levels are derived when drawn
  if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::PeekImageSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
  width = height = 0;
  if (bytes.size() < 8 || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  const bool png = bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
  const bool jpeg = bytes[0] == 0xFF && bytes[1] == 0xD8;
  int channels = 0;
  return (png || jpeg) && stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) &&
         width > 0 && height > 0;
}

bool Texture2D::FitsImageBound(std::span<const std::uint8_t> bytes, std::string* why) {
  const auto say = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return say("there are no image data to decode");
  if (bytes.size() > kMaxImageBytes) return say("the file is larger than 64 MB");
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) || w <= 0 || h <= 0)
    return say("the image header cannot be read");
  if (w > kMaxImageSide || h > kMaxImageSide || static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 > kMaxImageBytes)
    return say("the image claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels, beyond " +
               std::to_string(kMaxImageSide) + " a side or 64 MB");
  return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable, const std::string& address) {
  const std::string what = "Texture " + GetName() + (address.empty() ? std::string() : " (" + address + ")");
  // Refused from the header, before decoding: a small file may claim a huge picture.
  std::string why;
  if (!FitsImageBound(bytes, &why)) {
    Log::Error(what + ": " + why + "; the picture is refused");
    return false;
  }
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    Log::Error(what + ": the image could not be decoded (" + stbi_failure_reason() + ")");
    return false;
  }
  const bool alpha = channels == 2 || channels == 4;
  if (!alpha) format_ = TextureFormat::RGB24;
  else if (format_ != TextureFormat::ARGB32) format_ = TextureFormat::RGBA32;
  width_ = w;
  height_ = h;
  mipmapCount_ = MipCount(w, h, mipmapCount_ > 1);
  pixels_.resize(static_cast<std::size_t>(w) * h);
  // Image files store the top row first.
  for (int y = 0; y < h; ++y) {
    const stbi_uc* row = data + static_cast<std::size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x)
      pixels_[static_cast<std::size_t>(y) * w + x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
  }
  stbi_image_free(data);
  if (markNonReadable) readable_ = false;
  ++version_;
  return true;
}

namespace {

// Rows top first, as image files expect.
std::vector<std::uint8_t> TopDown(const std::vector<Color32>& pixels, int w, int h, int channels) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * channels);
  std::size_t k = 0;
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const Color32& c = pixels[static_cast<std::size_t>(y) * w + x];
      out[k++] = c.r;
      out[k++] = c.g;
      out[k++] = c.b;
      if (channels == 4) out[k++] = c.a;
    }
  return out;
}

}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<std::uint8_t> out;
  if (pixels_.empty()) return out;
  const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
  const auto raw = TopDown(pixels_, width_, height_, channels);
  stbi_write_png_to_func(AppendBytes, &out, width_, height_, channels, raw.data(), width_ * channels);
  return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
  std::vector<std::uint8_t> out;
  if (pixels_.empty()) return out;
  const auto raw = TopDown(pixels_, width_, height_, 3);
  stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 3, raw.data(), std::clamp(quality, 1, 100));
  return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToTGA() const {
  std::vector<std::uint8_t> out;
  if (pixels_.empty()) return out;
  const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
  const auto raw = TopDown(pixels_, width_, height_, channels);
  stbi_write_tga_to_func(AppendBytes, &out, width_, height_, channels, raw.data());
  return out;
}

std::vector<TextureFormat> SupportedTextureFormats(FormatUsage usage) {
  std::vector<TextureFormat> formats;
  for (TextureFormat format : kAllTextureFormats)
    if (IsFormatSupported(format, usage)) formats.push_back(format);
  return formats;
}

bool IsFormatSupported(TextureFormat format, FormatUsage usage) {
  switch (usage) {
    case FormatUsage::Sample:
      return true;
    case FormatUsage::Render:
      return format == TextureFormat::RGBA32;
    case FormatUsage::ReadPixels:
      return format == TextureFormat::RGB24 || format == TextureFormat::RGBA32;
  }
  return false;
}

const char* TextureFormatName(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
      return "Alpha8";
    case TextureFormat::RGB24:
      return "RGB24";
    case TextureFormat::RGBA32:
      return "RGBA32";
    case TextureFormat::ARGB32:
      return "ARGB32";
  }
  return "Unknown";
}

const char* FormatUsageName(FormatUsage usage) {
  switch (usage) {
    case FormatUsage::Sample:
      return "Sample";
    case FormatUsage::Render:
      return "Render";
    case FormatUsage::ReadPixels:
      return "ReadPixels";
  }
  return "Unknown";
}

}  // namespace engine
