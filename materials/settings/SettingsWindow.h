#pragma once
// The settings windows of the right slot: the common (editor) settings, opened by the top-left
// "Настройки" button, and the graphics menu with the quality and resolution lists, the
// reflection-probe slider and the cache folder, opened from it by "Графика".

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class CommonSettings;
class GraphicMenu;

struct SettingsWindows {
  CommonSettings* common = nullptr;
  GraphicMenu* graphicMenu = nullptr;
};

SettingsWindows CreateSettingsWindows(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
