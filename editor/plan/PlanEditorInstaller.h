#pragma once
// The 2D plan editor in the start scene, on its own canvas: the plan UI, its mode buttons (edit
// nodes, draw walls, substrate; each enters the 2D view first; the current one is highlighted),
// the 2D / 3D view switch, kept at the top right of the screen, the substrate mode's button that
// loads a picture chosen in the desktop's open dialog (or, where none opens, named by its typed
// file path), and the frame of the selected object in the 2D view.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class PlanManager;

// The substrate picture's open dialog and the prompt typed where none opens.
inline constexpr const char* kSubstrateDialogTitle = "Подложка";
inline constexpr const char* kSubstrateDialogFilter = "Картинки (PNG, JPEG)|*.png;*.jpg;*.jpeg";
inline constexpr const char* kSubstratePathHint = "Путь к файлу картинки (PNG, JPEG)";

void InstallPlanEditor(StartScene& scene, PlanManager& plan);

}  // namespace DuduverudIzeriv
