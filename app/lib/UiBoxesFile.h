#pragma once
// The interface's drawn boxes as a JSON file, for tests that drive the program from outside: the
// program writes the file whenever it is missing, so a reader asks for a fresh one by removing it.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class World;
namespace ui {
struct DrawnBox;
}
}  // namespace engine

namespace interior {

// {"frame": N, "screen": [w, h], "boxes": [{"name", "path", "key", "type", "control",
//  "rect": [x, y, w, h], "shown": [...], "text", "textBox": [...], "textShown": [...], "textCut",
//  "interactable", "raycastTarget", "order"}, ...]} in screen pixels from the top left. The text
// keys are a text's only. Texts are UTF-8 (a byte that is not is written as U+FFFD); a number
// that is not finite is written as null.
std::string UiBoxesJson(const std::vector<engine::ui::DrawnBox>& boxes, long long frame, int screenWidth,
                        int screenHeight);
std::string UiBoxesJson(const engine::World& world, long long frame, int screenWidth, int screenHeight);

// Writes the file when it does not exist, whole at once for a reader (written beside it and renamed
// over it); false when the write failed.
bool WriteUiBoxesWhenAsked(const std::filesystem::path& file, const engine::World& world, long long frame,
                           int screenWidth, int screenHeight);

}  // namespace interior
