#pragma once
// The interface's drawn boxes as a JSON file, for tests that drive the program from outside: the
// program writes the file whenever it is missing, so a reader asks for a fresh one by removing it.
#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace interior {

// {"frame": N, "screen": [w, h], "boxes": [{"name", "path", "key", "type", "control",
//  "rect": [x, y, w, h], "shown": [...], "text", "textBox": [...], "textShown": [...], "textCut",
//  "interactable", "raycastTarget", "order"}, ...]} in screen pixels from the top left.
std::string UiBoxesJson(const engine::World& world, long long frame, int screenWidth, int screenHeight);

// Writes the file (atomically) when it does not exist; false when the write failed.
bool WriteUiBoxesWhenAsked(const std::filesystem::path& file, const engine::World& world, long long frame,
                           int screenWidth, int screenHeight);

}  // namespace interior
