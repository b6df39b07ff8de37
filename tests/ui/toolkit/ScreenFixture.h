/*
 * Gives each toolkit test its own world, input driver, canvas and event system, plus helpers to
 * place UI objects and let time pass. SetUp fixes the screen size and steps one frame before
 * building the canvas; tests then act and step the world themselves.
 */
#pragma once
// The screen of the tooltip, tip and small widget tests: an 800 by 600 canvas with an event system.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/toolkit/CustomInput.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/DragItem.h"
#include "ui/toolkit/FilterUtils.h"
#include "editor/FrameSelectionUI.h"
#include "ui/toolkit/ImageZoomTool.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/TipsController.h"
#include "ui/toolkit/TooltipItem.h"
#include "ui/toolkit/UICircleSlider.h"
#include "net/UserIconManager.h"

namespace small_widgets_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input state and settings are static and outlive a test, so they are cleared here and again
    // in TearDown.
    CustomInput::ResetState();
    engine::Settings::DeleteAll();
    drive.SetScreen(800, 600);
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }
  void TearDown() override {
    CustomInput::ResetState();
    engine::Settings::DeleteAll();
  }
  // The rectangle counts from the anchor point in the parent, not from the screen: both anchors
  // coincide and the pivot is the bottom left corner.
  SceneObject& Ui(const std::string& name, SceneObject* parent, engine::Rect r, Vector2 anchor = {0, 0}) {
    SceneObject& o = engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
    auto* rt = o.GetComponent<engine::ui::RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.position());
    rt->SetSizeDelta(r.size());
    return o;
  }
  void Run(float seconds, float dt = 0.1f) {
    // The small margin keeps float rounding from adding a frame: 0.3 seconds make three steps of
    // 0.1.
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
  }
  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace small_widgets_test
