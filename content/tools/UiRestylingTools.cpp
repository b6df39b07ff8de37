/*
 * Recolours images from one theme to another, swaps fonts on texts and back, and resizes matching
 * icons. For colours, InitCurrentColorPreset must run before SelectNewPresset, because both use
 * the isActive mark and the second moves it; GetCanvasObjects then collects the images and
 * ChangePresset repaints them. For fonts, SetValuesInDictionary fills the table StartChangeFonts
 * uses, and ReverseFonts works on the texts that call recorded. The icon searches stand alone and
 * return how many matches they changed.
 */
#include "content/tools/UiRestylingTools.h"

#include <cmath>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/KitControls.h"

namespace DuduverudIzeriv {

namespace {

// Marks "no such colour" in results; real colour channels are not negative, so it cannot be
// mistaken for a theme colour.
const engine::Color kNoColor{-1.0f, -1.0f, -1.0f, -1.0f};

bool IsNoColor(const engine::Color& c) { return c.r == -1.0f && c.g == -1.0f && c.b == -1.0f && c.a == -1.0f; }


// The icon's rectangle matches the size within 0.00001 and its vector size is within 3.
bool Matches(const engine::ui::VectorImage& icon, const engine::Vector2& size, float vectorSize) {
  const engine::ui::RectTransform* rect = icon.GetSceneObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return false;
  const engine::Vector2 d = rect->GetSizeDelta() - size;
  // Compares the squared distance with the squared tolerance, which avoids a square root. The
  // vector size bound is inclusive: for 24, values from 21 to 27 pass.
  return d.x * d.x + d.y * d.y < 9.9999994e-11f && std::fabs(icon.vectorSize - vectorSize) <= 3.0f;
}

}  // namespace

// Comparing the RGBA text ignores differences too small to show in it. Alpha counts, so the same
// red at full and at half opacity are different colours.
bool CompareColors(const engine::Color& a, const engine::Color& b) {
  return engine::ColorUtility::ToHtmlStringRGBA(a) == engine::ColorUtility::ToHtmlStringRGBA(b);
}

// Added colours start with id 0. Ids pair the colours of two themes, so they must be set apart
// afterwards; among equal ids the first entry wins.
void AddColor(ColorsPressets& presset, const engine::Color& color) { presset.colors.push_back({color, 0}); }

int GetIdByColor(const ColorsPressets& presset, const engine::Color& color) {
  for (const MyColor& c : presset.colors)
    if (CompareColors(c.color, color)) return c.id;
  engine::Log::Warning("Not Found Id for color " + engine::ColorUtility::ToHtmlStringRGBA(color));
  return -1;
}

engine::Color GetColorById(const ColorsPressets& presset, int id) {
  for (const MyColor& c : presset.colors)
    if (c.id == id) return c.color;
  return kNoColor;
}

bool ChangeColor::InitCurrentColorPreset() {
  for (std::size_t i = 0; i < pressets.size(); ++i) {
    if (!pressets[i].isActive) continue;
    currentPresset_ = static_cast<int>(i);
    // Images are compared with alpha included, so the theme's colours are made opaque to match
    // opaque images.
    for (MyColor& c : pressets[i].colors) c.color.a = 1.0f;
    return true;
  }
  engine::Log::Error("[ChangeColor] no colour theme is marked active");
  return false;
}

// The id is an index into pressets. It is checked before any mark moves, so a refused id leaves
// the active theme as it was.
bool ChangeColor::SelectNewPresset(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= pressets.size()) {
    engine::Log::Error("[ChangeColor] no colour theme " + std::to_string(id));
    return false;
  }
  for (ColorsPressets& p : pressets)
    if (p.isActive) {
      p.isActive = false;
      break;
    }
  newPresset_ = id;
  pressets[static_cast<std::size_t>(id)].isActive = true;
  return true;
}

// Images collected earlier are kept, and a repeated call adds only those not yet in the list.
void ChangeColor::GetCanvasObjects() {
  engine::SceneObject* root = canvas.Get();
  if (!root) return;
  for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
    engine::Handle<engine::ui::Image> handle(image);
    bool known = false;
    for (const auto& o : objects_) known = known || o == handle;
    if (!known) objects_.push_back(handle);
  }
}

// The id links the two themes: an image in the current theme's colour 2 takes the new theme's
// colour 2. An image whose colour has no counterpart keeps it. currentPresset_ is not advanced, so
// run InitCurrentColorPreset again before a further change.
void ChangeColor::ChangePresset() {
  if (currentPresset_ < 0 || newPresset_ < 0 || static_cast<std::size_t>(currentPresset_) >= pressets.size() ||
      static_cast<std::size_t>(newPresset_) >= pressets.size()) {
    engine::Log::Error("[ChangeColor] the current and the new colour theme are not chosen");
    return;
  }
  const ColorsPressets& current = pressets[static_cast<std::size_t>(currentPresset_)];
  const ColorsPressets& next = pressets[static_cast<std::size_t>(newPresset_)];
  for (const auto& handle : objects_) {
    engine::ui::Image* image = handle.Get();
    if (!image) continue;
    engine::Color colour = GetColorById(next, GetIdByColor(current, image->GetColor()));
    if (IsNoColor(colour)) continue;
    colour.a = 1.0f;
    image->SetColor(colour);
  }
}

// A font listed in staticFonts goes by its entry's name, which may carry a size, and that takes
// precedence over the font's own name.
std::string ChangeFonts::FontName(const engine::ui::Text& text) const {
  for (const StaticFont& f : staticFonts)
    if (f.font && f.font == text.font) return f.name;
  if (text.font) return text.font->GetName();
  const std::shared_ptr<engine::ui::Font> fallback = engine::ui::Font::Default();
  return fallback ? fallback->GetName() : std::string();
}

// Keeps the part before the first digit: "Menu24" gives "Menu", and a name without digits comes
// back whole. The cast matters because isdigit is undefined for negative char values.
std::string ChangeFonts::BaseName(const std::string& fontName) {
  std::size_t cut = 0;
  while (cut < fontName.size() && !std::isdigit(static_cast<unsigned char>(fontName[cut]))) ++cut;
  return fontName.substr(0, cut);
}

void ChangeFonts::SetValuesInDictionary() {
  for (const StaticFont& f : staticFonts) {
    if (!f.font) continue;
    bool present = false;
    for (const auto& [name, value] : fontsDictionary_) present = present || value.font == f.font;
    if (!present) fontsDictionary_.emplace(f.name, f);
  }
}

void ChangeFonts::StartChangeFonts(const std::vector<engine::ui::Text*>& listText) {
  for (engine::ui::Text* text : listText) {
    if (!text) continue;
    textFromCanvas_.emplace_back(text);
    // An entry "Menu24" with fontSize 24 applies to a text of size 24 whose font is named "Menu".
    // The text is recorded above even if no entry fits.
    for (const auto& [name, value] : fontsDictionary_) {
      if (text->fontSize == value.fontSize && FontName(*text) == BaseName(name)) text->font = value.font;
    }
  }
}

void ChangeFonts::ReverseFonts() {
  for (const auto& handle : textFromCanvas_) {
    engine::ui::Text* text = handle.Get();
    if (!text) continue;
    for (const std::shared_ptr<engine::ui::Font>& dynamic : dynamicFonts) {
      // Undoes the swap by name: a text now using "Menu24" gets the dynamic font called "Menu".
      // The staticFonts entries must still be present, since FontName takes the sized name from
      // them.
      if (dynamic && BaseName(FontName(*text)) == dynamic->GetName()) text->font = dynamic;
    }
  }
}

int ChangeVectorImageSize::FindAndChange() {
  int matches = 0;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return 0;
  for (engine::SceneObject* object : world->AllObjects()) {
    if (object->GetName().find(imageName) == std::string::npos) continue;
    auto* rect = object->GetComponent<engine::ui::RectTransform>();
    if (!rect) continue;
    auto* icon = object->GetComponentInChildren<engine::ui::VectorImage>(false);
    if (!icon || !Matches(*icon, imageSize, vectorSize)) continue;
    engine::Log::Info(object->GetName() + " " + icon->GetSceneObject().GetName());
    icon->vectorSize = newVectorSize;
    // The icon's rectangle decides the match, but the named object's own rectangle is resized
    // here. FindAndChangeInCanvas resizes the icon's rectangle instead.
    rect->SetSizeDelta(newImageSize);
    ++matches;
  }
  engine::Log::Info(std::to_string(matches));
  return matches;
}

// Searches only below the chosen canvas. The name test is a substring test, so "Icon" also selects
// "LeftIconSmall".
int ChangeVectorImageSize::FindAndChangeInCanvas() {
  int matches = 0;
  engine::SceneObject* root = canvas.Get();
  if (!root) return 0;
  for (engine::ui::RectTransform* rect : root->GetComponentsInChildren<engine::ui::RectTransform>(true)) {
    engine::SceneObject& object = rect->GetSceneObject();
    if (object.GetName().find(imageName) == std::string::npos) continue;
    auto* icon = object.GetComponentInChildren<engine::ui::VectorImage>(true);
    if (!icon || !Matches(*icon, imageSize, vectorSize)) continue;
    engine::Log::Info(object.GetName() + " " + icon->GetSceneObject().GetName());
    icon->vectorSize = newVectorSize;
    if (auto* own = icon->GetSceneObject().GetComponent<engine::ui::RectTransform>()) own->SetSizeDelta(newImageSize);
    ++matches;
  }
  engine::Log::Info(std::to_string(matches));
  return matches;
}

}  // namespace DuduverudIzeriv
