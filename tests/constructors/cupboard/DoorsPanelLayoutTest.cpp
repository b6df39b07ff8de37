// The doors page of the wardrobe panel: its rows, the door editors and their panel editors are
// laid out top down, so no two captions on the page cover each other, whatever the number of
// doors and panels or the single-template switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/SizeValueInput.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard::Doors;
using engine::SceneObject;

struct Caption {
  std::string text;
  engine::Rect rect;
};

// Every shown caption under the page, with its rectangle on the screen.
std::vector<Caption> ShownCaptions(SceneObject& page) {
  std::vector<Caption> shown;
  for (engine::ui::Text* text : page.GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetText().empty() || !text->GetSceneObject().ActiveInHierarchy()) continue;
    shown.push_back({text->GetText(), engine::ui::RectTransform::Of(text->GetSceneObject())->GetScreenRect()});
  }
  return shown;
}

bool Cover(const engine::Rect& a, const engine::Rect& b) {
  constexpr float edge = 0.5f;  // rows that only touch do not cover each other
  return a.xMin() + edge < b.xMax() && b.xMin() + edge < a.xMax() && a.yMin() + edge < b.yMax() &&
         b.yMin() + edge < a.yMax();
}

// The pairs of captions that cover each other, as "a / b" lines.
std::string Overlaps(const std::vector<Caption>& captions) {
  std::string found;
  for (std::size_t i = 0; i < captions.size(); ++i)
    for (std::size_t j = i + 1; j < captions.size(); ++j)
      if (Cover(captions[i].rect, captions[j].rect)) found += captions[i].text + " / " + captions[j].text + "\n";
  return found;
}

int Count(const std::vector<Caption>& captions, const std::string& prefix) {
  int n = 0;
  for (const Caption& c : captions) n += c.text.rfind(prefix, 0) == 0;
  return n;
}

class DoorsPanelLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Camera::SetScreenSize(1920, 1080);
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject& slot = engine::ui::CreateUIObject("Slot", &canvas->GetTransform());
    auto* rect = engine::ui::RectTransform::Of(slot);
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({360, 0});
    panel = &CreateCupboardDoorsPanel(slot, nullptr, nullptr);
    SceneObject* root = SceneObject::Create("CpbDoors");
    set = root->AddComponent<CupboardDoorsConstuctor>();
  }

  void Show(int doors) {
    if (set->Doors().empty())
      set->Init(doors, nullptr);
    else
      set->SetDoorsCount(doors);
    panel->SetDoors(set->Doors(), {}, 1, 5);
    world.StepFrames(2, 0.02f);  // the editors made before are gone
  }

  engine::World world;
  CupboardDoorsPanel* panel = nullptr;
  CupboardDoorsConstuctor* set = nullptr;
};

TEST_F(DoorsPanelLayout, ThreeDoorsOfFourPanelsShowEveryCaptionApartTopDown) {
  Show(3);
  const std::vector<Caption> captions = ShownCaptions(panel->GetSceneObject());
  EXPECT_EQ(Count(captions, "Дверь "), 3);
  EXPECT_EQ(Count(captions, "Секция "), 12);
  EXPECT_EQ(Overlaps(captions), "");
  // The doors follow one another down the page, each under the page's own rows.
  std::vector<float> doorTops;
  float rowsBottom = 1e9f;
  for (const Caption& c : captions) {
    if (c.text.rfind("Дверь ", 0) == 0) doorTops.push_back(c.rect.yMax());
    if (c.text == "Один шаблон") rowsBottom = c.rect.yMin();
  }
  ASSERT_EQ(doorTops.size(), 3u);
  EXPECT_LE(doorTops[0], rowsBottom + 0.5f);
  EXPECT_GT(doorTops[0], doorTops[1]);
  EXPECT_GT(doorTops[1], doorTops[2]);
}

TEST_F(DoorsPanelLayout, APanelCountChangedOrTheSingleTemplateKeepsTheCaptionsApart) {
  Show(2);
  std::vector<DoorView*> editors = panel->doors->DoorViews();
  ASSERT_EQ(editors.size(), 2u);
  // The first door gets two panels: the second door's editor moves up under it.
  editors[0]->SetSegmentsSliderAmount(2);
  editors[0]->ChangeSegmentsAmount(2);
  world.StepFrames(2, 0.02f);
  std::vector<Caption> captions = ShownCaptions(panel->GetSceneObject());
  EXPECT_EQ(Count(captions, "Секция "), 2 + 4);
  EXPECT_EQ(Overlaps(captions), "");
  // One template for all: only the first door's editor, still apart from the rows above.
  panel->doors->singleTamplate->SetIsOn(true);
  world.StepFrames(1, 0.02f);
  captions = ShownCaptions(panel->GetSceneObject());
  EXPECT_EQ(Count(captions, "Дверь "), 1);
  EXPECT_EQ(Overlaps(captions), "");
  // More doors than before: rebuilt, all apart.
  panel->doors->singleTamplate->SetIsOn(false);
  Show(5);
  captions = ShownCaptions(panel->GetSceneObject());
  EXPECT_EQ(Count(captions, "Дверь "), 5);
  EXPECT_EQ(Overlaps(captions), "");
}

}  // namespace

TEST_F(DoorsPanelLayout, TheCountsOfDoorsAndPanelsCarryNoLengthUnit) {
  Show(2);
  std::vector<SizeValueInput*> counts{panel->doorsAmountInput.Get()};
  for (DoorView* door : panel->doors->DoorViews()) counts.push_back(door->segmentsAmountInput.Get());
  for (SizeValueInput* count : counts) {
    ASSERT_NE(count, nullptr);
    count->SetUnits(Units::Meter);
    count->SetInput(2);
    EXPECT_FALSE(count->units.Exists());
    // Its row shows its caption and its number, nothing more.
    std::vector<std::string> texts;
    for (engine::ui::Text* t : count->GetSceneObject().GetComponentsInChildren<engine::ui::Text>(false))
      if (!t->GetText().empty()) texts.push_back(t->GetText());
    EXPECT_EQ(texts.size(), 2u) << (texts.empty() ? std::string() : texts.back());
  }
}
