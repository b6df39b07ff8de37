// The additional parts' picture entry of the program's settings panel (its start scene, headless):
// the pointer over a copy of the entry shows the whole name, leaving it cuts the name back to its
// one line; each copy works on its own name, not on the template's.
#include <gtest/gtest.h>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/catalog/BaseItemsPanel.h"
#include "ui/toolkit/icons/ItemTextSizeFitter.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_part_picture_name_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

TEST(PartPictureNameRoad, ThePointerOverAPartsPictureShowsItsWholeNameAndLeavingCutsItBack) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  AdditionalPartsImageView* imageTemplate = nullptr;
  for (AdditionalPartsImageView* v : program.World().FindObjectsOfType<AdditionalPartsImageView>(true))
    if (v->GetSceneObject().GetName() == "AdditionalPartsImageView") imageTemplate = v;
  ASSERT_NE(imageTemplate, nullptr) << "the settings panel's picture chooser template";

  // A chooser made from the template, as a group with pictures makes it.
  engine::SceneObject* made = engine::SceneObject::Instantiate(imageTemplate->GetSceneObject());
  ASSERT_NE(made, nullptr);
  made->SetActive(true);
  program.Frames(2);
  AdditionalPartsImageView* chooser = made->GetComponent<AdditionalPartsImageView>();
  ASSERT_NE(chooser, nullptr);
  BaseItemView* entry = chooser->icon.Get();
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(&entry->GetSceneObject().GetTransform().GetParent()->GetSceneObject(), made) << "the copy's own entry";
  ItemTextSizeFitter* fitter = entry->GetComponent<ItemTextSizeFitter>();
  ASSERT_NE(fitter, nullptr) << "the entry shows its whole name on demand";
  ASSERT_TRUE(fitter->title.Exists());
  EXPECT_EQ(fitter->title.Get(), entry->title.Get()) << "the copy's own name, not the template's";
  ASSERT_TRUE(fitter->titleSizeFitter.Exists());
  EXPECT_EQ(&fitter->titleSizeFitter->GetSceneObject(), &entry->title->GetSceneObject());
  EXPECT_FALSE(fitter->titleSizeFitter->IsEnabled());

  engine::ui::PointerEventData pointer;
  entry->OnPointerEnter(pointer);
  EXPECT_TRUE(fitter->titleSizeFitter->IsEnabled()) << "the pointer over it shows the whole name";
  entry->OnPointerExit(pointer);
  EXPECT_FALSE(fitter->titleSizeFitter->IsEnabled());
  EXPECT_FLOAT_EQ(entry->title->GetRectTransform().GetRect().height, 18) << "back to one line";
  engine::SceneObject::Destroy(made);
}

}  // namespace

}  // namespace app_part_picture_name_road_test_file
