#pragma once
// OctanePanoramasManager: the panorama viewer mode's entry in the mode switch.

#include "core/base/IProjectManager.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

// Not built yet: the panorama viewer; every IProjectManager call does nothing.
class OctanePanoramasManager : public engine::Component, public IProjectManager {
 public:
  void Show() override {}
  void Show(const Furniture* /*fur*/) override {}
  void Hide() override {}
  void SelectFurniture(const Furniture* /*fur*/, bool /*move*/) override {}
  void ReplaceFurniture(const Furniture* /*fur*/) override {}
  void ShowMenu() override {}
  void SetActive() override {}

  // Asks the mode switcher to enter (true) or leave (false) the panorama viewer.
  void SetActivePanoramaViewerMode(bool active);
};

}  // namespace DuduverudIzeriv
