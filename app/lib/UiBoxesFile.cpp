#include "app/lib/UiBoxesFile.h"

#include <system_error>

#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/DrawnBoxes.h"

namespace interior {
namespace {

nlohmann::ordered_json RectJson(const engine::Rect& r) {
  return nlohmann::ordered_json::array({r.x, r.y, r.width, r.height});
}

}  // namespace

std::string UiBoxesJson(const engine::World& world, long long frame, int screenWidth, int screenHeight) {
  nlohmann::ordered_json j;
  j["frame"] = frame;
  j["screen"] = nlohmann::ordered_json::array({screenWidth, screenHeight});
  nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
  for (const engine::ui::DrawnBox& b : engine::ui::CollectDrawnBoxes(world, screenHeight)) {
    nlohmann::ordered_json e;
    e["name"] = b.name;
    e["path"] = b.path;
    e["key"] = b.key;
    e["type"] = b.type;
    e["control"] = b.control;
    e["rect"] = RectJson(b.rect);
    e["shown"] = RectJson(b.shown);
    if (b.type == "Text") {
      e["text"] = b.text;
      e["textBox"] = RectJson(b.textBox);
      e["textShown"] = RectJson(b.textShown);
      e["textCut"] = b.textCut;
    }
    e["interactable"] = b.interactable;
    e["raycastTarget"] = b.raycastTarget;
    e["order"] = b.order;
    boxes.push_back(std::move(e));
  }
  j["boxes"] = std::move(boxes);
  return engine::JsonDumpOrdered(j);
}

bool WriteUiBoxesWhenAsked(const std::filesystem::path& file, const engine::World& world, long long frame,
                           int screenWidth, int screenHeight) {
  std::error_code code;
  if (std::filesystem::exists(file, code) || code) return !code;
  std::string error;
  if (!engine::WriteFileAtomic(file, UiBoxesJson(world, frame, screenWidth, screenHeight), &error)) {
    engine::Log::Error("The interface boxes could not be written to " + file.string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace interior
