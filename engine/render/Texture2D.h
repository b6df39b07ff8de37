#pragma once
// Texture2D: an image kept on the CPU. Pixel (0, 0) is the lower left; rows run bottom to top.
// Decodes PNG and JPEG and encodes PNG, JPEG and TGA. Owned by the asset store.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
// What a pixel format is asked for: sampling in shaders, drawing into, reading drawn pixels back.
enum class FormatUsage { Sample = 0, Render = 1, ReadPixels = 2 };
inline constexpr TextureFormat kAllTextureFormats[] = {TextureFormat::Alpha8, TextureFormat::RGB24,
                                                       TextureFormat::RGBA32, TextureFormat::ARGB32};
// The formats this renderer supports for a usage, in enumeration order: every format is
// sampled, targets draw 8-bit RGBA, and read-back gives RGB or RGBA bytes.
std::vector<TextureFormat> SupportedTextureFormats(FormatUsage usage);
bool IsFormatSupported(TextureFormat format, FormatUsage usage);
// The format's name ("RGBA32"); usages likewise ("ReadPixels").
const char* TextureFormatName(TextureFormat format);
const char* FormatUsageName(FormatUsage usage);

class Texture2D final : public Texture {
 public:
  // New pixels are transparent black (alpha 255 for RGB24). A size below 1 becomes 1.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
  Texture2D(const Texture2D& other);

  static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  TextureFormat GetFormat() const { return format_; }
  int GetMipmapCount() const { return mipmapCount_; }
  bool IsReadable() const { return readable_; }
  // Grows whenever the pixels, size or format change, so GPU copies know when to upload again.
  std::uint64_t GetVersion() const { return version_; }

  /* PIXELS (x right, y up from the lower left) */
  // Coordinates outside the texture follow the wrap mode.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Bilinear sample at normalised (u, v), (0, 0) the lower-left corner, following the wrap mode.
  Color GetPixelBilinear(float u, float v) const;
  // Row by row from the bottom row.
  std::vector<Color> GetPixels() const;
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // The count must be width × height (error logged, nothing changed otherwise).
  bool SetPixels(std::span<const Color> colors);
  bool SetPixels32(std::span<const Color32> colors);
  // A block of pixels; it must lie inside the texture.
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;

  // New size (and format); the pixels are dropped (transparent black).
  bool Resize(int width, int height);
  bool Resize(int width, int height, TextureFormat format, bool mipChain);
  // Uploads the pixels; with makeNoLongerReadable the readable flag goes off (pixels stay).
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

  /* IMAGE FILES */
  // The bound of every decoded picture: its sides, pixels, and its decoded RGBA bytes.
  static constexpr int kMaxImageSide = 8192;
  static constexpr std::size_t kMaxImageBytes = std::size_t{64} << 20;
  // Decodes PNG or JPEG bytes; the texture takes the image's size. The size the header claims is
  // checked against kMaxImageSide and kMaxImageBytes before anything is decoded. On failure the
  // texture keeps its size and pixels, an error naming `address` (the picture's file or web
  // address, when given) is logged and false returned.
  bool LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable = false, const std::string& address = {});
  // Whether a picture's header declares a size within the bound; `why` says what is wrong.
  static bool FitsImageBound(std::span<const std::uint8_t> bytes, std::string* why = nullptr);
  // The size a PNG or JPEG file declares, read from its header without decoding; false for
  // anything else.
  static bool PeekImageSize(std::span<const std::uint8_t> bytes, int& width, int& height);
  std::vector<std::uint8_t> EncodeToPNG() const;
  // quality 1..100.
  std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
  std::vector<std::uint8_t> EncodeToTGA() const;

 protected:
  void ReleaseData() override;

 private:
  static int MipCount(int width, int height, bool mipChain);
  int WrapX(int x) const;
  int WrapY(int y) const;
  Color32 Stored(const Color& c) const;

  TextureFormat format_;
  int mipmapCount_ = 1;
  bool readable_ = true;
  std::vector<Color32> pixels_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
