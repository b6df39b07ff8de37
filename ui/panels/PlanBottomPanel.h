#pragma once
// PlanBottomPanel: the plan's panel of the bottom slot: the default wall thickness and the walls
// height of the plan, in the current length units. The plan shows it when it makes a plan and
// enters 2D, and removes it when it enters 3D. Uses the Singleton creation step; OnEnable fills
// the inputs.

#include <string>

#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "ui/panels/IPanel.h"

namespace DuduverudIzeriv {

class PlanManager;
class SizeValueInput;

class PlanBottomPanel : public Singleton<PlanBottomPanel>, public IPanel {
 public:
  // The thickness a wall may take (metres).
  static constexpr engine::Vector2 kWallWidthRange{0.005f, 3.0f};
  engine::Handle<SizeValueInput> wallsWidth, wallsHeight;  // each optional
  engine::Handle<PlanManager> planManager;                 // the plan's manager when not set

  void ShowPanel(bool forceShow);
  void HidePanel();
  void Show() override { GetSceneObject().SetActive(true); }
  void Hide() override { GetSceneObject().SetActive(false); }
  void ShowHide() override { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }
  std::string GetPanelName() override { return "PlanBottomPanel"; }
  engine::ui::RectTransform* GetRectTransform() override { return PanelRect(*this); }
  // The default thickness of new walls, and the thickness of every wall of the plan (metres).
  // Zero or less (a field without a number) changes nothing and refills the fields.
  void SetDefaultWallWidth(float value);
  // The height of every wall of the plan (metres), kept within the plan's room height range; zero
  // or less changes nothing.
  void SetWallsHeight(float value);
  void FillInputs();

 protected:
  void OnEnable() override { FillInputs(); }

 private:
  PlanManager* Plan() const;
};

}  // namespace DuduverudIzeriv
