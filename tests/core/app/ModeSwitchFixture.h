/*
 * Provides the scene in which the mode switch tests run a ProjectManager against modes that only
 * record what they are told. Each recording mode writes its calls into one shared journal, so a
 * test can check the order of hides and shows across modes as a single list. The fixture creates
 * the six modes when it is constructed. MakeSwitcher then wires them into a new switcher, and a
 * test may swap a slot before it steps the world.
 */
#pragma once
// The recording modes and the scene of the mode switch tests.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/app/ARProjectManager.h"
#include "core/app/DirazuvudOzezavoManager.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/ProjectManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "furniture/FurnitureController.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/panels/MenuManager.h"
#include "views/IARManager.h"

namespace mode_switch_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Records the mode calls in one shared journal as "<mode>.<call>".
struct Journal {
  std::vector<std::string> calls;
};

// The overrides do not call Base, so a recorded call on the plan runs none of the real plan mode's
// code.
template <class Base>
class Recording : public Base {
 public:
  std::string label;
  Journal* journal = nullptr;
  void Show() override { Note("Show"); }
  void Show(const Furniture* fur) override { Note("Show(" + (fur ? fur->name : std::string()) + ")"); }
  void Hide() override { Note("Hide"); }
  // The drag flag becomes part of the text: "Select(Стул)" without it, "Select(Стул,move)" with
  // it. A null item leaves the name empty.
  void SelectFurniture(const Furniture* fur, bool move) override {
    Note(std::string("Select(") + (fur ? fur->name : "") + (move ? ",move)" : ")"));
  }
  void ReplaceFurniture(const Furniture*) override { Note("Replace"); }
  void ShowMenu() override { Note("ShowMenu"); }
  void SetActive() override { Note("SetActive"); }

 private:
  void Note(const std::string& call) { journal->calls.push_back(label + "." + call); }
};

class ModeComponent : public engine::Component, public IProjectManager {};
using RecordingMode = Recording<ModeComponent>;
using RecordingPlan = Recording<PlanProjectManager>;

class ModeSwitch : public ::testing::Test {
 protected:
  template <class T>
  T* AddMode(const std::string& label) {
    // label and journal are filled in only after AddComponent returns, so a mode must receive no
    // recorded call before then: Note dereferences journal.
    auto* m = SceneObject::Create(label)->AddComponent<T>();
    m->label = label;
    m->journal = &journal;
    return m;
  }

  // A switcher with every mode set; its first-frame step runs at the first Step.
  ProjectManager* MakeSwitcher(CurrentMode mode, bool useSingleRoom = false) {
    auto* pm = SceneObject::Create("ProjectManager")->AddComponent<ProjectManager>();
    pm->currentMode = mode;
    pm->useSingleRoom = useSingleRoom;
    pm->planProjectManager = plan;
    pm->roomProjectManager = room;
    pm->dirazuvudOzezavoManager = viewer;
    pm->cupboardProjectManager = cupboard;
    pm->kitchenProjectManger = kitchen;
    pm->aRProjectManager = ar;
    return pm;
  }

  // Members are initialised in declaration order. The world and the journal must stay above the
  // modes, whose initialisers create scene objects and store the journal's address.
  engine::World world;
  testing_support::LogCapture log;
  Journal journal;
  RecordingPlan* plan = AddMode<RecordingPlan>("plan");
  RecordingMode* room = AddMode<RecordingMode>("room");
  RecordingMode* viewer = AddMode<RecordingMode>("viewer");
  RecordingMode* cupboard = AddMode<RecordingMode>("cupboard");
  RecordingMode* kitchen = AddMode<RecordingMode>("kitchen");
  RecordingMode* ar = AddMode<RecordingMode>("ar");
};

}  // namespace mode_switch_test
