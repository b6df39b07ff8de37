#pragma once
// Authoring tools that restyle a finished screen in bulk, started by hand in the authoring scene:
// ChangeColor moves every image of a screen from one colour theme to another by matching colours
// (by their 8-digit RGBA hex text); ChangeFonts swaps texts between size-specific static fonts
// and the dynamic fonts they were made from (a static font's name is its dynamic font's name
// followed by digits); ChangeVectorImageSize resizes vector icons of a given name and size.
// FontCheck and XmlCreator are empty markers of scene objects.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "materials/editor/ColorPresets.h"

namespace engine {
class SceneObject;
namespace ui {
class Font;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

// Both colours give the same 8-digit RGBA hex text (channels clamped to 0..1, scaled to 0..255),
// so colours closer than 1/255 are one colour.
bool CompareColors(const engine::Color& a, const engine::Color& b);
// Appends the colour with id 0.
void AddColor(ColorsPressets& presset, const engine::Color& color);
// The id of the first theme colour whose RGBA hex text is the colour's; -1 (with the warning
// "Not Found Id for color ") when none.
int GetIdByColor(const ColorsPressets& presset, const engine::Color& color);
// The theme colour of that id; (-1, -1, -1, -1) when none.
engine::Color GetColorById(const ColorsPressets& presset, int id);

class ChangeColor : public engine::Component {
 public:
  int pressetId = 0;
  engine::Handle<engine::SceneObject> canvas;
  std::vector<ColorsPressets> pressets;

  // The first active theme becomes the current one, its colours fully opaque. False (logged) when
  // no theme is active.
  bool InitCurrentColorPreset();
  // Unmarks the active theme and marks theme `id` (an index) as the new one; an index out of range
  // is logged and changes nothing.
  bool SelectNewPresset(int id);
  // Every image below the canvas, inactive ones included, once.
  void GetCanvasObjects();
  // Each collected image takes the new theme's colour of its colour's id, fully opaque; an image
  // whose colour is not in the current theme keeps its colour.
  void ChangePresset();
  void ClearObj() { objects_.clear(); }
  std::size_t CollectedCount() const { return objects_.size(); }

 private:
  std::vector<engine::Handle<engine::ui::Image>> objects_;
  int currentPresset_ = -1;
  int newPresset_ = -1;
};

// A font prepared for one size, under its own name (its dynamic font's name and digits).
struct StaticFont {
  std::shared_ptr<engine::ui::Font> font;
  std::string name;
  int fontSize = 0;
};

struct TextFontData {
  TextFontData() = default;
  TextFontData(int fontSize, float r, float g, float b, float a, std::string fontName, std::string text,
               int textAnchor, float rectWidth, float rectHeight)
      : fontSize(fontSize),
        color(r, g, b, a),
        fontName(std::move(fontName)),
        text(std::move(text)),
        textAnchor(textAnchor),
        rectWidth(rectWidth),
        rectHeight(rectHeight) {}
  int fontSize = 0;
  engine::Color color;
  std::string fontName;
  std::string text;
  int textAnchor = 0;
  float rectWidth = 0.0f;
  float rectHeight = 0.0f;
};

class ChangeFonts : public engine::Component {
 public:
  std::vector<StaticFont> staticFonts;
  std::vector<std::shared_ptr<engine::ui::Font>> dynamicFonts;
  engine::Handle<engine::SceneObject> canvas;

  // Each static font not yet in the map goes in under its name (of two of one name, the first).
  void SetValuesInDictionary();
  void StartChangeFonts(const std::vector<engine::ui::Text*>& listText);
  void ReverseFonts();
  // The name cut before its first digit.
  static std::string BaseName(const std::string& fontName);

 private:
  // A text's font name: a static font's own name, else the font's.
  std::string FontName(const engine::ui::Text& text) const;

  std::vector<engine::Handle<engine::ui::Text>> textFromCanvas_;
  TextFontData textFontData_;
  std::map<std::string, StaticFont> fontsDictionary_;
};

class ChangeVectorImageSize : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> canvas;
  std::string imageName;
  engine::Vector2 imageSize;
  float vectorSize = 0.0f;
  engine::Vector2 newImageSize;
  float newVectorSize = 0.0f;

  // Every object of the loaded scenes; answers the number of matches (also logged).
  int FindAndChange();
  // Every rectangle below the canvas; answers the number of matches (also logged).
  int FindAndChangeInCanvas();
};

class FontCheck : public engine::Component {};
class XmlCreator : public engine::Component {};

}  // namespace DuduverudIzeriv
