/*
 * Turns a bundle's JSON record into a TextureGrid component. Each field is read and checked into
 * local values first, and the component is added only after the last check, so a refused record
 * leaves no half-filled grid on the object. Fields left out fall back to the component's defaults
 * for the steps, and to empty values for the folder and the pictures.
 */
#include "views/TextureGridReader.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "views/GridManager.h"

namespace DuduverudIzeriv {

namespace {

// `key` into `out` when present; false with `error` set unless it is a list of positive numbers.
bool GridStepsField(const nlohmann::json& record, const char* key, std::vector<float>& out, std::string& error) {
  const nlohmann::json* value = engine::JsonMember(record, key);
  // A missing key is no error: `out` keeps the defaults the caller put there.
  if (!value) return true;
  if (!value->is_array() || value->empty()) {
    error = std::string("TextureGrid: ") + key + " is not a list of numbers";
    return false;
  }
  // Collected aside, so a bad number late in the list leaves `out` untouched.
  std::vector<float> steps;
  for (const nlohmann::json& v : *value) {
    // The type test must come first, because get<double> throws on a value that is not a number.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() <= 0) {
      error = std::string("TextureGrid: ") + key + " holds " + v.dump() + ", not a positive number";
      return false;
    }
    steps.push_back(v.get<float>());
  }
  out = std::move(steps);
  return true;
}

// A relative path within the textures folder: no leading slash, no "..", no scheme or backslash.
bool GridPathStaysInside(const std::string& path) {
  if (path.empty()) return true;
  if (path.front() == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos) return false;
  std::size_t start = 0;
  // Walks the parts between slashes and compares each one whole: "a/../b" is refused at its second
  // part, while "a..b" passes. At the last part `end` is the path's length, so `start` moves past
  // it and the loop ends.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool ReadTextureGrid(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<TextureGrid>(object, "textured grid", error)) return false;
  if (!object.GetComponent<engine::Renderer>() && !object.GetComponentInChildren<engine::Renderer>(true)) {
    error = "TextureGrid: " + object.GetName() + " has no plane to draw the grid on";
    return false;
  }
  // Never attached to an object; it only supplies the default steps.
  TextureGrid defaults;
  std::vector<float> main = defaults.mainLinesSteps, small = defaults.smallLinesSteps;
  if (!GridStepsField(record, "mainLinesSteps", main, error) || !GridStepsField(record, "smallLinesSteps", small, error))
    return false;
  // Compared after the defaults are filled in, so a record that gives just one list must match the
  // default length of the other.
  if (main.size() != small.size()) {
    error = "TextureGrid: " + std::to_string(main.size()) + " main line steps but " + std::to_string(small.size()) +
            " small line steps";
    return false;
  }
  std::string folder;
  if (const nlohmann::json* value = engine::JsonMember(record, "texturesPath")) {
    if (!value->is_string() || !GridPathStaysInside(value->get<std::string>())) {
      error = "TextureGrid: texturesPath " + value->dump() + " is not a folder within the textures folder";
      return false;
    }
    folder = value->get<std::string>();
  }
  std::vector<std::string> pictures;
  if (const nlohmann::json* value = engine::JsonMember(record, "metricsTextures")) {
    if (!value->is_array()) {
      error = "TextureGrid: metricsTextures is not a list of picture names";
      return false;
    }
    for (const nlohmann::json& v : *value) {
      // The slash is tested here because GridPathStaysInside accepts inner slashes, and the empty
      // name because it accepts that too.
      if (!v.is_string() || v.get<std::string>().empty() || v.get<std::string>().find('/') != std::string::npos ||
          !GridPathStaysInside(v.get<std::string>())) {
        error = "TextureGrid: metricsTextures holds " + v.dump() + ", not a picture's file name";
        return false;
      }
      pictures.push_back(v.get<std::string>());
    }
    // Checked only when the key is present: with three main steps, two pictures are refused, but
    // leaving the key out is accepted.
    if (pictures.size() != main.size()) {
      error = "TextureGrid: " + std::to_string(pictures.size()) + " pictures for " + std::to_string(main.size()) +
              " levels";
      return false;
    }
  }
  // Nothing below can refuse the record any more.
  auto* grid = object.AddComponent<TextureGrid>();
  grid->mainLinesSteps = std::move(main);
  grid->smallLinesSteps = std::move(small);
  grid->texturesPath = std::move(folder);
  grid->metricsTexturesNames = std::move(pictures);
  return true;
}

// The name must match the key in the bundle's extras exactly, or this reader is not the one chosen
// for it.
void RegisterTextureGridReader() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.TextureGrid", &ReadTextureGrid);
}

}  // namespace DuduverudIzeriv
