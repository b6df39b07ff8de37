#pragma once
// TransformPanel: the bottom-slot panel with the scale, position and rotation tabs of the selected
// room object, each a TransformParamsValues. The editor refreshes it every frame
// (UpdateTransform); the tab whose values change (a gizmo drag) comes forward and its selection
// event says false (not by click).

#include <functional>

#include "catalog/model/Size.h"
#include "engine/core/Event.h"
#include "ui/panels/SlotPanel.h"
#include "ui/panels/TransformParamsValues.h"
#include "ui/toolkit/TabWithIndicator.h"

namespace DuduverudIzeriv {

class TransformPanel : public SlotPanel {
 public:
  using Axis = std::function<void(float)>;

  engine::Handle<TransformParamsValues> scale, position, rotation;
  engine::Handle<TabWithIndicator> positionTab, rotationTab, scaleTab;
  bool showScale = true, showPosition = true, showRotation = true;
  engine::Event<bool> onSelectScale, onSelectPosition, onSelectRotation;
  engine::Handle<engine::SceneObject> currentPanel;
  bool showByClick = true;

  void SetScale(const Size& size, float x, float y, float z, Axis xCallback, Axis yCallback, Axis zCallback,
                std::function<void(const BaseSize&)> sizeCallback, Units units);
  void SetPosition(float x, float y, float z, Axis xCallback, Axis yCallback, Axis zCallback, Units units);
  void SetRotation(float x, float y, float z, Axis xCallback, Axis yCallback, Axis zCallback, Units units);
  void ShowScale() { ShowGroup(scale.Get(), onSelectScale); }
  void ShowPosition() { ShowGroup(position.Get(), onSelectPosition); }
  void ShowRoatation() { ShowGroup(rotation.Get(), onSelectRotation); }
  void SelectScale();
  void SelectPosition();
  void SelectRoatation();
  void ShowAndSelectScale();
  void ShowAndSelectPosition();
  void ShowAndSelectRotation();
  void SetSelectionCallbacks(std::function<void(bool)> onMove, std::function<void(bool)> onScale,
                             std::function<void(bool)> onRotation);
  void UpdateTransform(float sx, float sy, float sz, float px, float py, float pz, float rx, float ry, float rz);
  void UpdateOnlyPosition(float x, float y, float z);
  TransformParamsValues* GetCurrentActivePanel() const;
  void DeactivateAllPanels();
  void HidePanel();
  std::string GetPanelName() override { return "TransformPanel"; }

 // Binds the tab buttons to their field groups (once; also done on the first frame).
  void BindTabs();

 protected:
  void OnStart() override { BindTabs(); }

 private:
  bool tabsBound_ = false;
  void ShowGroup(TransformParamsValues* group, engine::Event<bool>& selected);
  static void Select(TabWithIndicator* tab, TransformPanel& panel, void (TransformPanel::*show)());
};

}  // namespace DuduverudIzeriv
