// The small information form through the program itself (its start scene, headless, scripted
// input): the pointer resting on a catalog card opens the card's small form beside the catalog
// panel after the delay, with the item's name, size and price; leaving the card hides it.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/toolkit/CustomInput.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_information_form_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::Centre;
using testing_support::ClickAt;
using testing_support::Move;

const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Столы","id":141,"subCatatlogs":[{"name":"Обеденные","id":142,
  "furnitures":[{"name":"Стол Лофт","id":143,"price":12500,"size":{"width":1.2,"height":0.75,"length":0.8}},
                {"name":"Стул Венский","id":144,"price":3100,"size":{"width":0.45,"height":0.9,"length":0.5}}]}]}]})";

TEST(InformationFormRoad, ThePointerRestingOnACatalogCardOpensItsSmallFormAfterTheDelay) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  CatalogMenuManager* menus = testing_support::ShowTheMainCatalog(program);
  ASSERT_NE(menus, nullptr);
  CatalogItemBase* tables = menus->mainCatalog->FindItem("Столы");
  ASSERT_NE(tables, nullptr);
  // The cards open under the resting pointer: a card that appears there opens its form by itself,
  // and where the cards leave the pointer clear none opens.
  const engine::Vector2 pointer = Centre(tables->GetSceneObject());
  program.Play(ClickAt(tables->GetSceneObject()), 60);
  FurnitureInformationFormManager* forms = FurnitureInformationFormManager::inst();
  ASSERT_NE(forms, nullptr);
  SceneObject* formObject = forms->furnitureInformationForm.Get();
  ASSERT_NE(formObject, nullptr);
  bool cardUnderPointer = false;
  for (auto& h : menus->itemsPanel->furnitureItems)
    if (h.Exists() && h->GetSceneObject().ActiveInHierarchy())
      if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(h->GetSceneObject()))
        cardUnderPointer = cardUnderPointer || rect->ContainsScreenPoint(pointer);
  EXPECT_EQ(formObject->ActiveSelf(), cardUnderPointer) << "a card that appears under the pointer counts as pointed at";
  program.Play("move 1200 500\nwait 3\n", 2);
  EXPECT_FALSE(formObject->ActiveSelf()) << "the pointer off the cards";
  SubcatalogItemsPanel* panel = menus->itemsPanel.Get();
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  FurnitureItem* chair = nullptr;
  for (auto& h : panel->furnitureItems)
    if (h.Exists() && h->furniture && h->furniture->name == "Стул Венский") chair = h.Get();
  ASSERT_NE(chair, nullptr);
  program.Frames(40);
  ASSERT_TRUE(chair->HasPoolView());

  // (A script's trailing wait plays no frames: the frames after it are Play's own.)
  program.Play(Move(Centre(chair->GetSceneObject())), 20);
  SceneObject* hit = CustomInput::GetSelectedObject();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetName(), "FurnitureItem(Clone)") << "the card is under the pointer";
  EXPECT_FALSE(formObject->ActiveSelf()) << "not before the delay";
  program.Frames(40);
  ASSERT_TRUE(formObject->ActiveSelf()) << "the small form after the delay";
  auto* form = formObject->GetComponent<FurnitureInformationForm>();
  EXPECT_EQ(form->furnitureName->GetText(), "Стул Венский");
  EXPECT_EQ(form->furnituresize->GetText(), "0,45x0,9x0,5");
  EXPECT_EQ(form->priceFurniture->GetText(), "3100");
  const engine::Rect formRect = engine::ui::RectTransform::Of(*formObject)->GetScreenRect();
  const engine::Rect panelRect = forms->furnitureItemsPanel->GetScreenRect();
  EXPECT_GE(formRect.x, panelRect.x + panelRect.width - 1) << "beside the catalog panel";
  const engine::Texture2D shot = program.Shot(true);
  const engine::Color inside = testing_support::MeanColor(shot, static_cast<int>(formRect.x) + 10, static_cast<int>(formRect.y) + 10,
                                                          static_cast<int>(formRect.x + formRect.width) - 10,
                                                          static_cast<int>(formRect.y + 40));
  EXPECT_GT(inside.r + inside.g + inside.b, 2.7f) << "the picture shows the white form";

  // Leaving the card hides it.
  program.Play("move 1200 500\nwait 3\n", 2);
  EXPECT_FALSE(formObject->ActiveSelf());
}

}  // namespace

}  // namespace app_information_form_road_test_file
