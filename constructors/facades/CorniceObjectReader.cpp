/*
 * Turns the JSON record of a model's node into a CorniceObject on that node's object. The whole
 * record is read and checked into local variables first, and the component is added after the last
 * check, so a refused record leaves no half-filled cornice behind. Piece names are resolved to
 * objects by a search below the node. The pieces are only stored here; the component registers and
 * measures them later.
 */
#include "constructors/facades/CorniceObjectReader.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "constructors/facades/CorniceObject.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Facade {

namespace {

// The piece named by `key` (none when the key is absent); false with `error` set when the name is
// not text or names no object below `object`.
bool CornicePieceField(engine::SceneObject& object, const nlohmann::json& record, const char* key,
                       engine::SceneObject*& piece, std::string& error) {
  // Cleared first, so that a true result with a null piece means the record names none. False is
  // kept for a name that is given but cannot be used.
  piece = nullptr;
  const nlohmann::json* value = engine::JsonMember(record, key);
  if (!value || value->is_null()) return true;
  if (!value->is_string() || value->get<std::string>().empty()) {
    error = std::string(key) + " is not the name of an object";
    return false;
  }
  const std::string wanted = value->get<std::string>();
  engine::Transform* found = UtilsHierarchy::FindChildWithNameRecursively(&object.GetTransform(), wanted);
  if (!found) {
    error = std::string("no ") + key + " piece " + wanted + " below " + object.GetName();
    return false;
  }
  piece = &found->GetSceneObject();
  return true;
}

// `key` into `out` when present; false with `error` set when it is not a finite number above 0.
bool CorniceSizeField(const nlohmann::json& record, const char* key, float& out, std::string& error) {
  const nlohmann::json* value = engine::JsonMember(record, key);
  if (!value) return true;
  // The type is tested before the value is read, since get<double>() throws on text. Zero is
  // refused here, while the widths further down accept it.
  if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() <= 0) {
    error = std::string(key) + " is not a number above 0";
    return false;
  }
  out = value->get<float>();
  return true;
}

}  // namespace

bool ReadCorniceObject(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<CorniceObject>(object, "cornice component", error)) return false;
  const char* keys[3] = {"left", "center", "right"};
  std::array<engine::SceneObject*, 3> pieces{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!CornicePieceField(object, record, keys[i], pieces[i], error)) return false;
    // Comparing with the earlier pieces covers each pair once. The null test matters: a cornice
    // with only a centre has null for both left and right, and these would otherwise count as one
    // object named twice.
    for (std::size_t j = 0; j < i; ++j)
      if (pieces[i] && pieces[i] == pieces[j]) {
        error = std::string("the ") + keys[j] + " and " + keys[i] + " pieces are one object";
        return false;
      }
  }
  // These defaults, and those of height and thickness below, repeat the initial values in
  // CorniceObject. They are assigned to the component even when the record omits them, so a
  // default changed in the class alone would have no effect on cornices read here.
  std::array<float, 3> widths{1, 1, 1};
  if (const nlohmann::json* value = engine::JsonMember(record, "widths")) {
    if (!value->is_array() || value->size() != 3) {
      error = "widths is not three numbers";
      return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      const nlohmann::json& w = (*value)[i];
      if (!w.is_number() || !std::isfinite(w.get<double>()) || w.get<double>() < 0) {
        error = "widths is not three numbers of at least 0";
        return false;
      }
      widths[i] = w.get<float>();
    }
  }
  float height = 0.001f, thickness = 0.001f;
  if (!CorniceSizeField(record, "height", height, error) || !CorniceSizeField(record, "thickness", thickness, error))
    return false;
  auto* cornice = object.AddComponent<CorniceObject>();
  cornice->left = pieces[0];
  cornice->center = pieces[1];
  cornice->right = pieces[2];
  cornice->widths = widths;
  cornice->height = height;
  cornice->thickness = thickness;
  return true;
}

void RegisterCorniceObjectReader() {
  // The text has to match the name in the node's extras exactly, because the record is found by
  // it.
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.Facade.CorniceObject", &ReadCorniceObject);
}

}  // namespace DuduverudIzeriv::Facade
