#pragma once
// UIExtensions: small helpers of the screens: emptiness tests, decimal entry (a typed "." or ","
// is the decimal separator), canvas positions, material names, component lookup and clearing
// of lists of UI items. Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
class Material;
namespace ui {
class Canvas;
class InputField;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class UIExtensions {
 public:
  UIExtensions() = delete;

  /* TEXTS AND COLLECTIONS */
  static bool IsNullOrEmpty(const std::string* text) { return !text || text->empty(); }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  static bool IsNotNullOrEmpty(const std::string* text) { return !IsNullOrEmpty(text); }
  static bool IsNotNullOrEmpty(std::string_view text) { return !text.empty(); }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
  }
  // Every "." becomes ",".
  static std::string ValidateInputFloatString(std::string_view text);
  // Reads a decimal typed with "." or ",": optional blanks, sign, digits, one separator,
  // exponent. False (value 0) for anything else.
  static bool TryParseDecimal(std::string_view text, double& value);
  // Names without every " (Instance)", lower-cased (Cyrillic too), compared exactly.
  static bool CompareMaterialName(const engine::Material* a, const engine::Material* b);
  static bool CompareMaterialName(const engine::Material* material, std::string_view name);
  static std::string MaterialName(std::string_view name);
  // Writes every source entry into the target, replacing values under the same key.
  template <class Map>
  static void CopyDictionary(Map& target, const Map& source) {
    for (const auto& [key, value] : source) target[key] = value;
  }

  /* CANVAS POSITIONS (canvas units from the lower left corner) */
  // Through the camera's viewport (the main camera when none); (0, 0) without any camera.
  static engine::Vector2 WorldToCanvas(const engine::ui::Canvas& canvas, const engine::Vector3& world,
                                       const engine::Camera* camera);
  static engine::Vector2 MouseToCanvas(const engine::ui::Canvas& canvas, const engine::Vector2& screen);
  // Keeps an element of the given half size inside the canvas (the lower limit tested first).
  static engine::Vector2 ClampWithCanvas(const engine::ui::Canvas& canvas, engine::Vector2 position,
                                         const engine::Vector2& halfSize);
  // Places the rectangle's pivot at the world position (its anchored position follows).
  static void SetWorldPosition(engine::ui::RectTransform& rect, const engine::Vector3& world);
  // The rectangle takes the other's world position, scale, size and pivot.
  static void SetMatchOtherRectTransform(engine::ui::RectTransform& rect, const engine::ui::RectTransform& other);
  // The default box at the origin grown over the world boxes of the active renderers under it.
  static engine::Bounds GetWorldSizeOfObject(const engine::SceneObject* object);
  // Degrees, -180..180, positive when n · (a × b) is positive.
  static float AngleSigned(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& n);

  /* INPUT FIELDS */
  // Rounds to `digits` (half to even), clamps to the range unless it is (0, 0), writes the value
  // back in the Russian number form and returns it; 0 and the field untouched when not a number.
  static float ValidateFloatValue(engine::ui::InputField& field, const engine::Vector2& range, int digits = 4);
  static float ValidateFloatValue(const engine::ui::InputField& field);

  /* COMPONENTS */
  template <class T>
  static T* AddComponentIfNotExist(engine::SceneObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
  }
  // On the object or its ancestors, nearest first, inactive ones included.
  template <class T>
  static T* GetComponentInActiveAndInactiveParent(engine::SceneObject& object) {
    return object.GetComponentInParent<T>(true);
  }
  // Destroys now every item that is a scene object, then empties the list.
  template <class Item>
  static void ClearSceneObjects(std::vector<Item>& list);
  // Destroys now the scene object of every component that still exists, then empties the list.
  template <class C>
  static void ClearList(std::vector<engine::Handle<C>>& list) {
    for (auto& item : list)
      if (C* c = item.Get()) engine::Object::DestroyImmediate(&c->GetSceneObject());
    list.clear();
  }
};

template <class Item>
void UIExtensions::ClearSceneObjects(std::vector<Item>& list) {
  for (auto& item : list) {
    engine::Object* object = nullptr;
    if constexpr (requires { item.Get(); }) {
      object = item.Get();
    } else if constexpr (std::is_convertible_v<Item, engine::Object*>) {
      object = item;
    }
    if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) engine::Object::DestroyImmediate(sceneObject);
  }
  list.clear();
}

}  // namespace DuduverudIzeriv
