/*
 * Checks a texture's pixels through encoding, decoding, sampling, resizing and destruction.
 * Pictures go out through the texture's own encoders and are read back both by stb_image, which
 * shows the file's layout, and by LoadImage, which shows the texture's. Pixel rows count from the
 * bottom in the texture and from the top in the file, so the tests compare particular corners.
 * Refused input must leave size and pixels as they were and log an error. The fixture's world
 * exists before any texture is created in a test.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing_support::LogCapture;

namespace {

class Texture2DTest : public ::testing::Test {
 protected:
  World world;
};

// The default tolerance is one step of an 8-bit channel.
void ExpectColor(const Color& a, const Color& b, float tol = 1.0f / 255.0f) {
  EXPECT_NEAR(a.r, b.r, tol);
  EXPECT_NEAR(a.g, b.g, tol);
  EXPECT_NEAR(a.b, b.b, tol);
  EXPECT_NEAR(a.a, b.a, tol);
}

TEST_F(Texture2DTest, PngRoundTripKeepsTheLowerLeftOrigin) {
  Texture2D* t = Texture2D::Create(3, 2, TextureFormat::RGBA32, false);
  t->SetPixel(0, 0, Color::Red());             // lower left
  t->SetPixel(0, 1, Color::Green());           // upper left
  t->SetPixel(2, 1, Color(0, 0, 1, 0.5f));     // upper right, half transparent
  t->Apply();
  const std::vector<std::uint8_t> png = t->EncodeToPNG();
  ASSERT_FALSE(png.empty());

  // In the file the top row comes first.
  int w = 0, h = 0, n = 0;
  stbi_uc* raw = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // Byte 1 is the green channel of the first pixel. Red has 0 there, so a picture written upside
  // down would fail.
  EXPECT_EQ(raw[1], 255);         // first file pixel: green
  // A row is 3 pixels of 4 bytes, so the second row starts at byte 12.
  EXPECT_EQ(raw[3 * 4 + 0], 255);  // first pixel of the second file row: red
  stbi_image_free(raw);

  // Starts with another size on purpose: LoadImage has to take over the picture's 3 × 2.
  Texture2D* back = Texture2D::Create(2, 2);
  ASSERT_TRUE(back->LoadImage(png));
  EXPECT_EQ(back->GetWidth(), 3);
  EXPECT_EQ(back->GetHeight(), 2);
  EXPECT_EQ(back->GetFormat(), TextureFormat::RGBA32);
  ExpectColor(back->GetPixel(0, 0), Color::Red());
  ExpectColor(back->GetPixel(0, 1), Color::Green());
  // Half alpha falls between two 8-bit values: 127/255 and 128/255 are both about 0.002 away from
  // 0.5, within the 0.003 allowed.
  ExpectColor(back->GetPixel(2, 1), Color(0, 0, 1, 0.5f), 0.003f);
}

TEST_F(Texture2DTest, OtherEncodingsDecodeToTheSameSize) {
  Texture2D* t = Texture2D::Create(8, 4, TextureFormat::RGB24, false);
  // One colour for each of the 8 × 4 pixels. As they are all alike, the check of the first decoded
  // pixel below does not depend on the row order.
  std::vector<Color> colors(32, Color(0.2f, 0.4f, 0.6f, 0.1f));
  ASSERT_TRUE(t->SetPixels(colors));
  EXPECT_EQ(t->GetPixel(1, 1).a, 1.0f);  // RGB24 keeps no alpha
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // JPEG is lossy and gets a wider tolerance than the two lossless encodings.
    float tol;
  } cases[] = {{"jpg", t->EncodeToJPG(90), 0.05f}, {"tga", t->EncodeToTGA(), 0.003f}, {"png", t->EncodeToPNG(), 0.003f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int w = 0, h = 0, n = 0;
    stbi_uc* raw = stbi_load_from_memory(c.bytes.data(), static_cast<int>(c.bytes.size()), &w, &h, &n, 4);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    // Blue of the first pixel; 0.6 is 153 of 255.
    EXPECT_NEAR(raw[2] / 255.0f, 0.6f, c.tol);
    stbi_image_free(raw);
  }
  Texture2D* jpg = Texture2D::Create(1, 1, TextureFormat::ARGB32);
  ASSERT_TRUE(jpg->LoadImage(cases[0].bytes));
  // A JPEG carries no alpha, so loading it replaces the ARGB32 the texture was created with.
  EXPECT_EQ(jpg->GetFormat(), TextureFormat::RGB24);
}

TEST_F(Texture2DTest, BrokenImageBytesKeepTheTextureAndLogAnError) {
  Texture2D* t = Texture2D::Create(2, 2);
  t->SetName("icon");
  t->SetPixel(1, 1, Color::Red());
  // No bytes at all, too few bytes to be a picture, and a PNG that breaks off soon after its
  // signature.
  const std::vector<std::vector<std::uint8_t>> inputs = {
      {}, {1, 2, 3, 4}, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0}};
  for (const auto& bytes : inputs) {
    SCOPED_TRACE(bytes.size());
    // A new capture for each input, so an error logged for the previous one cannot satisfy the
    // check.
    LogCapture log;
    EXPECT_FALSE(t->LoadImage(bytes));
    EXPECT_TRUE(log.Has(LogType::Error, "icon"));
    EXPECT_EQ(t->GetWidth(), 2);
    EXPECT_EQ(t->GetPixel(1, 1), Color::Red());
  }
}

// A PNG whose header claims width × height (its pixel data stays that of a 1 × 1 picture).
std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
  // A PNG has an 8-byte signature, then the header chunk's length and type of 4 bytes each, so the
  // width starts at byte 16 and the height at byte 20. Both are big-endian: 8193 is written as 00
  // 00 20 01.
  std::vector<std::uint8_t> png = Texture2D(1, 1).EncodeToPNG();
  const std::uint32_t sides[2] = {width, height};
  for (int k = 0; k < 2; ++k)
    for (int b = 0; b < 4; ++b) png[16 + k * 4 + b] = static_cast<std::uint8_t>(sides[k] >> (24 - 8 * b));
  return png;
}

TEST_F(Texture2DTest, PicturesBeyondTheBoundAreRefusedFromTheirHeaderWithTheirAddress) {
  // A JPEG of 21 bytes: start of image and a baseline frame of 16000 × 16000 pixels in 3 components.
  const std::vector<std::uint8_t> jpegFrame = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x3E, 0x80, 0x3E, 0x80,
                                               0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string reason;
  };
  // Side and total size are bounded separately. 8193 × 1 needs only about 32 KB at 4 bytes a pixel
  // but has too long a side; 4097 × 4096 has allowed sides but needs 16384 bytes more than 64 MB.
  const Case cases[] = {
      {"jpeg frame", jpegFrame, "16000 x 16000 pixels"},
      {"a side above the bound", PngClaiming(8193, 1), "8193 x 1 pixels"},
      {"the largest side the decoder takes", PngClaiming(16384, 16384), "16384 x 16384 pixels"},
      {"pixels above 64 MB", PngClaiming(4097, 4096), "4097 x 4096 pixels"},
  };
  Texture2D* t = Texture2D::Create(2, 2);
  t->SetPixel(1, 1, Color::Red());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_FALSE(t->LoadImage(c.bytes, false, "https://pictures.example/plan.png"));
    EXPECT_TRUE(log.Has(LogType::Error, "https://pictures.example/plan.png"));
    EXPECT_TRUE(log.Has(LogType::Error, c.reason)) << "refused from the header, not by a failed decode";
    EXPECT_EQ(t->GetWidth(), 2);
    EXPECT_EQ(t->GetPixel(1, 1), Color::Red());
  }
  std::string why;
  EXPECT_TRUE(Texture2D::FitsImageBound(PngClaiming(8192, 2048), &why)) << why;  // exactly 64 MB
  // One row more adds 8192 × 4 = 32768 bytes to the full 64 MB.
  EXPECT_FALSE(Texture2D::FitsImageBound(PngClaiming(8192, 2049), &why));
}

TEST_F(Texture2DTest, WrapModesAndBilinearSampling) {
  Texture2D* t = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
  t->SetPixel(0, 0, Color::Black());
  t->SetPixel(1, 0, Color::White());
  // With two pixels, black then white, Repeat reads column -1 as column 1. Mirror turns back at
  // the edge, so columns 0 to 3 read black, white, white, black.
  struct Case {
    TextureWrapMode mode;
    int x;
    float expected;  // red channel
  } pixels[] = {{TextureWrapMode::Clamp, -3, 0}, {TextureWrapMode::Clamp, 5, 1}, {TextureWrapMode::Repeat, 2, 0},
                {TextureWrapMode::Repeat, -1, 1}, {TextureWrapMode::Mirror, 2, 1}, {TextureWrapMode::Mirror, 3, 0}};
  for (const Case& c : pixels) {
    SCOPED_TRACE(c.x);
    t->SetWrapMode(c.mode);
    EXPECT_EQ(t->GetPixel(c.x, 0).r, c.expected);
  }
  // The pixel centres lie at u = 0.25 and 0.75, and 0.5 is halfway between them. At u = 1 Clamp
  // stays on white, while Repeat blends the last pixel with the first and gives 0.5.
  struct Sample {
    TextureWrapMode mode;
    float u, expected;
  } samples[] = {{TextureWrapMode::Clamp, 0.25f, 0.0f}, {TextureWrapMode::Clamp, 0.5f, 0.5f},
                 {TextureWrapMode::Clamp, 0.75f, 1.0f}, {TextureWrapMode::Clamp, 1.0f, 1.0f},
                 {TextureWrapMode::Repeat, 1.0f, 0.5f}, {TextureWrapMode::Repeat, 0.0f, 0.5f}};
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.u);
    t->SetWrapMode(s.mode);
    EXPECT_NEAR(t->GetPixelBilinear(s.u, 0.5f).r, s.expected, 1e-5f);
  }
}

TEST_F(Texture2DTest, PixelBlocksResizeAndDestroy) {
  Texture2D* t = Texture2D::Create(4, 4);
  LogCapture log;
  EXPECT_FALSE(t->SetPixels(std::vector<Color>(3)));
  // The number of colours fits the 2 × 2 block, but columns 3 and 4 reach past a width of 4.
  EXPECT_FALSE(t->SetPixels(3, 3, 2, 2, std::vector<Color>(4)));
  EXPECT_EQ(log.Count(LogType::Error), 2);
  ASSERT_TRUE(t->SetPixels(2, 0, 2, 1, std::vector<Color>{Color::Red(), Color::Blue()}));
  EXPECT_EQ(t->GetPixels(2, 0, 2, 1), (std::vector<Color>{Color::Red(), Color::Blue()}));
  // Index 3 is the last pixel of the bottom row: the whole array runs row by row from the lower
  // left.
  EXPECT_EQ(t->GetPixels()[3], Color::Blue());
  // The levels are 4, 2 and 1 pixels wide.
  EXPECT_EQ(t->GetMipmapCount(), 3);

  ASSERT_TRUE(t->Resize(8, 2));
  EXPECT_EQ(t->GetPixels32().size(), 16u);
  // Resizing drops the old pixels, the red one at (2, 0) included.
  EXPECT_EQ(t->GetPixel(2, 0), Color::Clear());
  EXPECT_TRUE(t->IsReadable());
  // The second argument gives up the readable copy of the pixels.
  t->Apply(false, true);
  EXPECT_FALSE(t->IsReadable());

  Handle<Texture2D> h(t);
  Object::DestroyImmediate(t);
  EXPECT_FALSE(h.Exists());
  EXPECT_EQ(h.Get(), nullptr);
}

}  // namespace
