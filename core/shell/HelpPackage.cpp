/*
 * Builds a hidden help panel from a JSON package in three passes: check and parse the fields,
 * decode the pictures, create the objects. Scene objects appear only in the last pass, after every
 * check that can reject the package. Failures return null with a message in the error text. The
 * passes are tied together by position: slide, texture and created object share one index.
 */
#include "core/shell/HelpPackage.h"

#include <optional>
#include <vector>

#include "core/base/UtilsFiles.h"
#include "core/shell/SlideObjectContainer.h"
#include "engine/core/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

namespace {

struct SlideData {
  std::string name, text;
  std::vector<std::uint8_t> image;
};

// A missing or null field is simply empty; only a value of another type is an error. The error
// text is set but not cleared here, so a caller can read several fields and test once afterwards.
std::string StringField(const nlohmann::json& object, const char* key, std::string& error) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) error = std::string("field \"") + key + "\" is not a string";
  return it->is_string() ? it->get<std::string>() : std::string();
}

// The share of a slide's height its text takes under its picture.
constexpr float kTextBand = 0.2f;

// With both offsets at zero the edges lie exactly on the anchors, so the rectangle follows its
// parent's size.
void StretchHelpRect(engine::SceneObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(object);
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace

engine::SceneObject* HelpPackage::Build(std::string_view bytes, std::string& error) {
  error.clear();
  // Checked before parsing, so an oversized package costs no parsing work.
  if (bytes.size() > kMaxPackageBytes) {
    error = "help package too large";
    return nullptr;
  }
  nlohmann::json root;
  if (!engine::TryJsonParse(bytes, root, &error)) return nullptr;
  if (!root.is_object()) {
    error = "help package is not a JSON object";
    return nullptr;
  }
  const auto type = root.find("type");
  // The type is later cast to FAQType, so only 0 and 1 get through.
  if (type == root.end() || !type->is_number_integer() || (type->get<int>() != 0 && type->get<int>() != 1)) {
    error = "help package has no valid type";
    return nullptr;
  }
  const std::string youtubeUrl = StringField(root, "youtubeUrl", error);
  const auto slides = root.find("slides");
  if (slides == root.end() || !slides->is_array() || slides->size() > kMaxSlides) {
    error = "help package has no valid slide list";
    return nullptr;
  }
  std::vector<SlideData> parsed;
  for (const nlohmann::json& slide : *slides) {
    if (!slide.is_object()) {
      error = "a slide is not a JSON object";
      return nullptr;
    }
    SlideData data;
    data.name = StringField(slide, "name", error);
    data.text = StringField(slide, "text", error);
    const std::string image = StringField(slide, "image", error);
    // Catches a wrong field of this slide and, in the first round, a wrong youtubeUrl as well.
    if (!error.empty()) return nullptr;
    if (!image.empty()) {
      std::optional<std::vector<std::uint8_t>> decoded = UtilsFiles::FromBase64(image);
      if (!decoded) {
        error = "a slide picture is not Base64";
        return nullptr;
      }
      data.image = std::move(*decoded);
    }
    parsed.push_back(std::move(data));
  }
  // Needed for an empty slide list, which is accepted: the loop has then not run, and a wrong
  // youtubeUrl is noticed only here.
  if (!error.empty()) return nullptr;

  // Pictures are decoded before any object exists, so a bad one leaves nothing behind.
  std::vector<engine::Texture2D*> textures;
  for (const SlideData& data : parsed) {
    engine::Texture2D* texture = nullptr;
    if (!data.image.empty()) {
      texture = engine::Texture2D::Create(2, 2);
      if (!texture->LoadImage(data.image)) {
        // The textures made so far belong to no object yet, so they are destroyed here one by one,
        // together with the one that failed.
        for (engine::Texture2D* made : textures)
          if (made) engine::Object::DestroyImmediate(made);
        engine::Object::DestroyImmediate(texture);
        error = "a slide picture is not a PNG or JPEG image";
        return nullptr;
      }
    }
    // A slide without a picture adds a null, which keeps both lists aligned for the index used
    // below.
    textures.push_back(texture);
  }

  engine::SceneObject& panel = engine::ui::CreateUIObject("FAQ " + std::to_string(type->get<int>()), nullptr);
  // The panel stays inactive while it is filled and is handed back that way, without a parent.
  panel.SetActive(false);
  auto* container = panel.AddComponent<SlideObjectContainer>();
  container->youtubeUrl = youtubeUrl;
  container->slideObject.type = static_cast<FAQType>(type->get<int>());
  container->slideObject.panel = &panel;
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    engine::SceneObject& slide =
        engine::ui::CreateUIObject(parsed[i].name.empty() ? "Slide " + std::to_string(i) : parsed[i].name, &panel.GetTransform());
    // A slide fills the set's panel (the generator gives it its insets); its picture takes the
    // upper part, its text the band below.
    StretchHelpRect(slide, {0, 0}, {1, 1});
    const bool hasText = !parsed[i].text.empty();
    if (engine::Texture2D* texture = textures[i]) {
      engine::SceneObject& picture = engine::ui::CreateUIObject("Image", &slide.GetTransform());
      // With text the picture covers the height from 0.2 to 1 and the text 0 to 0.2; in a slide
      // 500 high that is 400 and 100. Either one alone gets the full height.
      StretchHelpRect(picture, {0, hasText ? kTextBand : 0.0f}, {1, 1});
      auto* image = picture.AddComponent<engine::ui::RawImage>();
      // The size is read from the texture after loading, so it is that of the picture and not of
      // the 2 by 2 start.
      image->SetTexture(texture, {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
      image->SetRaycastTarget(false);
    }
    if (hasText) {
      engine::SceneObject& label = engine::ui::CreateUIObject("Text", &slide.GetTransform());
      StretchHelpRect(label, {0, 0}, {1, textures[i] ? kTextBand : 1.0f});
      auto* text = label.AddComponent<engine::ui::Text>();
      text->fontSize = 16;
      text->alignment = engine::ui::TextAnchor::MiddleCenter;
      text->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
      text->SetRaycastTarget(false);
      text->SetText(parsed[i].text);
    }
    // Each slide starts hidden and is listed in package order, so showing one is left to the user
    // of the container.
    slide.SetActive(false);
    container->slideObject.slides.emplace_back(&slide);
  }
  return &panel;
}

}  // namespace DuduverudIzeriv
