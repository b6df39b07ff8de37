// The hierarchy view and the restyling tools on real scene objects: captured trees and their rows,
// hiding and folding, colour themes matched by hex text, static and dynamic fonts, and vector
// icons resized by name, size and vector size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/tools/ObjectHierarchy.h"
#include "content/tools/UiRestylingTools.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/KitControls.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// The tests create objects without naming a world, so the fixture keeps one alive around the whole
// body. Members are destroyed in reverse order, which ends the log capture before the world is
// torn down.
class AuthoringScreenToolsTest : public ::testing::Test {
 protected:
  SceneObject& Child(const std::string& name, SceneObject& parent) {
    return engine::ui::CreateUIObject(name, &parent.GetTransform());
  }
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(AuthoringScreenToolsTest, TheHierarchyIsCapturedDepthFirstAndShownAsRowsThatHideAndFold) {
  SceneObject* root = SceneObject::Create("Комната");
  SceneObject* a = SceneObject::Create("А");
  a->GetTransform().SetParent(&root->GetTransform());
  SceneObject* a1 = SceneObject::Create("А1");
  a1->GetTransform().SetParent(&a->GetTransform());
  SceneObject* b = SceneObject::Create("Б");
  b->GetTransform().SetParent(&root->GetTransform());
  auto* hierarchy = root->AddComponent<ObjectHierarchy>();
  hierarchy->FillHierarchy();
  ASSERT_NE(hierarchy->ParentNode, nullptr);
  EXPECT_EQ(hierarchy->ParentNode->Object(), root);
  EXPECT_EQ(hierarchy->ParentNode->Parent, nullptr);
  ASSERT_EQ(hierarchy->ParentNode->Nodes.size(), 2u);
  ObjectHierarchyNode& nodeA = *hierarchy->ParentNode->Nodes[0];
  EXPECT_EQ(nodeA.Object(), a);
  EXPECT_EQ(nodeA.Parent, hierarchy->ParentNode.get());
  ASSERT_EQ(nodeA.Nodes.size(), 1u);
  EXPECT_EQ(nodeA.Nodes[0]->Object(), a1);
  EXPECT_TRUE(hierarchy->ParentNode->Nodes[1]->Nodes.empty());

  // The row template: a label and a container of its own.
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  SceneObject& rowObject = Child("Row", canvas);
  auto* rowTemplate = rowObject.AddComponent<ObjectHierarchyItem>();
  rowTemplate->Text = Child("Label", rowObject).AddComponent<engine::ui::Text>();
  rowTemplate->Container = &Child("Rows", rowObject);
  // The template names itself as RowTemplate, so that rows built from it can in turn build the
  // rows below them: Комната, then А, then А1.
  rowTemplate->RowTemplate = rowTemplate;
  rowObject.SetActive(false);
  auto* view = Child("View", canvas).AddComponent<ObjectHierarchyView>();
  view->RowTemplate = rowTemplate;
  view->Container = &Child("Content", view->GetSceneObject());
  ObjectHierarchyItem* top = view->Init(hierarchy->ParentNode.get());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Text->GetText(), "Комната");
  ASSERT_EQ(top->ObjectHierarchyItems.size(), 2u);
  ObjectHierarchyItem* rowA = top->ObjectHierarchyItems[0].Get();
  EXPECT_EQ(rowA->Text->GetText(), "А");
  ASSERT_EQ(rowA->ObjectHierarchyItems.size(), 1u);
  EXPECT_EQ(rowA->ObjectHierarchyItems[0]->Text->GetText(), "А1");
  // Nested rows hang in the Container of their parent row, not in the view's Content. That is what
  // lets one row fold its own branch.
  EXPECT_EQ(&rowA->GetSceneObject().GetTransform().GetParent()->GetSceneObject(), top->Container.Get());

  // Hiding acts on the captured scene object and leaves the rows alone. А is switched off and А1
  // counts as inactive through its parent, hence the check of ActiveInHierarchy and not of its own
  // flag.
  rowA->SetVisibleObject(false);
  EXPECT_FALSE(a1->ActiveInHierarchy());
  EXPECT_TRUE(rowA->ObjectHierarchyItems[0].Exists());
  rowA->ShowItems(false);
  EXPECT_FALSE(rowA->Container->ActiveSelf());
  // Clearing empties the list and the container within the same call, without waiting for a frame.
  // rowA points at one of the removed rows and is not used past this line.
  top->ClearItems();
  EXPECT_TRUE(top->ObjectHierarchyItems.empty());
  EXPECT_EQ(top->Container->GetTransform().GetChildCount(), 0u);

  // An object without children: a root with no nodes and a single row.
  auto* lone = SceneObject::Create("Один")->AddComponent<ObjectHierarchy>();
  lone->FillHierarchy();
  EXPECT_TRUE(lone->ParentNode->Nodes.empty());
  ObjectHierarchyItem* single = view->Init(lone->ParentNode.get());
  EXPECT_TRUE(single->ObjectHierarchyItems.empty());
  // DestroyImmediate removes the object at once, so the row now outlives what it stands for; the
  // call after it passes if it simply returns.
  engine::Object::DestroyImmediate(&lone->GetSceneObject());
  single->SetVisibleObject(false);  // the object is gone: nothing
}

TEST_F(AuthoringScreenToolsTest, ImagesMoveToTheNewThemeByColourIdAndUnknownColoursStay) {
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  auto* known = Child("Фон", canvas).AddComponent<engine::ui::Image>();
  known->SetColor({1.0f, 0.0f, 0.0f, 0.5f});  // alpha is not compared after the theme is made opaque
  SceneObject& hidden = Child("Скрытый", canvas);
  auto* mark = hidden.AddComponent<engine::ui::Image>();
  mark->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
  hidden.SetActive(false);
  auto* stranger = Child("Чужой", canvas).AddComponent<engine::ui::Image>();
  stranger->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  auto* tool = SceneObject::Create("Tool")->AddComponent<ChangeColor>();
  tool->canvas = &canvas;
  // Ids tie the two themes together: id 1 is red here and dark grey in the other, id 2 is blue
  // here and yellow there. The flag marks the theme that InitCurrentColorPreset takes as the
  // current one.
  ColorsPressets light{"Светлая", true, {{{1, 0, 0, 0.5f}, 1}, {{0, 0, 1, 0.2f}, 2}}};
  ColorsPressets dark{"Тёмная", false, {{{0.1f, 0.1f, 0.1f, 0.3f}, 1}, {{0.9f, 0.9f, 0.0f, 1}, 2}}};
  tool->pressets = {light, dark};
  ASSERT_TRUE(tool->InitCurrentColorPreset());
  known->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_FALSE(tool->SelectNewPresset(5));
  ASSERT_TRUE(tool->SelectNewPresset(1));
  EXPECT_FALSE(tool->pressets[0].isActive);
  EXPECT_TRUE(tool->pressets[1].isActive);
  // Collecting twice must not list an image twice. The count of 3 also takes in the image whose
  // object is switched off.
  tool->GetCanvasObjects();
  tool->GetCanvasObjects();
  EXPECT_EQ(tool->CollectedCount(), 3u);
  tool->ChangePresset();
  // The grey comes through id 1: 0.1 * 255 = 25.5, rounded to 26, which is 1A. Its alpha of 0.3 in
  // the theme comes out as FF because the themes are made opaque.
  EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGBA(known->GetColor()), "1A1A1AFF");
  EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGBA(mark->GetColor()), "E6E600FF");
  EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGBA(stranger->GetColor()), "336699FF");
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "Not Found Id for color 336699FF"));
  tool->ClearObj();
  EXPECT_EQ(tool->CollectedCount(), 0u);
  // Over again: the new theme is now the current one.
  ASSERT_TRUE(tool->InitCurrentColorPreset());
  ASSERT_TRUE(tool->SelectNewPresset(0));
  tool->GetCanvasObjects();
  tool->ChangePresset();
  // The way back relies on the same ids: the image is now 1A1A1AFF, which is id 1 in the dark
  // theme, and id 1 in the light theme is red.
  EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGBA(known->GetColor()), "FF0000FF");
}

TEST_F(AuthoringScreenToolsTest, TextsTakeTheStaticFontOfTheirSizeAndGetTheirDynamicFontBack) {
  std::shared_ptr<engine::ui::Font> dynamic = engine::ui::Font::Load(engine::ui::kDefaultFontPath);
  std::shared_ptr<engine::ui::Font> size14 = engine::ui::Font::Load(engine::ui::kDefaultFontPath);
  std::shared_ptr<engine::ui::Font> size16 = engine::ui::Font::Load(engine::ui::kDefaultFontPath);
  ASSERT_TRUE(dynamic && size14 && size16);
  auto* tool = SceneObject::Create("Tool")->AddComponent<ChangeFonts>();
  // A record's name is the dynamic font's name followed by the size. The third has a base name
  // that belongs to no font in dynamicFonts, so size 16 alone is not enough to pick it.
  tool->staticFonts = {{size14, dynamic->GetName() + "14", 14}, {size16, dynamic->GetName() + "16", 16},
                       {size16, "Другое имя16", 16}};
  tool->dynamicFonts = {dynamic};
  tool->SetValuesInDictionary();
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  auto* at16 = Child("16", canvas).AddComponent<engine::ui::Text>();
  at16->font = dynamic;
  at16->fontSize = 16;
  auto* at15 = Child("15", canvas).AddComponent<engine::ui::Text>();
  at15->font = dynamic;
  at15->fontSize = 15;
  // The size must match exactly: 16 has a static font, while 15 lies between 14 and 16 and keeps
  // the dynamic one instead of taking a neighbour.
  tool->StartChangeFonts({at16, at15});
  EXPECT_EQ(at16->font, size16);
  EXPECT_EQ(at15->font, dynamic);
  tool->ReverseFonts();
  EXPECT_EQ(at16->font, dynamic);
  EXPECT_EQ(ChangeFonts::BaseName("Roboto14"), "Roboto");
  // The name is cut at its first digit, not just at a trailing number, so a digit in the middle
  // drops the rest as well.
  EXPECT_EQ(ChangeFonts::BaseName("Ro2boto"), "Ro");
}

TEST_F(AuthoringScreenToolsTest, VectorIconsOfTheNameAndSizeWithinThreeAreResized) {
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  // Builds a button with the icon as its child and returns the icon's image. The 32 by 32 size is
  // set on the child, so a match on the button's name has to take the size from the icon below it.
  auto icon = [&](const std::string& name, float vector) {
    SceneObject& button = Child(name, canvas);
    SceneObject& shape = Child(name + "Shape", button);
    shape.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({32, 32});
    auto* image = shape.AddComponent<engine::ui::VectorImage>();
    image->vectorSize = vector;
    return image;
  };
  // The wanted vector size is 24 with a tolerance of 3: 27 is just inside, 28 just outside. The
  // third icon has exactly 24 but fails on its name.
  engine::ui::VectorImage* near = icon("IconClose", 27);
  engine::ui::VectorImage* far = icon("IconOpen", 28);
  engine::ui::VectorImage* other = icon("Label", 24);
  auto* tool = SceneObject::Create("Tool")->AddComponent<ChangeVectorImageSize>();
  tool->canvas = &canvas;
  tool->imageName = "Icon";
  tool->imageSize = {32, 32};
  tool->vectorSize = 24;
  tool->newImageSize = {40, 40};
  tool->newVectorSize = 30;
  // "IconClose" matches through its icon; its "IconCloseShape" no longer does once changed.
  EXPECT_EQ(tool->FindAndChangeInCanvas(), 1);
  EXPECT_FLOAT_EQ(near->vectorSize, 30.0f);
  EXPECT_FLOAT_EQ(far->vectorSize, 28.0f);
  EXPECT_FLOAT_EQ(other->vectorSize, 24.0f);
  EXPECT_FLOAT_EQ(near->GetSceneObject().GetComponent<engine::ui::RectTransform>()->GetSizeDelta().x, 40.0f);

  // 21 is the lower edge of the tolerance, 24 - 3. The earlier icons stay out: one was changed to
  // 30, one is at 28 and one has the wrong name.
  engine::ui::VectorImage* again = icon("IconMenu", 21);
  EXPECT_EQ(tool->FindAndChange(), 1);
  EXPECT_FLOAT_EQ(again->vectorSize, 30.0f);
  // The matched object is resized, not its icon.
  auto* button = again->GetSceneObject().GetTransform().GetParent()->GetSceneObject().GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(button->GetSizeDelta().x, 40.0f);
  EXPECT_FLOAT_EQ(again->GetSceneObject().GetComponent<engine::ui::RectTransform>()->GetSizeDelta().x, 32.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "IconMenu IconMenuShape"));
}

}  // namespace
}  // namespace DuduverudIzeriv
