/*
 * Draws small pictures out of filled rectangles, encodes them as PNG and packs them, as base64
 * text in JSON, into two help packages. HelpSlidesPackage picks the slides by set kind, each
 * picture function paints a SlideCanvas of its own from back to front, and AddHelpSlides puts both
 * packages into the caller's file map. The titles come from the arrays in the header, the texts
 * and drawings from literals here.
 */
#include "tools/demo_factory/lib/DemoHelpSlides.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

namespace {

using Rgb = std::array<std::uint8_t, 3>;

// A slide picture: drawn as boxes of colour on a light ground.
class SlideCanvas {
 public:
  static constexpr int kWidth = 480, kHeight = 270;
  // Filling with 255 makes the canvas opaque white; the box then lays the ground colour over it.
  SlideCanvas() : rgba_(static_cast<std::size_t>(kWidth) * kHeight * 4, 255) { Box(0, 0, kWidth, kHeight, {244, 246, 250}); }

  // Fills from (ax, ay) up to but not including (bx, by). The limits are clipped to the canvas,
  // which keeps the index inside rgba_; a box wholly outside, or with its ends reversed, paints
  // nothing. Later boxes cover earlier ones.
  void Box(int ax, int ay, int bx, int by, Rgb c) {
    for (int y = std::max(ay, 0); y < std::min(by, kHeight); ++y)
      for (int x = std::max(ax, 0); x < std::min(bx, kWidth); ++x) {
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
      }
  }
  // A frame `w` thick.
  void Frame(int ax, int ay, int bx, int by, int w, Rgb c) {
    // The bars lie inside the given corners and overlap at them: from 60 to 420 with w = 10, the
    // left bar covers 60..69 and the right one 410..419.
    Box(ax, ay, bx, ay + w, c);
    Box(ax, by - w, bx, by, c);
    Box(ax, ay, ax + w, by, c);
    Box(bx - w, ay, bx, by, c);
  }
  std::string Png() const { return EncodePng(kWidth, kHeight, rgba_); }

 private:
  std::vector<std::uint8_t> rgba_;
};

constexpr Rgb kWall{70, 74, 86}, kFloor{222, 205, 178}, kAccent{52, 120, 210}, kWood{196, 150, 104}, kGlass{170, 205, 230};

std::string WallsPicture() {
  SlideCanvas c;
  c.Box(60, 40, 420, 230, kFloor);
  c.Frame(60, 40, 420, 230, 10, kWall);
  c.Box(230, 40, 240, 160, kWall);  // an inner wall
  c.Box(120, 225, 180, 235, kAccent);  // a door in the outer wall
  return c.Png();
}

std::string FurniturePicture() {
  SlideCanvas c;
  c.Box(60, 40, 420, 230, kFloor);
  c.Frame(60, 40, 420, 230, 10, kWall);
  c.Box(100, 70, 220, 120, kWood);  // a sofa
  c.Box(280, 130, 360, 200, kWood);  // a table
  // Four pixels out on each side and four thick, so the frame touches the table without covering
  // it.
  c.Frame(276, 126, 364, 204, 4, kAccent);  // the selected piece
  return c.Png();
}

std::string ThreeDPicture() {
  SlideCanvas c;
  c.Box(0, 170, SlideCanvas::kWidth, SlideCanvas::kHeight, kFloor);
  c.Box(0, 0, SlideCanvas::kWidth, 170, {214, 220, 232});
  c.Box(150, 110, 330, 190, kWood);  // a cupboard seen from the front
  c.Box(160, 120, 235, 180, {214, 176, 132});
  c.Box(245, 120, 320, 180, {214, 176, 132});
  return c.Png();
}

std::string WardrobeSizePicture() {
  SlideCanvas c;
  c.Box(140, 30, 340, 240, kWood);
  c.Box(100, 30, 104, 240, kAccent);  // the height line
  c.Box(140, 250, 340, 254, kAccent);  // the width line
  return c.Png();
}

std::string WardrobeDoorsPicture() {
  SlideCanvas c;
  c.Box(140, 30, 340, 240, kWood);
  c.Box(148, 38, 240, 232, kGlass);
  c.Box(244, 38, 332, 232, {214, 176, 132});
  return c.Png();
}

std::string Base64(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned comes first: a negative char would set the high bits of n. Bytes
    // missing from the last group count as 0 and their characters become '=', so "M" gives "TQ==".
    const std::uint32_t a = static_cast<std::uint8_t>(bytes[i]);
    const std::uint32_t b = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : 0;
    const std::uint32_t d = i + 2 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 2]) : 0;
    const std::uint32_t n = (a << 16) | (b << 8) | d;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

nlohmann::json Slide(const char* name, const char* text, const std::string& picture) {
  return nlohmann::json{{"name", name}, {"text", text}, {"image", Base64(picture)}};
}

}  // namespace

std::string HelpSlidesPackage(int type) {
  nlohmann::json slides = nlohmann::json::array();
  // Any type but 0 gets the wardrobe's slides, while the JSON carries the type as passed.
  if (type == 0) {
    slides.push_back(Slide(kPlanerHelpSlides[0], "Нарисуйте стены комнаты на плане и задайте их длину.", WallsPicture()));
    slides.push_back(Slide(kPlanerHelpSlides[1], "Перетащите мебель из каталога в комнату; выбранный предмет можно двигать и поворачивать.",
                           FurniturePicture()));
    slides.push_back(Slide(kPlanerHelpSlides[2], "Переключите план в вид 3D, чтобы осмотреть комнату.", ThreeDPicture()));
  } else {
    slides.push_back(Slide(kCupboardHelpSlides[0], "Задайте ширину, высоту и глубину шкафа в панели справа.", WardrobeSizePicture()));
    slides.push_back(Slide(kCupboardHelpSlides[1], "Выберите число дверей и материал каждой двери.", WardrobeDoorsPicture()));
  }
  return nlohmann::json{{"type", type}, {"youtubeUrl", ""}, {"slides", std::move(slides)}}.dump() + "\n";
}

void AddHelpSlides(std::map<std::string, std::string>& files, const std::string& resourcesFolder) {
  const std::string folder = resourcesFolder + "/" + kHelpFolder + "/";
  files[folder + kPlanerHelpPackage] = HelpSlidesPackage(0);
  files[folder + kCupboardHelpPackage] = HelpSlidesPackage(1);
}

}  // namespace demo_factory
