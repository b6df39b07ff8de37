// The furniture UI of the catalog: the small and big information forms (rows hidden for empty
// values, the maker hidden by the company's flag, the typed price kept as the item's price), the
// alternatives panel (a module's group, none for an item the catalog does not know, sensors by
// activator), the object groups panel (tabs and body for the visible groups) and the
// single-furniture view's stage (a borrowed object goes back exactly; a created one of size zero
// takes its model's size).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "prices/PriceManager.h"
#include "scene/room/RoomObject.h"
#include "ui/catalog/AlternativesPanel.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

SceneObject& Ui(const char* name, SceneObject& parent) { return engine::ui::CreateUIObject(name, &parent.GetTransform()); }

// Adds a child that holds just a text and returns the component, ready to be assigned to a form's
// field.
engine::ui::Text* TextIn(const char* name, SceneObject& parent) { return Ui(name, parent).AddComponent<engine::ui::Text>(); }

// Gives each test a canvas and hand-wired forms and cards. The forms come without layout, so tests
// that check positions or growth set the rectangles themselves.
class FurnitureUi : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
  }
  // The flags are static and outlive the fixture. The row test ends with the small form's flag set
  // to true, which would hide the maker in later tests.
  void TearDown() override {
    FurnitureInformationForm::hideFactoryName = false;
    BigFurnitureInformationFormView::hideFactoryName = false;
  }

  // Wires a small form as the program would find it: hidden, with each value text inside the row
  // object that is switched off when the value is empty. Name is the exception, as it has no row
  // of its own.
  FurnitureInformationForm& SmallForm() {
    SceneObject& o = Ui("Form", *canvas);
    auto* form = o.AddComponent<FurnitureInformationForm>();
    // The form's visible object is the component's own object, so showing or hiding one does the
    // same to the other.
    form->informationForm = &o;
    form->furnitureName = TextIn("Name", o);
    form->sizeGameObj = &Ui("Size", o);
    form->furnituresize = TextIn("Text", *form->sizeGameObj);
    form->factoryGameObj = &Ui("Factory", o);
    form->factoryFurniture = TextIn("Text", *form->factoryGameObj);
    form->priceGameObj = &Ui("Price", o);
    form->priceFurniture = TextIn("Text", *form->priceGameObj);
    form->descriptionObj = &Ui("Description", o);
    form->descriptionFurniture = TextIn("Text", *form->descriptionObj);
    o.SetActive(false);
    return *form;
  }

  // The description row 22 high near the form's bottom, its value in its right 65 %, 12 high type.
  static void LayDescriptionRow(FurnitureInformationForm& form) {
    // Offsets are measured from the form's top edge: from -210 to -232, hence 22 high. On a form
    // 260 wide the 10 margins leave 240 for the row, and the value takes 0.65 of that, 156.
    auto* rowRect = engine::ui::RectTransform::Of(*form.descriptionObj);
    rowRect->SetAnchorMin({0, 1});
    rowRect->SetAnchorMax({1, 1});
    rowRect->SetOffsetMin({10, -232});
    rowRect->SetOffsetMax({-10, -210});
    auto* valueRect = engine::ui::RectTransform::Of(form.descriptionFurniture->GetSceneObject());
    valueRect->SetAnchorMin({0.35f, 0});
    valueRect->SetAnchorMax({1, 1});
    valueRect->SetSizeDelta({0, 0});
    form.descriptionFurniture->fontSize = 12;
  }

  // Unlike the small form it starts visible. The input field lies inside the price row and starts
  // off, so a test can see whether filling the form switches it on.
  BigFurnitureInformationFormView& BigForm() {
    SceneObject& o = Ui("BigForm", *canvas);
    auto* form = o.AddComponent<BigFurnitureInformationFormView>();
    form->informationForm = &o;
    form->furnitureName = TextIn("Name", o);
    form->sizeGameObj = &Ui("Size", o);
    form->furnitureSize = TextIn("Text", *form->sizeGameObj);
    form->factoryGameObj = &Ui("Factory", o);
    form->factoryFurniture = TextIn("Text", *form->factoryGameObj);
    form->priceGameObj = &Ui("Price", o);
    form->priceFurniture = TextIn("Text", *form->priceGameObj);
    SceneObject& field = Ui("Input", *form->priceGameObj);
    form->editablePrice = field.AddComponent<engine::ui::InputField>();
    field.SetActive(false);
    form->descriptionObj = &Ui("Description", o);
    form->descriptionFurniture = TextIn("Text", *form->descriptionObj);
    return *form;
  }

  // The card keeps a pointer to the caller's item. The item must outlive the card, and changes
  // made to it afterwards are seen the next time the card is shown.
  FurnitureItem& Card(Furniture& item) {
    SceneObject& o = Ui("Card", *canvas);
    auto* card = o.AddComponent<FurnitureItem>();
    card->furniture = &item;
    return *card;
  }

  engine::World world;
  SceneObject* canvas = nullptr;
};

TEST_F(FurnitureUi, TheSmallFormHidesTheRowsWithoutValues) {
  FurnitureInformationForm& form = SmallForm();
  // The first line holds the inputs, with `hideMaker` going into the static flag; the last line
  // holds the expected visibility of the four rows.
  struct Case {
    std::string width, height, depth, maker, price, description;
    bool hideMaker;
    bool size, makerRow, priceRow, descriptionRow;
  };
  // The third case carries the finer rules: one non-zero dimension is not enough for the size row,
  // a price of "0" counts as no price, and a maker that is given is still hidden by the flag.
  const std::vector<Case> cases = {
      {"0", "0", "0", "", "", "", false, false, false, false, false},
      {"1,2", "0,75", "0,8", "Лофт", "12500", "Стол", false, true, true, true, true},
      {"1,2", "0", "0", "Лофт", "0", "", true, true, false, false, false},
  };
  for (const Case& c : cases) {
    FurnitureInformationForm::hideFactoryName = c.hideMaker;
    // One form serves the cases in turn, so each call must also switch rows back on: the second
    // case needs the four rows that the first one hid.
    form.ViewFurnitureInformationForm("Стол", nullptr, {}, {}, c.width, c.height, c.depth, c.maker, c.price,
                                      c.description);
    EXPECT_TRUE(form.informationForm->ActiveSelf());
    EXPECT_EQ(form.sizeGameObj->ActiveSelf(), c.size) << c.width;
    EXPECT_EQ(form.factoryGameObj->ActiveSelf(), c.makerRow) << c.maker;
    EXPECT_EQ(form.priceGameObj->ActiveSelf(), c.priceRow) << c.price;
    EXPECT_EQ(form.descriptionObj->ActiveSelf(), c.descriptionRow);
  }
  // The sizes are texts and go into the row as given, decimal commas included, in the order width,
  // height, depth.
  form.ViewFurnitureInformationForm("Стол", nullptr, {}, {}, "1,2", "0,75", "0,8", "", "", "");
  EXPECT_EQ(form.furnituresize->GetText(), "1,2x0,75x0,8");
}

// Two cards are shown in one form: first an item with a fixed price, then one whose price may be
// typed, then the first again. This checks what filling the form switches and what it leaves from
// the item before.
TEST_F(FurnitureUi, TheBigFormShowsAnEditablePriceAndKeepsTheTypedOne) {
  PriceManager* prices = SceneObject::Create("PriceManager")->AddComponent<PriceManager>();
  ASSERT_NE(prices, nullptr);
  BigFurnitureInformationFormView& form = BigForm();
  Furniture plain;
  plain.name = "Стул";
  FurnitureItem& plainCard = Card(plain);
  form.FiilFurnitureInformation(plainCard);
  EXPECT_FALSE(form.sizeGameObj->ActiveSelf()) << "size 0 x 0 x 0";
  // The expectation is taken from the item's own price text, so the test holds the rule that the
  // row shows when the text is not empty, whatever the price is.
  EXPECT_EQ(form.priceGameObj->ActiveSelf(), !plain.GetPrice().empty());
  EXPECT_FALSE(form.editablePrice->GetSceneObject().ActiveSelf());

  Furniture editable;
  editable.name = "Шкаф";
  editable.canEditablePrice = true;
  // Numbers this time, not texts: the form itself has to write 1.2 as "1,2" and 2 without
  // decimals. `length` is the third figure in the row.
  editable.size.width = 1.2f;
  editable.size.height = 2;
  editable.size.length = 0.6f;
  FurnitureItem& card = Card(editable);
  form.FiilFurnitureInformation(card);
  EXPECT_TRUE(form.priceGameObj->ActiveSelf()) << "an editable price without a calculator shows its row";
  EXPECT_TRUE(form.editablePrice->GetSceneObject().ActiveSelf());
  // Only the text component is switched off. Its object and the price row stay active, since the
  // input is in that same row.
  EXPECT_FALSE(form.priceFurniture->IsEnabled()) << "the plain text gives way to the input";
  EXPECT_EQ(form.furnitureSize->GetText(), "1,2x2x0,6");
  // Takes no item: the price goes to the one the form was last filled with, so
  // FiilFurnitureInformation has to come first.
  form.SetEditablePrice("31000");
  EXPECT_EQ(editable.editablePrice(), 31000);
  form.SetEditablePrice("дорого");
  // The failed parse must keep the earlier 31000 and not reset the price to 0.
  EXPECT_EQ(editable.editablePrice(), 31000) << "a text that is no number changes nothing";
  // The input stays on for a later item that does not allow it.
  form.FiilFurnitureInformation(plainCard);
  EXPECT_TRUE(form.editablePrice->GetSceneObject().ActiveSelf());
}

// Calls Show three times with one card: near the top, near the bottom, and near the bottom with a
// long description. Sideways the form follows the cards panel, in height it follows the card.
TEST_F(FurnitureUi, TheManagerPlacesTheSmallFormBesideTheCardAndClampsItAtTheBottom) {
  FurnitureInformationForm& form = SmallForm();
  auto* canvasRect = engine::ui::RectTransform::Of(*canvas);
  canvasRect->SetSizeDelta({1280, 720});
  SceneObject& panel = Ui("Cards", *canvas);
  auto* panelRect = engine::ui::RectTransform::Of(panel);
  // The panel is fixed to the canvas's left edge over its full height and is 330 wide, so its
  // right edge is where the form must begin.
  panelRect->SetAnchorMin({0, 0});
  panelRect->SetAnchorMax({0, 1});
  panelRect->SetPivot({0, 0.5f});
  panelRect->SetSizeDelta({330, 0});
  auto* formRect = engine::ui::RectTransform::Of(form.GetSceneObject());
  formRect->SetSizeDelta({260, 260});
  auto* manager = SceneObject::Create("Forms")->AddComponent<FurnitureInformationFormManager>();
  manager->furnitureInformationForm = &form.GetSceneObject();
  manager->furnitureItemsPanel = panelRect;
  manager->canvas = canvasRect;
  Furniture item;
  item.name = "Стол";
  FurnitureItem& card = Card(item);
  card.GetTransform().SetParent(&panel.GetTransform(), false);
  auto* cardRect = engine::ui::RectTransform::Of(card.GetSceneObject());
  cardRect->SetSizeDelta({120, 150});
  // Hung from the panel's top, high enough that the form has room below the card's level and is
  // not clamped.
  cardRect->SetAnchorMin({0.5f, 1});
  cardRect->SetAnchorMax({0.5f, 1});
  cardRect->SetAnchoredPosition({0, -100});
  world.Step(0.02f);
  manager->Show(card);
  EXPECT_TRUE(form.GetSceneObject().ActiveSelf());
  EXPECT_EQ(form.furnitureName->GetText(), "Стол");
  const engine::Rect formAt = formRect->GetScreenRect(), panelAt = panelRect->GetScreenRect();
  EXPECT_NEAR(formAt.x, panelAt.x + panelAt.width, 1) << "right of the cards panel";
  const engine::Rect cardAt = cardRect->GetScreenRect();
  // Screen y grows upwards, so y + height is a top edge; the form's top lies 65 below the card's.
  EXPECT_NEAR(formAt.y + formAt.height, cardAt.y + cardAt.height - 65, 1)
      << "level with the card's top, 65 lower: " << formAt.y << " " << formAt.height << " " << cardAt.y << " "
      << cardAt.height << " canvas " << canvasRect->GetScreenRect().y << " " << canvasRect->GetScreenRect().height;
  // A card near the bottom: the form stands at minus its height.
  cardRect->SetAnchorMin({0.5f, 0});
  cardRect->SetAnchorMax({0.5f, 0});
  cardRect->SetAnchoredPosition({0, 80});
  manager->Show(card);
  // Minus the form's height of 260. With the pivot in the middle this puts its top 130 below the
  // canvas centre, the starting point of the growth checked next.
  EXPECT_FLOAT_EQ(formRect->GetAnchoredPosition().y, -260);
  // Grown by a long description, it is lifted as far as it would leave the canvas at the bottom.
  LayDescriptionRow(form);
  // The card points at this item, so the longer text reaches the form with the next Show and no
  // new card is needed.
  for (int i = 0; i < 150; ++i) item.description += "вода на полу ";
  manager->Show(card);
  // Read after Show, as filling the form is what changes its height.
  const float half = canvasRect->GetScreenRect().height / 2, grown = formRect->GetSizeDelta().y;
  EXPECT_GT(grown, half - 130) << "grown from its top at -130 past the bottom edge";
  // The position is that of the form's middle relative to the canvas centre, so subtracting half
  // the height gives its bottom edge, and -half is the canvas's.
  EXPECT_NEAR(formRect->GetAnchoredPosition().y - grown / 2, -half, 0.5f) << "its bottom on the canvas's bottom edge";
  manager->Hide();
  EXPECT_FALSE(form.GetSceneObject().ActiveSelf());
}

// The small form of 260 square about the canvas centre, its description row as the catalog builds
// it: 22 high at the top, its value in the right 65 %.
TEST_F(FurnitureUi, ALongDescriptionWrapsAndTheFormGrowsDownToFitItWithinTheCanvas) {
  auto* canvasRect = engine::ui::RectTransform::Of(*canvas);
  canvasRect->SetSizeDelta({1280, 720});
  FurnitureInformationForm& form = SmallForm();
  auto* formRect = engine::ui::RectTransform::Of(form.GetSceneObject());
  formRect->SetSizeDelta({260, 260});
  LayDescriptionRow(form);
  auto* rowRect = engine::ui::RectTransform::Of(*form.descriptionObj);
  auto* valueRect = engine::ui::RectTransform::Of(form.descriptionFurniture->GetSceneObject());
  // Shows the form with sizes, maker and price empty, so a change in its height can come only from
  // the description.
  auto show = [&](const std::string& description) {
    form.ViewFurnitureInformationForm("Протечка", nullptr, {}, {}, "0", "0", "0", "", "", description);
  };
  // The top edge relative to the canvas centre. The pivot is in the middle, so growing by 40, say,
  // must lower the position by 20 for this sum to stay the same.
  const float top = formRect->GetRect().height * 0.5f + formRect->GetAnchoredPosition().y;
  const std::string longText =
      "Датчик протечки на кабеле: ставится у стиральной машины, под раковиной или у котла и сообщает о "
      "воде на полу раньше, чем она дойдёт до соседей снизу";
  show(longText);
  const engine::ui::Text& value = *form.descriptionFurniture;
  // Counted at size 12, the size LayDescriptionRow gave the text.
  const float lines = static_cast<float>(value.Lines(12).size());
  EXPECT_GT(lines, 2) << "wrapped inside the row's width";
  EXPECT_GE(valueRect->GetRect().height + 0.5f, value.PreferredHeight()) << "every line has room in the row";
  // The row was built 22 high, so what it has beyond 22 is its growth, and the form must gain just
  // that much on top of 260.
  EXPECT_NEAR(formRect->GetSizeDelta().y, 260 + rowRect->GetRect().height - 22, 0.5f) << "the form grew by the rows' growth";
  EXPECT_NEAR(formRect->GetRect().height * 0.5f + formRect->GetAnchoredPosition().y, top, 0.5f) << "its top kept";
  // The row hangs from the form's top, so an unchanged upper offset means it grew downwards and
  // did not push into the rows above.
  EXPECT_EQ(rowRect->GetOffsetMax().y, -210) << "the row's top kept";

  // Shown again with a short text, and with none: back to the built size.
  for (const std::string& text : {std::string("Датчик"), std::string()}) {
    // Each call must measure from the built size, not from the current one; otherwise the height
    // left by the long text would stay or add up. With an empty text the row is hidden, yet its
    // rectangle must return to 22 as well.
    show(text);
    EXPECT_FLOAT_EQ(formRect->GetSizeDelta().y, 260) << text;
    EXPECT_NEAR(rowRect->GetRect().height, 22, 0.01f) << text;
    EXPECT_NEAR(formRect->GetRect().height * 0.5f + formRect->GetAnchoredPosition().y, top, 0.5f) << text;
  }

  // Never taller than the canvas.
  const float canvasHeight = canvasRect->GetScreenRect().height;
  std::string endless;
  for (int i = 0; i < 400; ++i) endless += "вода на полу ";
  show(endless);
  // The text would need more room than there is, so the growth stops at the canvas height and the
  // rest of the text gets no further space.
  EXPECT_NEAR(formRect->GetSizeDelta().y, canvasHeight, 0.5f);
}

// Steps are 0.02 s. No form after 10 of them (0.2 s), a form after 60 (1.2 s), so the delay may be
// tuned between these without touching the test. The last part checks that leaving cancels a wait
// already begun.
TEST_F(FurnitureUi, PointingAtACardOpensTheSmallFormAfterTheDelayAndLeavingHidesIt) {
  FurnitureInformationForm& form = SmallForm();
  auto* manager = SceneObject::Create("Forms")->AddComponent<FurnitureInformationFormManager>();
  manager->furnitureInformationForm = &form.GetSceneObject();
  manager->furnitureItemsPanel = engine::ui::RectTransform::Of(Ui("Cards", *canvas));
  manager->canvas = engine::ui::RectTransform::Of(*canvas);
  Furniture item;
  item.name = "Стол";
  FurnitureItem& card = Card(item);
  // The controller is given no reference to the manager; it has to find both the manager and the
  // card on its own object by itself.
  auto* controller = card.GetSceneObject().AddComponent<FurnitureInformationController>();
  world.Step(0.02f);
  engine::ui::PointerEventData data;
  controller->OnPointerEnter(data);
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_FALSE(form.GetSceneObject().ActiveSelf()) << "not before the delay";
  for (int i = 0; i < 50; ++i) world.Step(0.02f);
  EXPECT_TRUE(form.GetSceneObject().ActiveSelf());
  EXPECT_EQ(form.furnitureName->GetText(), "Стол");
  controller->OnPointerExit(data);
  EXPECT_FALSE(form.GetSceneObject().ActiveSelf());
  // Left before the delay ends: no form.
  controller->OnPointerEnter(data);
  // One frame only, so the wait has started but is far from over when the pointer leaves.
  world.Step(0.02f);
  controller->OnPointerExit(data);
  // Again 1.2 s, long enough for the form to have opened in the first part, so its absence shows
  // the wait was cancelled and not merely unfinished.
  for (int i = 0; i < 60; ++i) world.Step(0.02f);
  EXPECT_FALSE(form.GetSceneObject().ActiveSelf());
}

// The kitchen is tied to its modules by name, through "Прима" in `elementsCatalog`. Two modules
// share the group "Напольные" and one is in "Навесные", so a list of a group can be told from a
// list of the whole set.
const char* kModules = R"({"catalogName":"Кухни","catalogs":[{"name":"Кухни","id":1,"subCatatlogs":[{"name":"Модульные","id":2,
  "furnitures":[{"name":"Кухня Прима","id":3,"elementsCatalog":["Прима"]},
                {"name":"Датчик дыма","id":4,"type":14}]}]}],
  "elementsCatalog":[{"name":"Прима","furnitureElements":[
    {"name":"Шкаф 400","id":10,"groupName":"Напольные"},{"name":"Шкаф 600","id":11,"groupName":"Напольные"},
    {"name":"Полка 600","id":12,"groupName":"Навесные"}]}]})";

// Loads the small catalog and records what the panel hands on: replacements go to `chosen`,
// sensors to `attached`, so a choice sent down the wrong path is noticed.
class Alternatives : public FurnitureUi {
 protected:
  void SetUp() override {
    // Goes first, because the panel and the templates are created under the canvas it makes.
    FurnitureUi::SetUp();
    data = SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    data->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(kModules));
    SceneObject& o = Ui("AlternativesPanel", *canvas);
    panel = o.AddComponent<AlternativesPanel>();
    SceneObject& content = Ui("Content", o);
    panel->content = &content.GetTransform();
    SceneObject& templates = Ui("Templates", *canvas);
    // Keeps the template entry itself out of sight; the panel lists copies of it.
    templates.SetActive(false);
    SceneObject& entry = Ui("Entry", templates);
    auto* item = entry.AddComponent<AlternativeItem>();
    item->title = TextIn("Title", entry);
    panel->alternativeItem = item;
    // The hooks stand in for the editor: they note the name and change nothing in a scene. A null
    // item is noted as "-".
    panel->replaceObject = [this](const Furniture* f) { chosen.push_back(f ? f->name : "-"); };
    panel->attachSensor = [this](const Furniture* f) { attached.push_back(f ? f->name : "-"); };
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (AlternativeItem* e : panel->Entries()) out.push_back(e->title->GetText());
    return out;
  }
  // Returns the catalog's own record and not a copy, so the panel can place the module within its
  // group. Null when no module has the name, which the first test checks before going on.
  FurnitureElement* Module(const std::string& name) {
    for (ElementCatalog& ec : data->elementsCatalog)
      for (FurnitureElement& e : ec.furnitureElements)
        if (e.name == name) return &e;
    return nullptr;
  }

  FurnitureData* data = nullptr;
  AlternativesPanel* panel = nullptr;
  std::vector<std::string> chosen, attached;
};

// "Шкаф 400" brings up both cabinets of "Напольные", in catalog order and with itself among them;
// "Полка 600" belongs to another group and is left out.
TEST_F(Alternatives, AModuleListsItsGroupItselfIncludedAndAClickReplacesIt) {
  FurnitureElement* module = Module("Шкаф 400");
  ASSERT_NE(module, nullptr);
  panel->ShowAlternativePanelBase(module);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Шкаф 400", "Шкаф 600"}));
  // The second entry is the one that differs from the module shown, so the recorded name proves
  // that the click's own entry was used.
  panel->Entries()[1]->OnSelect();
  EXPECT_EQ(chosen, (std::vector<std::string>{"Шкаф 600"}));
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf()) << "the panel stays open after a replacement";
  EXPECT_EQ(Provider<IAlternativesPanel>::Get(), panel) << "the editor's shortcut reaches the panel";
}

TEST_F(Alternatives, AnItemTheCatalogDoesNotKnowGivesAnEmptyListAndSensorsFollowTheActivator) {
  // Fills the list first, so that the empty list expected next shows the old entries were cleared
  // and is not simply the starting state.
  panel->ShowAlternativePanelBase(Module("Шкаф 400"));
  world.Step(0.02f);
  Furniture stranger;
  stranger.name = "Чужой";
  // Names a set of elements that the catalog does not have, so the lookup ends with nothing found.
  stranger.elementsCatalog = {"Нет такого"};
  panel->ShowAlternativePanel(&stranger);
  world.Step(0.02f);
  EXPECT_TRUE(Titles().empty());
  panel->ShowAvailableSensors({});
  world.Step(0.02f);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Датчик дыма"})) << "no activator: every sensor of the catalog";
  panel->Entries()[0]->OnSelect();
  EXPECT_EQ(attached, (std::vector<std::string>{"Датчик дыма"}));
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf()) << "the panel closes after a sensor is attached";
  IActivator* activator = reinterpret_cast<IActivator*>(this);  // only handed to the test below
  // Refuses whatever it is asked and looks at neither argument. Set before the list is filled, as
  // the panel asks it while choosing sensors. The single activator then empties a list that was
  // full without one.
  panel->supportsSensor = [](const Furniture&, IActivator&) { return false; };
  panel->ShowAvailableSensors({activator});
  world.Step(0.02f);
  EXPECT_TRUE(Titles().empty()) << "an activator that supports no sensor type";
}

// The panel as the program builds it: a column that stacks its entries, each entry a picture of
// its own height that takes the pointer.
class LaidOutAlternatives : public Alternatives {
 protected:
  // Adds the layout to the column and the template before anything is listed, so each copied entry
  // brings its picture and its height along.
  void SetUp() override {
    Alternatives::SetUp();
    // Anchored and pivoted at the panel's top with no height of its own. The size fitter then sets
    // the height and the column grows downwards: two entries make 64 + 4 + 64 = 132.
    auto* column = engine::ui::RectTransform::Of(panel->content->GetSceneObject());
    column->SetAnchorMin({0, 1});
    column->SetAnchorMax({1, 1});
    column->SetPivot({0.5f, 1});
    column->SetOffsetMin({0, 0});
    column->SetOffsetMax({0, 0});
    panel->content->GetSceneObject().AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = 4;
    panel->content->GetSceneObject().AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    SceneObject& entry = panel->alternativeItem->GetSceneObject();
    // The picture is what takes the pointer, over the entry's whole rectangle.
    entry.AddComponent<engine::ui::Image>();
    auto* height = entry.AddComponent<engine::ui::LayoutElement>();
    // Minimum and preferred are equal, so the layout can neither squeeze nor change a row's 64.
    height->minHeight = height->preferredHeight = 64;
  }

  // The entry whose row takes a press at the middle of `entry`'s rectangle.
  static const AlternativeItem* HitAtTheMiddleOf(const AlternativeItem& entry) {
    const engine::Rect r = engine::ui::RectTransform::Of(entry.GetSceneObject())->GetScreenRect();
    // The first hit is the one on top. If rows overlapped, a press in the middle of one could
    // reach another, and this is how the tests notice it.
    const auto hits = engine::ui::EventSystem::RaycastAll({r.x + r.width / 2, r.y + r.height / 2});
    if (hits.empty() || !hits.front().gameObject.Exists()) return nullptr;
    // The hit may be the entry's title and not the entry itself, so the search goes up through the
    // parents.
    return hits.front().gameObject->GetComponentInParent<AlternativeItem>();
  }

  // Every shown entry in a row of its own, each under the one before, and a press on its middle
  // reaching it.
  void ExpectRowsApart() {
    const std::vector<AlternativeItem*> entries = panel->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const engine::Rect r = engine::ui::RectTransform::Of(entries[i]->GetSceneObject())->GetScreenRect();
      EXPECT_NEAR(r.height, 64, 0.5f) << i;
      if (i > 0) {
        const engine::Rect above = engine::ui::RectTransform::Of(entries[i - 1]->GetSceneObject())->GetScreenRect();
        // Screen y grows upwards, so the top of a lower row may not lie above the bottom of the
        // row before it, give or take half a unit.
        EXPECT_LE(r.yMax(), above.yMin() + 0.5f) << "entry " << i << " under the one before";
      }
      EXPECT_EQ(HitAtTheMiddleOf(*entries[i]), entries[i]) << "a press on entry " << i;
    }
  }
};

TEST_F(LaidOutAlternatives, EachEntryTakesARowOfItsOwnAsItIsListedAndAPressThereChoosesIt) {
  panel->ShowAlternativePanelBase(Module("Шкаф 400"));
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Шкаф 400", "Шкаф 600"}));
  ExpectRowsApart();  // no frame has passed: the list is laid out as it is filled

  // Listed again before the old entries are gone: the new ones take the rows from the top.
  const float top = engine::ui::RectTransform::Of(panel->Entries()[0]->GetSceneObject())->GetScreenRect().yMax();
  // No frame has run since the first list. Entries on their way out must not hold their rows, or
  // the new ones would start two rows lower.
  panel->ShowAlternativePanelBase(Module("Шкаф 600"));
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Шкаф 400", "Шкаф 600"}));
  EXPECT_NEAR(engine::ui::RectTransform::Of(panel->Entries()[0]->GetSceneObject())->GetScreenRect().yMax(), top, 0.5f);
  ExpectRowsApart();
  const AlternativeItem* second = HitAtTheMiddleOf(*panel->Entries()[1]);
  ASSERT_NE(second, nullptr);
  // The hit test returns a const pointer although the entry is not const, so the cast only gives
  // back the access needed to choose it.
  const_cast<AlternativeItem*>(second)->OnSelect();
  EXPECT_EQ(chosen, (std::vector<std::string>{"Шкаф 600"}));
  // After a frame the replaced entries are gone as well; the rows must look the same with and
  // without them.
  world.Step(0.02f);
  ExpectRowsApart();
}

TEST_F(LaidOutAlternatives, AListFilledWhileThePanelIsHiddenIsLaidOutWhenItShows) {
  // The right slot shows the panel later (its own slide, say).
  panel->showInRightSlot = [](AlternativesPanel&) {};
  panel->GetSceneObject().SetActive(false);
  // Two lists are filled one after the other with the panel hidden and no frame between, so the
  // second must drop the first without waiting for an update.
  panel->ShowAvailableSensors({});
  panel->ShowAlternativePanelBase(Module("Шкаф 400"));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Шкаф 400", "Шкаф 600"})) << "the sensor listed before is gone";
  // Showing must lay out the entries already listed, not fill the list again.
  panel->GetSceneObject().SetActive(true);
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Шкаф 400", "Шкаф 600"}));
  world.Step(0.02f);
  ExpectRowsApart();
}

// Three groups of two controls each, one tab per group, and a body that moves with the strip of
// tabs. The controls are bare objects: the tests look at whether they are active.
class ObjectGroups : public FurnitureUi {
 protected:
  void SetUp() override {
    FurnitureUi::SetUp();
    SceneObject& o = Ui("Groups", *canvas);
    groups = o.AddComponent<PanelObjectsGroups>();
    // Leaves the first filtering to the tests, which set up the controls' visibility beforehand.
    groups->initAtStart = false;
    SceneObject& strip = Ui("Tabs", o);
    tabs = strip.AddComponent<PanelObjectsTabs>();
    SceneObject& templates = Ui("Templates", *canvas);
    templates.SetActive(false);
    SceneObject& tab = Ui("Tab", templates);
    tabs->tabTemplate = tab.AddComponent<PanelObjectsTab>();
    groups->panelObjectsTabs = tabs;
    SceneObject& body = Ui("Body", o);
    groups->mainPanelView = engine::ui::RectTransform::Of(body);
    groups->mainPanelView->SetSizeDelta({300, 500});
    for (const char* name : {"Размеры", "Материалы", "Детали"}) {
      PanelGroup group;
      group.groupName = name;
      // The two controls of a group bear its name and lie directly in the body, so a group is
      // hidden through its controls and not through a common parent.
      for (int i = 0; i < 2; ++i) group.gameobjects.emplace_back(&Ui(name, body));
      group.activeOnStart = group.groupName == "Размеры";
      groups->panelGroups.push_back(std::move(group));
    }
  }
  SceneObject& Control(int group, int index) { return *groups->panelGroups[group].gameobjects[index].Get(); }
  // Filters, then runs two frames, so a test that goes on from here sees the settled tabs,
  // controls and body.
  void Filter(int defaultGroup = 0, bool force = false) {
    groups->FilterObjects(defaultGroup, force);
    world.Step(0.02f);
    world.Step(0.02f);
  }

  PanelObjectsGroups* groups = nullptr;
  PanelObjectsTabs* tabs = nullptr;
};

// Takes the groups from two with something to show down to one, and checks the tabs, the strip and
// the place of the body on the way.
TEST_F(ObjectGroups, GroupsWithoutVisibleControlsLoseTheirTabsAndOneGroupLeftHidesTheStrip) {
  Control(1, 0).SetActive(false);
  Control(1, 1).SetActive(false);
  Filter();
  // A group with nothing to show keeps its tab object, only hidden, so tab indices go on matching
  // group indices.
  ASSERT_EQ(tabs->tabs.size(), 3u);
  EXPECT_TRUE(tabs->tabs[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(tabs->tabs[1]->GetSceneObject().ActiveSelf()) << "the materials have nothing to show";
  EXPECT_TRUE(tabs->GetSceneObject().ActiveSelf()) << "two groups are left";
  // With the strip the body stands at -113 and without it at -63, so the strip costs it 50. Its
  // height here is the built 500 less 33.
  EXPECT_FLOAT_EQ(groups->mainPanelView->GetAnchoredPosition().y, -113);
  EXPECT_FLOAT_EQ(groups->mainPanelView->GetSizeDelta().y, 500 - 33);
  EXPECT_TRUE(Control(0, 0).ActiveSelf());
  EXPECT_FALSE(Control(2, 0).ActiveSelf()) << "one group at a time";
  // The parts chosen on their tab; then next wraps to the first group.
  tabs->OnSelectTab(2);
  EXPECT_TRUE(Control(2, 1).ActiveSelf());
  EXPECT_FALSE(Control(0, 1).ActiveSelf());
  // Steps on from the last group, index 2, so the next one is 0 again.
  groups->NextGroup();
  EXPECT_EQ(groups->CurrentGroupIndex(), 0);
  // Only the sizes left: no strip, the body moves up.
  Control(2, 0).SetActive(false);
  Control(2, 1).SetActive(false);
  // Filtering goes by which controls are active at that moment. Those hidden because another group
  // was chosen count as nothing to show, which is why the tests switch controls on again before
  // filtering for a new piece.
  Filter();
  EXPECT_FALSE(tabs->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(groups->mainPanelView->GetAnchoredPosition().y, -63);
}

TEST_F(ObjectGroups, ATabShownAgainTakesItsOwnPlaceInTheLaidOutStrip) {
  // The side panel's strip lays its tabs out in a row of fixed widths.
  tabs->GetSceneObject().AddComponent<engine::ui::HorizontalLayoutGroup>()->spacing = 4;
  auto* width = tabs->tabTemplate->GetSceneObject().AddComponent<engine::ui::LayoutElement>();
  width->minWidth = width->preferredWidth = 100;
  // Exactly three tabs and two gaps: 3 x 100 + 2 x 4 = 308. Neighbouring tabs therefore start 104
  // apart.
  engine::ui::RectTransform::Of(tabs->GetSceneObject())->SetSizeDelta({308, 40});
  Filter();
  ASSERT_EQ(tabs->tabs.size(), 3u);
  auto xOf = [&](int i) { return engine::ui::RectTransform::Of(tabs->tabs[i]->GetSceneObject())->GetScreenRect().x; };
  EXPECT_NEAR(xOf(2) - xOf(1), 104, 0.5f) << xOf(0) << " " << xOf(1) << " " << xOf(2);
  // A piece without parts: the third tab goes; one with them: it comes back, beside the second.
  Control(2, 0).SetActive(false);
  Control(2, 1).SetActive(false);
  Filter();
  ASSERT_FALSE(tabs->tabs[2]->GetSceneObject().ActiveSelf());
  // The next piece's panel shows its controls before the filtering: its materials and a part.
  Control(1, 0).SetActive(true);
  Control(1, 1).SetActive(true);
  // One active control is enough for the group to get its tab back.
  Control(2, 0).SetActive(true);
  Filter();
  ASSERT_TRUE(tabs->tabs[1]->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(tabs->tabs[2]->GetSceneObject().ActiveSelf());
  // Measured anew, because the tab that returns must be laid out in its own place and not keep the
  // position it had when it was hidden.
  const float first = engine::ui::RectTransform::Of(tabs->tabs[0]->GetSceneObject())->GetScreenRect().x;
  const float second = engine::ui::RectTransform::Of(tabs->tabs[1]->GetSceneObject())->GetScreenRect().x;
  const float third = engine::ui::RectTransform::Of(tabs->tabs[2]->GetSceneObject())->GetScreenRect().x;
  EXPECT_NEAR(second - first, 104, 0.5f);
  EXPECT_NEAR(third - second, 104, 0.5f) << "the tab shown again stands over another";
}

TEST_F(ObjectGroups, TabsTooManyForTheirRowShareItAndStandApart) {
  tabs->GetSceneObject().AddComponent<engine::ui::HorizontalLayoutGroup>()->spacing = 4;
  auto* width = tabs->tabTemplate->GetSceneObject().AddComponent<engine::ui::LayoutElement>();
  width->minWidth = width->preferredWidth = 100;
  // Less than the 308 the three tabs want, so they must shrink to (200 - 2 x 4) / 3 = 64 each and
  // start 68 apart.
  tabs->rowWidth = 200;
  tabs->tabsSpacing = 4;
  engine::ui::RectTransform::Of(tabs->GetSceneObject())->SetSizeDelta({200, 40});
  Filter();
  ASSERT_EQ(tabs->tabs.size(), 3u);
  auto rectOf = [&](int i) { return engine::ui::RectTransform::Of(tabs->tabs[i]->GetSceneObject())->GetScreenRect(); };
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(rectOf(i).width, 64, 0.5f) << "tab " << i;
  EXPECT_NEAR(rectOf(1).x - rectOf(0).x, 68, 0.5f);
  EXPECT_NEAR(rectOf(2).x - rectOf(1).x, 68, 0.5f);
  // A piece with two groups: the two tabs share the row, still apart; with a wider row they keep
  // their template's width.
  Control(1, 0).SetActive(true);
  Control(2, 0).SetActive(false);
  Control(2, 1).SetActive(false);
  Filter();
  ASSERT_FALSE(tabs->tabs[2]->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(tabs->tabs[1]->GetSceneObject().ActiveSelf());
  // Two tabs share the row as (200 - 4) / 2 = 98 and start 102 apart; the hidden tab takes no part
  // in the sum.
  EXPECT_NEAR(rectOf(0).width, 98, 0.5f);
  EXPECT_NEAR(rectOf(1).x - rectOf(0).x, 102, 0.5f);
  tabs->rowWidth = 400;
  // Changing `rowWidth` does not by itself lay the strip out. Showing and hiding the third tab
  // makes it work out the widths again and ends with the same two tabs visible.
  tabs->SetTabVisible(2, true);
  tabs->SetTabVisible(2, false);
  world.Step(0.02f);
  // An equal share would be (400 - 4) / 2 = 198, but a tab does not grow past its template's 100.
  EXPECT_NEAR(rectOf(0).width, 100, 0.5f);
}

// Covers the odd ways to choose a group: by a name that does not exist, by an index out of range,
// and with a control missing from a group.
TEST_F(ObjectGroups, AnUnknownGroupNameSelectsTheSecondGroupAndDisablingHidesObjectsAndTab) {
  groups->FilterObjects(std::string("Нет такой"));
  world.Step(0.02f);
  world.Step(0.02f);
  // Index 1 is the fallback for a name not found, and differs from both the first group and the
  // one marked active on start.
  EXPECT_EQ(groups->CurrentGroupIndex(), 1);
  EXPECT_TRUE(Control(1, 0).ActiveSelf());
  // Switches off a group while it is the current one, so its controls and its tab have to go
  // together.
  groups->SetEnableGroup("Материалы", false);
  EXPECT_FALSE(Control(1, 0).ActiveSelf());
  EXPECT_FALSE(tabs->tabs[1]->GetSceneObject().ActiveSelf());
  groups->SetEnableGroup("Материалы", true);
  EXPECT_TRUE(tabs->tabs[1]->GetSceneObject().ActiveSelf());
  groups->SetActiveGroup(7);  // outside the groups: nothing changes
  EXPECT_EQ(groups->CurrentGroupIndex(), 1);
  // A missing control is skipped; the panel switches its controls on for the next object first.
  groups->panelGroups[0].gameobjects.emplace_back();
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 2; ++i) Control(g, i).SetActive(true);
  Filter();
  // Three groups of two controls; the empty handle just added to the first group is not counted.
  EXPECT_EQ(groups->FilteredObjects().size(), 6u);
}

// The two ShowFurniture overloads treat a piece differently. With the object first it is borrowed
// and must return to its room; with the item first a new one is made from the model and destroyed
// on hiding.
TEST(FurnitureStage, ABorrowedObjectGoesBackExactlyAndACreatedOneOfSizeZeroTakesItsModelsSize) {
  engine::World world;
  SceneObject* showroom = SceneObject::Create("Showroom");
  showroom->SetActive(false);
  SceneObject* spot = SceneObject::Create("Spot");
  // Far below the room, so a height tells at once whether a piece stands on the stage or at home.
  spot->GetTransform().SetPosition({0, -200, 0});
  auto* stage = SceneObject::Create("Stage")->AddComponent<FurnitureManager>();
  stage->furniturePosition = &spot->GetTransform();
  stage->furnitureInviroment = showroom;
  // An extra parent, so that going back can be told from merely being released into the scene.
  SceneObject* room = SceneObject::Create("Room");
  SceneObject* piece = SceneObject::Create("Piece");
  auto* ro = piece->AddComponent<RoomObject>();
  ro->SetScale(0.8f, 0.6f, 1.2f);
  piece->GetTransform().SetParent(&room->GetTransform(), false);
  // Placed after the parent is set, with a turn as well, so parent, position and rotation each
  // have a value that the return can lose.
  piece->GetTransform().SetPosition({2, 0.4f, 3});
  piece->GetTransform().SetEulerAngles({0, 90, 0});
  auto* fc = piece->AddComponent<FurnitureController>();
  Furniture item;
  item.name = "Стол";
  fc->furnitureModel = &item;

  stage->ShowFurniture();
  EXPECT_TRUE(showroom->ActiveSelf());
  stage->ShowFurniture(piece, &item);
  EXPECT_EQ(piece->GetTransform().GetParent(), &stage->GetTransform());
  // The piece keeps its own height of 0.4 and has it added to the stage floor's -200.
  EXPECT_NEAR(piece->GetTransform().GetPosition().y, -200 + 0.4f, 1e-3) << "standing on the showroom floor";
  EXPECT_EQ(stage->CurrentFurnitureController(), fc);
  stage->HideFuniture();
  EXPECT_FALSE(showroom->ActiveSelf());
  EXPECT_EQ(piece->GetTransform().GetParent(), &room->GetTransform());
  const engine::Vector3 at = piece->GetTransform().GetPosition();
  EXPECT_NEAR(at.x, 2, 1e-4);
  EXPECT_NEAR(at.y, 0.4f, 1e-4);
  EXPECT_NEAR(at.z, 3, 1e-4);
  EXPECT_NEAR(piece->GetTransform().GetEulerAngles().y, 90, 1e-2);

  // A created piece: the model at its own size, on the floor point; hiding destroys it.
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  // A unit cube scaled like this measures 0.5 x 1 x 0.4, which are the sizes the stage has to find
  // from the model.
  model->GetTransform().SetLocalScale({0.5f, 1.0f, 0.4f});
  model->AddComponent<FurnitureController>();
  model->SetActive(false);
  // Its size is left at zero, so the stage cannot take the measures from the item and falls back
  // on the model's.
  Furniture sized0;
  sized0.name = "Тумба";
  stage->ShowFurniture(&sized0, *model);
  FurnitureController* shown = stage->CurrentFurnitureController();
  ASSERT_NE(shown, nullptr);
  EXPECT_NEAR(shown->currentSize.width, 0.5f, 1e-3);
  EXPECT_NEAR(shown->currentSize.height, 1.0f, 1e-3);
  EXPECT_NEAR(shown->currentSize.length, 0.4f, 1e-3);
  // A handle taken before hiding, so that afterwards the test can still ask whether the object
  // exists without relying on what the stage holds.
  engine::Handle<SceneObject> created = stage->currentFurniture;
  ASSERT_TRUE(created.Exists());
  // The cube's origin is at its centre, so to stand on the floor it is raised by half its height
  // of 1.
  EXPECT_NEAR(created->GetTransform().GetPosition().y, -200 + 0.5f, 1e-2);
  stage->HideFuniture();
  // Gives the destruction a frame to take effect before the handle is asked.
  world.Step(0.02f);
  EXPECT_FALSE(created.Exists()) << "a created piece is destroyed";
}

}  // namespace
}  // namespace DuduverudIzeriv
