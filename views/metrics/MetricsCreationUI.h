#pragma once
// MetricsCreationUI: the measuring toolbar. It runs one input mode at a time: a linear dimension
// by two clicks (or three, pulling the line sideways), selecting and deleting dimension lines, or
// placing a 3D note (with or without a leader line). While a line or leader line is being drawn the
// global input lock keeps other tools off the clicks. Lifecycle: OnStart finds the notes manager
// and the dimensions creator, OnUpdate steps the running mode (or, with none, deletes the selected
// note while Delete is held), OnDestroy ends the running mode.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/ToggleButton.h"
#include "views/metrics/DimensionsCreator.h"
#include "views/metrics/MarkNotes.h"

namespace DuduverudIzeriv {

class MetricsCreationUI : public engine::Component {
 public:
  class Mode {
   public:
    explicit Mode(MetricsCreationUI& ui) : UI(&ui) {}
    virtual ~Mode() = default;
    virtual void OnUpdate() = 0;
    // When the mode is left.
    virtual void OnDestroy() {}

    MetricsCreationUI* UI;
  };

  class LinearDimensionCreateMode : public Mode {
   public:
    LinearDimensionCreateMode(MetricsCreationUI& ui, bool createCapMode) : Mode(ui), m_bCreateCapMode(createCapMode) {}
    void OnUpdate() override;
    // An unfinished line (before the second click) goes.
    void OnDestroy() override;

    engine::Handle<ArrowMeter> m_currentMeter;
    engine::RaycastHit firstHit;
    bool bHasSecondClick = false;
    bool m_bCreateCapMode = false;
    bool inited = false;

   private:
    void Finish();
  };

  class DimesnsionSelectionMode : public Mode {
   public:
    using Mode::Mode;
    void OnUpdate() override;
  };

  class MarkNoteCreateMode : public Mode {
   public:
    MarkNoteCreateMode(MetricsCreationUI& ui, int prefabId, bool createLine)
        : Mode(ui), prefabId(prefabId), m_bCreateLine(createLine) {}
    void OnUpdate() override;

    int prefabId = 0;
    bool m_bCreateLine = false;
    engine::Handle<MarkNote> m_currNote;
  };

  engine::Handle<MarkNotesManager> markNotesManager;
  engine::Handle<DimensionsCreator> dimensionsCreator;
  engine::Handle<ToggleButton> noteButton, textButton, sizeButton;
  engine::Handle<ToggleButton> sizeWithCapButton, noteWithLineRectangle, noteWithLineCircle;
  engine::Handle<engine::SceneObject> sensorsToggle;
  bool enableSensorsUI = false;
  engine::Color dimensionsColor{0, 0, 1, 1};
  float dimensionsLineWidth = 1;

  void StartCreateLinearDimension();
  void StartCreateLinearDimensionWithCap();
  void StartSelectLinearDimensions();
  void StartCreateMarkNote(int index);
  // Template 1 with a leader line.
  void StartCreateMarkNoteWithLine();
  // The running mode is left (OnDestroy) and `mode` runs; null ends it, switching the toolbar's
  // buttons off and releasing the input lock.
  void ChangeMode(std::unique_ptr<Mode> mode);
  Mode* CurrentMode() const { return m_currentMode.get(); }

  void ClearMarkNotes();
  void ClearDimensions();
  void SetActiveMarkNotes(bool active);
  void SetActiveDimensions(bool active);
  void SetActiveSensorUI(bool active);

  static engine::Ray GetMouseRay() { return DimensionsCreator::GetMouseRay(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Mode> m_currentMode;
  std::unique_ptr<Mode> retired_;  // a mode that ended inside its own step, freed next frame
};

}  // namespace DuduverudIzeriv
