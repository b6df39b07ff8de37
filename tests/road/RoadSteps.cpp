/*
 * Plays a user's steps through the running program as scripted pointer and key input and checks
 * what the scene, the panels and the saved records show afterwards. Small helpers find a control
 * by name, path or caption and turn it into input text; `Play` runs that text, and StepsUntil
 * waits for results that take more frames. MakeAWardrobeAndAKitchen writes the pictures that
 * ChangeMaterials later picks as tiles, so it has to run first. The steps share the program's
 * single managers and panels, and therefore close what they opened. A fatal check returns from its
 * own helper alone, so callers look at the result or at the failure state before going on.
 */
#include "tests/road/RoadSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "content/CatalogLoader.h"
#include "core/app/CupboardProjectManager.h"
#include "core/app/ProjectManager.h"
#include "core/utils/UtilsObjectBounds.h"
#include "editor/CircleButtons.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Bounds.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRaycast.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "materials/textures/DragTextureController.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "net/HttpConfig.h"
#include "net/HttpConfigController.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/WallPartMono.h"
#include "prices/export/ExportManagers.h"
#include "projects/RoomItem.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/records/FurnitureControllerData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/KitchenArea.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SurfaceController.h"
#include "scene/room/WallController.h"
#include "tests/support/CheckerPng.h"
#include "tests/support/EstimateDocuments.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_server/lib/DemoServer.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TransformPanel.h"
#include "ui/toolkit/SizeValueInput.h"

namespace road {

using namespace DuduverudIzeriv;
using namespace testing_support;

// Averages blocks of 2 by 2 pixels. The halved sizes are whole numbers, so the last column or row
// of an odd size is dropped: a 5 x 3 picture gives 2 x 1. A side of one pixel gives a side of
// zero.
engine::Texture2D HalfSize(const engine::Texture2D& picture) {
  const int w = picture.GetWidth() / 2, h = picture.GetHeight() / 2;
  engine::Texture2D half(w, h, engine::TextureFormat::RGBA32, false);
  const std::vector<engine::Color32>& from = picture.GetPixels32();
  std::vector<engine::Color32> to(static_cast<std::size_t>(w) * h);
  const int stride = picture.GetWidth();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The four source pixels of one target pixel, in a flat array with `stride` pixels to a row.
      // With a stride of 4, target (1, 0) reads indices 2, 3, 6 and 7.
      const engine::Color32* p[4] = {&from[(2 * y) * stride + 2 * x], &from[(2 * y) * stride + 2 * x + 1],
                                     &from[(2 * y + 1) * stride + 2 * x], &from[(2 * y + 1) * stride + 2 * x + 1]};
      engine::Color32& c = to[static_cast<std::size_t>(y) * w + x];
      // Adding 2 before the division rounds to the nearest value: 1 + 2 + 2 + 2 = 7 gives 9 / 4 =
      // 2, where plain division would give 1. The highest sum, 1020 + 2, still gives 255, so the
      // cast loses nothing.
      c.r = static_cast<std::uint8_t>((p[0]->r + p[1]->r + p[2]->r + p[3]->r + 2) / 4);
      c.g = static_cast<std::uint8_t>((p[0]->g + p[1]->g + p[2]->g + p[3]->g + 2) / 4);
      c.b = static_cast<std::uint8_t>((p[0]->b + p[1]->b + p[2]->b + p[3]->b + 2) / 4);
      c.a = static_cast<std::uint8_t>((p[0]->a + p[1]->a + p[2]->a + p[3]->a + 2) / 4);
    }
  half.SetPixels32(to);
  half.Apply();
  return half;
}

bool StepsUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds) {
  return StepFramesUntil(program, done, seconds);
}

bool WaitForCatalogs(StartSceneFixture& program) {
  return StepsUntil(program, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    // A loader that does not exist yet counts as not ready. Both flags are asked, so a load still
    // running is not taken for a finished one.
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  });
}

namespace {

// Where the made-to-order wardrobe's and kitchen's cards are let go: over the floor of the start's
// room, beyond its near wall from the start's camera (a piece stands where it is let go).
const engine::Vector2 kWardrobeDrop(1920 * 0.47f, 1080 * 0.58f), kKitchenDrop(1920 * 0.55f, 1080 * 0.5f);

// What a user types into a size field: the value in the field's units.
std::string InUnits(const SizeValueInput& field, float metres) {
  // The number depends on the unit the field shows now: 1.6 m is typed as 160 in centimetres, 1600
  // in millimetres and 1.6 in metres.
  const float shown = field.currentUnits == Units::Centimeter   ? metres * 100
                      : field.currentUnits == Units::Millimeter ? metres * 1000
                                                                : metres;
  // Two decimals of the shown unit are kept. In a metres field 1.234 becomes 1.23, so a typed size
  // can be up to 0.005 m off, which the tolerances of the callers have to allow.
  return engine::NumberFormat::ToText(std::round(shown * 100) / 100);
}

// The shown text `label` of an open dialog's button, or none.
engine::SceneObject* ShownText(const std::string& label) {
  // The caption must match exactly and be visible. The first match is returned, so the label has
  // to be unique on the screen when this is called.
  for (engine::ui::Text* t : engine::World::Current().FindObjectsOfType<engine::ui::Text>())
    if (t->GetText() == label && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

// Answers the open question `question` with its "ДА".
void AnswerYes(StartSceneFixture& program, const std::string& question) {
  // The question is looked for first, so that the "ДА" of some other dialog is not pressed in its
  // place.
  ASSERT_NE(ShownText(question), nullptr) << "the question " << question;
  engine::SceneObject* yes = ShownText("ДА");
  ASSERT_NE(yes, nullptr);
  // ShownText gives the caption's object; the click goes to its parent, the button that carries
  // the caption.
  program.Play(ClickAt(yes->GetTransform().GetParent()->GetSceneObject()), 10);
}

// A UI object by its path under a canvas.
engine::SceneObject* Under(const char* canvas, const std::string& path) {
  // A missing canvas and a missing path end the same way: a recorded failure that names both, and
  // null. The failure does not stop the test, so callers have to check the pointer.
  engine::SceneObject* root = engine::SceneObject::Find(canvas);
  engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
  EXPECT_NE(found, nullptr) << canvas << "/" << path;
  return found ? &found->GetSceneObject() : nullptr;
}

// Returns the input text of the click and plays nothing itself. The path is looked up at the
// moment of the call, so the control must exist before the text is built. When it is missing, the
// text is empty and Under has already recorded the failure.
std::string ClickTextures(const std::string& path) {
  engine::SceneObject* o = Under("TexturesCanvas", path);
  if (!o) return {};
  EXPECT_TRUE(o->ActiveInHierarchy()) << path;
  return ClickAt(*o);
}

// Like ClickTextures, but at a share of the control's rectangle, for controls where the place of
// the click sets the value. On a 200 x 100 rectangle at (10, 20), the shares 0.9 and 0.8 give the
// point (190, 100).
std::string ClickTexturesAt(const std::string& path, float u, float v) {
  engine::SceneObject* o = Under("TexturesCanvas", path);
  if (!o) return {};
  const engine::Rect r = engine::ui::RectTransform::Of(*o)->GetScreenRect();
  return ClickAt(engine::Vector2(r.x + r.width * u, r.y + r.height * v));
}

// Tells which texture the container names, by a part of its address; it does not tell that the
// picture has loaded or is drawn. MaterialsShowing adds those checks.
bool HasTexture(const MaterialContainer* mc, const std::string& name) {
  return mc && mc->GetTextureContainer() && mc->GetTextureContainer()->url.find(name) != std::string::npos;
}

// The new wardrobe is the one missing from the list `before`, so that list has to be taken before
// the step that makes it. Null means that none has appeared yet, which lets StepsUntil poll this
// function.
CupboardRoomObject* NewestWardrobe(const std::vector<CupboardRoomObject*>& before) {
  for (CupboardRoomObject* o : engine::World::Current().FindObjectsOfType<CupboardRoomObject>())
    if (std::find(before.begin(), before.end(), o) == before.end()) return o;
  return nullptr;
}

// Counts the kitchen modules alone; other objects of the set, which are not of the module type,
// add 0.
std::size_t ModulesOf(const ComplexObject& set) {
  std::size_t n = 0;
  for (RoomObject* ro : set.AllObjects()) n += dynamic_cast<CompositeGarnitureObject*>(ro) != nullptr;
  return n;
}

// A set is recognised by its number of modules and nothing else, so the scene should hold a single
// set of that size when this is asked.
ComplexObject* KitchenSetOf(std::size_t modules) {
  for (ComplexObject* co : engine::World::Current().FindObjectsOfType<ComplexObject>())
    if (ModulesOf(*co) == modules) return co;
  return nullptr;
}


}  // namespace

FurnitureItem* OpenCard(StartSceneFixture& program, const std::string& catalog, const std::string& subcatalog,
                        const std::string& name) {
  // A missing card is recorded as a failure that does not stop the test; the null goes on to the
  // caller, which has to check it before using the card.
  FurnitureItem* card = OpenCatalogCard(program, catalog, subcatalog, name);
  EXPECT_NE(card, nullptr) << "the card " << catalog << " / " << subcatalog << " / " << name;
  return card;
}

// Two clicks: the group's button opens the shared popup menu, and the row is then looked up among
// the rows shown. False means the button, the menu or the row was not there. True says that the
// row was clicked, not that its action succeeded, so callers check the outcome themselves.
bool ClickMenuRow(StartSceneFixture& program, const std::string& group, const std::string& row) {
  ShowupMenuButton* button = nullptr;
  for (ShowupMenuButton* b : engine::World::Current().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == group) button = b;
  if (!button) return false;
  // The rows can be read from the menu after this click has opened it, so the click has to be
  // played before ShownItems() is asked.
  program.Play(ClickAt(button->GetSceneObject()), 20);
  ShowupMenu* menu = ShowupMenu::Instance();
  if (!menu || !menu->IsShowen()) return false;
  for (ShowupMenuItem* item : menu->ShownItems())
    if (item->GetSceneObject().GetName() == row) {
      program.Play(ClickAt(item->GetSceneObject()), 20);
      // Leaving right after the click also ends the walk over the shown items, which the click may
      // close.
      return true;
    }
  return false;
}

RoomItem* ProjectTile(const std::string& name) {
  // Hidden tiles are passed over, because the caller is going to click the tile it gets.
  for (RoomItem* tile : engine::World::Current().FindObjectsOfType<RoomItem>())
    if (tile->GetName() == name && tile->GetSceneObject().ActiveInHierarchy()) return tile;
  return nullptr;
}

// Expects the piece to be selected, with its transform panel showing, and to be an item made to
// size. It leaves the piece turned to 90 degrees and 20 cm wider, so a caller that compares sizes
// or places later has to read them after this step.
void TurnAndSizeInTheTransformPanel(StartSceneFixture& program, RoomObject& piece) {
  TransformPanel* panel = program.World().FindObjectOfType<TransformPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy()) << "the selected piece's transform panel";
  ASSERT_TRUE(panel->rotationTab.Exists() && panel->scaleTab.Exists());
  // Read before anything is typed; the undo below has to bring the piece back to this angle.
  const float turnBefore = piece.GetTransform().GetRotation().EulerAngles().y;

  // "Поворот": 90 degrees typed into its Y field.
  program.Play(ClickAt(panel->rotationTab->GetSceneObject()), 3);
  // The right tab must be in front before its fields are used, since the typing goes to a point on
  // the screen.
  ASSERT_EQ(panel->GetCurrentActivePanel(), panel->rotation.Get());
  SizeValueInput& turn = *panel->rotation->yInput;
  program.Play(TypeInto(Centre(turn.input->GetSceneObject()), "90"), 5);
  auto turned = [&] {
    const float y = piece.GetTransform().GetRotation().EulerAngles().y;
    // Angles repeat after 360 degrees, so the difference is folded into -180 to 180: a reading of
    // 450 gives 360 and then 0, and 89.8 gives 0.2 off. The lambda reads the piece anew at each
    // call, so it serves after the typing and again after the redo.
    return std::fabs(std::remainder(y - 90.0f, 360.0f));
  };
  EXPECT_LT(turned(), 0.5f) << "the typed turn";
  // Undone and done again with the keys (the pointer over the scene).
  program.Play("move 1500 300\nwait 2\nkey-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\nwait 2\n");
  EXPECT_LT(std::fabs(std::remainder(piece.GetTransform().GetRotation().EulerAngles().y - turnBefore, 360.0f)), 0.5f)
      << "Ctrl+Z takes the turn back";
  program.Play("key-down lctrl\nwait 1\ntap x\nwait 1\nkey-up lctrl\nwait 2\n");
  EXPECT_LT(turned(), 0.5f) << "Ctrl+X turns it again";

  // "Размер": the piece's catalog size, fixed for a catalog item of one size.
  program.Play(ClickAt(panel->scaleTab->GetSceneObject()), 3);
  ASSERT_EQ(panel->GetCurrentActivePanel(), panel->scale.Get());
  FurnitureController* fc = piece.furnitureController.Get();
  ASSERT_TRUE(fc && fc->furnitureModel);
  SizeValueInput& width = *panel->scale->xInput;
  // The field shows a locked size through an object of its own, so whether that object is active
  // tells if the value can be edited.
  const bool fixed = width.fixedSize.Exists() && width.fixedSize->ActiveSelf();
  EXPECT_EQ(fixed, fc->furnitureModel->size.typeId == SizeType::FixedSize) << "a fixed size is shown, not edited";
  // A made-to-size piece: 20 cm wider typed into the width field; its height stays locked.
  ASSERT_EQ(fc->furnitureModel->size.typeId, SizeType::CustomSize) << "the demo's tables are made to size";
  ASSERT_TRUE(width.input.Exists() && width.input->GetSceneObject().ActiveInHierarchy()) << "the width is typed";
  SizeValueInput& height = *panel->scale->yInput;
  EXPECT_TRUE(height.fixedSize.Exists() && height.fixedSize->ActiveSelf()) << "the height is locked";
  // The sizes are copied before the typing, because `currentSize` is what the typing changes. A
  // 1.2 m table is asked to become 1.4 m while depth and height must stay.
  const float wider = fc->currentSize.width + 0.2f;
  const float depth = fc->currentSize.length, tall = fc->currentSize.height;
  program.Play(TypeInto(Centre(width.input->GetSceneObject()), InUnits(width, wider)), 5);
  // The tolerance lies just above the 0.005 m that InUnits can round away in a metres field.
  EXPECT_NEAR(fc->currentSize.width, wider, 0.006f) << "the typed width";
  EXPECT_NEAR(fc->currentSize.length, depth, 1e-4f);
  EXPECT_NEAR(fc->currentSize.height, tall, 1e-4f);
  const engine::Vector3 bounds = piece.CurrentScale();
  // The piece stands turned by 90 degrees here, so its width may lie along x or along z and the
  // nearer of the two counts. For a table 1.4 wide and 0.8 deep, bounds of 0.8 x 1.4 pass through
  // z.
  EXPECT_LT(std::min(std::fabs(bounds.x - wider), std::fabs(bounds.z - wider)), 0.02f)
      << "the piece is wider: " << bounds.x << " x " << bounds.z;
  // Back to the position tab, as a user leaves it.
  program.Play(ClickAt(panel->positionTab->GetSceneObject()) + "move 1500 300\nwait 2\n", 3);
}

// Projects the eight corners of the wardrobe's box to the screen and checks where they fall. The
// camera needs time to settle after a change, so callers run some frames before asking.
void ExpectTheWardrobeWholeAndLargeInView(const CupboardManager& manager, const CupboardPanel& panel) {
  const Cupboard::CupboardArea* area = manager.GetCupboardArea();
  ASSERT_NE(area, nullptr);
  const engine::Bounds bounds = CupboardProjectManager::WorldBounds(*area);
  engine::Camera* eye = engine::Camera::GetMain();
  ASSERT_NE(eye, nullptr);
  // The panel covers the view from its left edge on, so the free part of the screen runs from 0 to
  // this x.
  const float panelLeft = engine::ui::RectTransform::Of(panel.GetSceneObject())->GetScreenRect().xMin();
  const float screenHeight = static_cast<float>(engine::Camera::GetScreenHeight());
  const engine::Vector3 lo = bounds.min(), hi = bounds.max();
  // The start values lie the wrong way round and far outside the screen, so the first corner
  // replaces both.
  float top = -1e9f, bottom = 1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of `corner` choose the high side of x, y and z. Corner 5, binary 101, is
    // (hi.x, lo.y, hi.z).
    const engine::Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
    const engine::Vector3 s = eye->WorldToScreenPoint(p);
    // z is the distance in front of the camera. It is checked too because a point behind the
    // camera can also project to coordinates that look as if they lay on the screen.
    EXPECT_GT(s.z, 0) << "corner " << corner << " in front of the camera";
    EXPECT_TRUE(s.x >= 0 && s.x <= panelLeft && s.y >= 0 && s.y <= screenHeight)
        << "corner " << corner << " of the wardrobe at " << s.x << ", " << s.y << " (the panel begins at " << panelLeft << ")";
    top = std::max(top, s.y);
    bottom = std::min(bottom, s.y);
  }
  // The height is measured between the highest and the lowest projected corner: 900 and 300 on a
  // screen of 1080 give 0.56, which passes.
  EXPECT_GT((top - bottom) / screenHeight, 0.4f) << "the wardrobe fills a good share of the view, not a speck";
}

// Opens the wardrobe constructor from the catalog and hands back its panel. The checks inside do
// not stop the test; a null result tells the caller that the constructor is not usable.
CupboardPanel* DragInTheMadeToOrderWardrobe(StartSceneFixture& program) {
  FurnitureItem* card = OpenCard(program, "Спальня", demo_factory::kWardrobeSubcatalog, demo_factory::kWardrobeName);
  if (!card) return nullptr;
  EXPECT_EQ(card->furniture->type, FurnitureType::ModularCupboard);
  // Its card dragged into the room: the wardrobe is made where it is let go and the wardrobe
  // constructor opens on it over the room.
  program.Play(Gesture(Centre(card->GetSceneObject()), kWardrobeDrop, 12), 10);
  CupboardManager* manager = CupboardManager::inst.Get();
  // The manager alone is not enough: it has to be active and to hold a wardrobe, since callers go
  // on to read GetCupboardArea() without a check.
  const bool open = manager && manager->GetSceneObject().ActiveInHierarchy() && manager->GetCupboardArea();
  EXPECT_TRUE(open) << "the dropped wardrobe opens the constructor";
  CupboardPanel* panel = CupboardPanel::inst();
  EXPECT_TRUE(panel && panel->IsShown()) << "with its panel";
  return open && panel && panel->IsShown() ? panel : nullptr;
}

// Appends the wardrobe first and the kitchen second to `placed`, and callers index it in that
// order. A fatal check returns early with fewer pieces in the list, so its size has to be checked
// before it is used.
void MakeAWardrobeAndAKitchen(StartSceneFixture& program, const ShotFn& shot, const std::filesystem::path& dataFolder,
                              std::vector<RoomObject*>& placed) {
  // Two pictures of the user's own among the local textures.
  ASSERT_TRUE(WriteBrickAndTilePictures(dataFolder));
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  // Kept to tell the modes apart by pointer: the wardrobe constructor must leave this manager
  // current, the kitchen must replace it and give it back on closing.
  IProjectManager* room = modes->CurrentProjectmanager();

  // The wardrobe of the catalog browser ("Спальня", its made-to-order wardrobes), made to size in
  // the wardrobe constructor: 1.6 m wide typed into its body panel.
  const std::vector<CupboardRoomObject*> wardrobesBefore = engine::World::Current().FindObjectsOfType<CupboardRoomObject>();
  CatalogMenuManager* catalogs = CatalogMenuManager::inst();
  ASSERT_TRUE(catalogs && catalogs->catalogPanel.Exists());
  CupboardPanel* panel = DragInTheMadeToOrderWardrobe(program);
  ASSERT_NE(panel, nullptr);
  CupboardManager* manager = CupboardManager::inst.Get();
  EXPECT_EQ(modes->CurrentProjectmanager(), room) << "over the room, in no mode of its own";
  SizeValueInput& width = *panel->bodyPanel->widthInput.Get();
  program.Play(TypeInto(Centre(width.input->GetSceneObject()), InUnits(width, 1.6f)), 5);
  EXPECT_NEAR(manager->width, 1.6f, 0.01f) << width.input->GetText();

  // Its facade: the doors tab's material row, a local texture.
  engine::Transform* doorsTab = panel->GetTransform().Find("Двери");
  ASSERT_NE(doorsTab, nullptr);
  program.Play(ClickAt(doorsTab->GetSceneObject()), 3);
  ASSERT_TRUE(panel->doorsMaterial.Exists());
  // The material row's own container is kept at hand, so the test can read below which texture the
  // row has given to the doors.
  CustomMaterialItem* facade = panel->doorsMaterial->materialItem.Get();
  ASSERT_TRUE(facade && facade->currentMaterial.Exists()) << "the doors' material row";
  engine::Transform* textureButton = panel->doorsMaterial->GetTransform().Find("Texture");
  ASSERT_NE(textureButton, nullptr);
  program.Play(ClickAt(textureButton->GetSceneObject()), 3);
  TexturesItemsPanel* textures = TexturesItemsPanel::Instance();
  ASSERT_TRUE(textures && textures->IsShown()) << "the row opens the textures panel";
  // The catalog and the tile need two calls to Play: the tile's path is resolved when its input
  // text is built, and by then the catalog has to be open.
  program.Play(ClickTextures("TexturesItemsPanel/Catalogs/Локальные текстуры"), 3);
  program.Play(ClickTextures("TexturesItemsPanel/Tiles/Кирпич.png"), 5);
  EXPECT_TRUE(HasTexture(facade->currentMaterial.Get(), "Кирпич.png")) << "the facade takes the texture";
  program.Play(ClickTextures("TexturesItemsPanel/Назад"), 3);
  EXPECT_FALSE(textures->IsShown()) << "back to the wardrobe's panel";
  // Measured in the constructor after the edits, over the whole wardrobe with its doors. The
  // placed piece is compared with this width and not with the typed 1.6 m, which is the body's.
  const float edited = manager->GetCupboardArea()->GetAllBounds().size().x;
  // The camera frames the wardrobe as it was made.
  program.Frames(30);
  ExpectTheWardrobeWholeAndLargeInView(*manager, *panel);
  shot("5-wardrobe");

  // Kept with the toolbar's "Сохранить": the wardrobe is stored and stands in the room.
  engine::SceneObject* save = engine::SceneObject::Find("SaveFurnitureButton");
  ASSERT_TRUE(save && save->ActiveInHierarchy()) << "the constructor's save button";
  program.Play(ClickAt(*save), 10);
  EXPECT_FALSE(panel->IsShown()) << "the constructor closes";
  EXPECT_EQ(modes->CurrentProjectmanager(), room) << "in the room";
  EXPECT_TRUE(catalogs->catalogPanel->ActiveInHierarchy()) << "with its catalog browser";
  CupboardRoomObject* wardrobe = nullptr;
  // The condition stores what it finds, so `wardrobe` is set as soon as the wait succeeds.
  ASSERT_TRUE(StepsUntil(program, [&] { return (wardrobe = NewestWardrobe(wardrobesBefore)) != nullptr; }))
      << "the wardrobe stands in the room";
  program.Frames(5);
  EXPECT_NEAR(wardrobe->Size().x, edited, 0.02f) << "as wide as it was made";
  const FurnitureController* wardrobeFc = wardrobe->furnitureController.Get();
  ASSERT_TRUE(wardrobeFc && wardrobeFc->furnitureModel);
  // A find from the end limited to position 0 is a test for a beginning, so the saved name may
  // carry more text after the catalog's name.
  EXPECT_EQ(wardrobeFc->furnitureModel->name.rfind(demo_factory::kWardrobeName, 0), 0u)
      << "a saved wardrobe of the catalog's: " << wardrobeFc->furnitureModel->name;
  placed.push_back(wardrobe);

  // The catalog's kitchen set ("Кухня", its made-to-order kitchens) dragged into the room; the
  // placed set's "Edit" opens the kitchen mode on it. Its kitchen menu lists the set's modules; a
  // click on each places it at its catalog size beside the one before it: a run of three.
  FurnitureItem* kitchenCard = OpenCard(program, "Кухня", demo_factory::kKitchenSubcatalog, demo_factory::kKitchenName);
  ASSERT_NE(kitchenCard, nullptr);
  // The pointer to the catalog item is kept for two later checks: the selected set has to be made
  // from this very item, and the stored kitchen has to carry its full name.
  const Furniture* kitchenItem = kitchenCard->furniture;
  ASSERT_EQ(kitchenItem->type, FurnitureType::ModularKitchen);
  program.Play(Gesture(Centre(kitchenCard->GetSceneObject()), kKitchenDrop, 12), 10);
  RoomTestGUI* editor = RoomTestGUI::inst();
  ASSERT_NE(editor, nullptr);
  engine::SceneObject* editButton = nullptr;
  // Three things must hold in the same frame: a set is selected, its item is the dragged one, and
  // "Edit" is shown. `editButton` is looked up again on each try, so the click below goes to the
  // button as it stands when the wait ends.
  ASSERT_TRUE(StepsUntil(program, [&] {
    const FurnitureController* fc = editor->currentFurnitureController.Get();
    editButton = ShownUiObject("EditButton");
    return dynamic_cast<ComplexObject*>(editor->CurrentRoomObject.Get()) && fc && fc->furnitureModel == kitchenItem &&
           editButton;
  }, 60)) << "the dropped set stands selected, its menu offers \"Edit\": selection "
           << (editor->CurrentRoomObject.Exists() ? editor->CurrentRoomObject->GetSceneObject().GetName() : "none")
           << ", a kit " << (dynamic_cast<ComplexObject*>(editor->CurrentRoomObject.Get()) != nullptr) << ", its item "
           << (editor->currentFurnitureController.Exists() && editor->currentFurnitureController->furnitureModel
                   ? editor->currentFurnitureController->furnitureModel->name
                   : "none")
           << ", \"Edit\" shown " << (editButton != nullptr);
  program.Play(ClickAt(*editButton), 5);
  // Unlike the wardrobe, the kitchen is edited in a mode of its own, so here the current manager
  // has to change.
  EXPECT_NE(modes->CurrentProjectmanager(), room) << "the kitchen mode";
  KitchenController* kitchen = KitchenController::inst();
  ASSERT_TRUE(kitchen && kitchen->IsEnabled()) << "the kitchen mode";
  ASSERT_TRUE(KitchenPanel::inst() && KitchenPanel::inst()->IsShown());
  KitchenMenu* menu = KitchenMenu::inst();
  ASSERT_TRUE(menu && menu->IsOpen()) << "the kitchen menu";
  ASSERT_EQ(menu->Items().size(), std::size(demo_factory::kKitchenModules)) << "every module of the set";
  // The placed modules in the order of their clicks; the checks on neighbours and on the whole run
  // rely on that order.
  std::vector<RoomObject*> run;
  for (const demo_factory::KitchenModule& m : demo_factory::kKitchenModules) {
    SCOPED_TRACE(m.name);
    engine::SceneObject* row = nullptr;
    // The row is looked for by the name of its object or of a child, and failing that by its
    // caption.
    for (engine::SceneObject* item : menu->Items())
      if (item->GetName() == m.name || item->GetTransform().Find(m.name)) row = item;
    if (!row)
      for (engine::SceneObject* item : menu->Items())
        for (engine::ui::Text* t : item->GetComponentsInChildren<engine::ui::Text>(true))
          if (t->GetText() == m.name) row = item;
    ASSERT_NE(row, nullptr) << "its row in the kitchen menu";
    // Before the first module there may be no main set, which counts as 0. Comparing with `before`
    // + 1 shows that one click places one module, not none and not two.
    const std::size_t before = kitchen->ka->MainCO() ? ModulesOf(*kitchen->ka->MainCO()) : 0;
    program.Play(ClickAt(*row), 5);
    ASSERT_TRUE(kitchen->ka->MainCO() && ModulesOf(*kitchen->ka->MainCO()) == before + 1) << "a click places it";
    // The controller selects the module it has just placed, so the current object is the new one.
    RoomObject* module = kitchen->CurrentRoomObject.Get();
    ASSERT_NE(dynamic_cast<CompositeGarnitureObject*>(module), nullptr);
    FurnitureController* fc = module->furnitureController.Get();
    ASSERT_TRUE(fc && fc->furnitureModel && fc->furnitureModel->name == m.name) << "with its catalog element";
    // At its catalog size, beside the module before it.
    const engine::Vector3 size = module->Size();
    // The catalog gives widths in centimetres and the scene works in metres: 60 becomes 0.6.
    EXPECT_NEAR(size.x, static_cast<float>(m.widthCm) / 100, 1e-3f);
    EXPECT_NEAR(size.y, 0.85f, 1e-3f);
    EXPECT_NEAR(size.z, 0.56f, 1e-3f);
    if (!run.empty()) {
      const RoomObject* before = run.back();
      // The step from the previous module is measured along that module's right axis, so the check
      // does not depend on how the run is turned in the world. Modules 0.6 and 0.8 wide have to
      // stand 0.7 apart, and a new module on the left would give a negative number.
      EXPECT_NEAR(engine::Vector3::Dot(module->WPos() - before->WPos(), before->GetTransform().GetRight()),
                  (before->Size().x + size.x) / 2, 2e-3f)
          << "side by side with the module before it";
    }
    run.push_back(module);
  }
  program.Frames(3);
  // The run's models stand at their modules' sizes, one after another: a line, not a pile.
  float runWidth = 0;
  for (RoomObject* module : run) {
    const engine::Transform* skin = module->SkinTrs();
    // The model hangs under the module as a separate object, so a module with the right size can
    // still lack it; the checks above do not see that.
    ASSERT_NE(skin, nullptr) << "the module's model has come";
    // Measured on the drawn model and not on the module's own size, so a model that was not fitted
    // to its module shows up here.
    const engine::Bounds seen = UtilsObjectBounds::CalculateGlobalBoundsOfObject(&skin->GetSceneObject(), BoxObject::SKIN_IGNORE_TAG);
    EXPECT_GT(seen.size().y, 0.8f) << module->GetSceneObject().GetName();
    runWidth += module->Size().x;
  }
  const engine::Vector3 span = run.back()->WPos() - run.front()->WPos();
  // The distance between the end positions lacks half of the first and half of the last module,
  // which are added. Widths of 0.6, 0.8 and 0.4 give 1.3 + 0.5 = 1.8, the sum of the three; a gap
  // or an overlap inside the run would break the equality.
  EXPECT_NEAR(engine::Vector3::Dot(span, run.front()->GetTransform().GetRight()) +
                  (run.front()->Size().x + run.back()->Size().x) / 2,
              runWidth, 0.01f)
      << "one run from the first module to the last";
  // The floor's height in world coordinates, taken from a corner of the kitchen area. The checks
  // on the set's own model below use it too.
  const float floor = kitchen->ka->GetTransform().TransformPoint(kitchen->ka->GetCornerPosition(RoomArea::Corner::BackLeft)).y;
  EXPECT_NEAR(run.front()->WorldBoundsMin().y, floor, 1e-3f) << "on the kitchen room's floor";
  // The set's own model stands in the kitchen room, on its floor, and the room's floor is drawn.
  {
    const KitchenArea& area = *kitchen->ka;
    // The area's two local corners are carried into the world and then used as lower and upper
    // limits on x and z. That holds as long as the kitchen area is not turned against the world
    // axes.
    const engine::Vector3 roomMin = area.GetTransform().TransformPoint(area.Bounds().min());
    const engine::Vector3 roomMax = area.GetTransform().TransformPoint(area.Bounds().max());
    const ComplexObject& kit = *kitchen->ka->MainCO();
    ASSERT_FALSE(kit.skinObjects.empty()) << "the set's own model has come";
    for (const auto& h : kit.skinObjects) {
      const RoomObject* part = h.Get();
      ASSERT_NE(part, nullptr);
      const engine::Transform* skin = part->SkinTrs();
      ASSERT_NE(skin, nullptr);
      const engine::Bounds seen = UtilsObjectBounds::CalculateGlobalBoundsOfObject(&skin->GetSceneObject(), BoxObject::SKIN_IGNORE_TAG);
      SCOPED_TRACE(part->GetSceneObject().GetName());
      EXPECT_GE(seen.min().x, roomMin.x - 0.01f) << "inside the kitchen room";
      EXPECT_LE(seen.max().x, roomMax.x + 0.01f) << "inside the kitchen room";
      EXPECT_GE(seen.min().z, roomMin.z - 0.01f) << "inside the kitchen room";
      EXPECT_LE(seen.max().z, roomMax.z + 0.01f) << "inside the kitchen room";
      // The model's lowest point may lie from 1 cm below the floor to 2 cm above it; with the
      // floor at 0 that is -0.01 to 0.02.
      EXPECT_GE(seen.min().y, floor - 0.01f) << "not below the kitchen room's floor; its centre " << seen.center.y;
      EXPECT_LE(seen.min().y, floor + 0.02f) << "on the kitchen room's floor; its centre " << seen.center.y;
    }
    const engine::SceneObject* kitchenFloor = kitchen->kitchen->floor.Get();
    ASSERT_NE(kitchenFloor, nullptr) << "the kitchen room's floor";
    EXPECT_TRUE(kitchenFloor->ActiveInHierarchy());
    // An active object can still have its renderer switched off, so both are checked.
    const engine::Renderer* floorRenderer = kitchenFloor->GetComponent<engine::Renderer>();
    ASSERT_NE(floorRenderer, nullptr);
    EXPECT_TRUE(floorRenderer->IsEnabled()) << "the kitchen room's floor is drawn";
  }
  shot("5-kitchen");
  ASSERT_TRUE(KitchenPanel::inst()->GetSceneObject().ActiveInHierarchy());
  engine::Transform* closeKitchen = KitchenPanel::inst()->GetTransform().Find("Закрыть");
  ASSERT_NE(closeKitchen, nullptr);
  program.Play(ClickAt(closeKitchen->GetSceneObject()), 3);
  // Closing the kitchen asks whether to keep it. The answer has to be given before the room mode
  // is checked, because the dialog holds the return until then.
  AnswerYes(program, "Сохранить кухню?");
  EXPECT_EQ(modes->CurrentProjectmanager(), room) << "back in the room";
  // The set is found by its 3 modules, one for each entry of the demo's module list. An entry
  // added there changes this number here and in the call below.
  ASSERT_TRUE(StepsUntil(program, [] { return KitchenSetOf(3) != nullptr; })) << "the kitchen run stands in the room";
  program.Frames(5);
  ComplexObject* set = KitchenSetOf(3);
  // The set is a stored kitchen of the catalog's set, each module with its element, and its ring
  // offers the kitchen mode again.
  const FurnitureController* setFc = set->furnitureController.Get();
  ASSERT_TRUE(setFc && setFc->furnitureModel);
  EXPECT_TRUE(setFc->furnitureModel->loadFromJson) << setFc->furnitureModel->name;
  // The stored kitchen has an item of its own, loaded from its record, so it is compared with the
  // catalog's by full name and not by pointer.
  EXPECT_EQ(setFc->furnitureModel->GetFullName(), kitchenItem->GetFullName()) << "the set names its catalog kitchen";
  for (RoomObject* ro : set->AllObjects())
    if (dynamic_cast<CompositeGarnitureObject*>(ro)) {
      const FurnitureController* mfc = ro->furnitureController.Get();
      EXPECT_TRUE(mfc && mfc->furnitureModel && !mfc->furnitureModel->name.empty()) << "a module with its element";
    }
  EXPECT_EQ(editor->CurrentRoomObject.Get(), set) << "the placed set is selected";
  // The ring belongs to the selected object, so its buttons are read only when the selection is
  // the placed set; otherwise the failure above already says what is wrong.
  if (editor->CurrentRoomObject.Get() == set) {
    EXPECT_TRUE(HasButton(editor->ContextMenuButtons(), CircleButtons::Edit)) << "its ring offers \"Edit\"";
  }
  placed.push_back(set);
  shot("5-placed");
}

namespace {

// Pressed on `from`, moved 40 pixels sideways out of the panel's tile, on to `to` and let go there.
std::string DragOnto(engine::Vector2 from, engine::Vector2 to) {
  // The drag begins with a sideways move that takes the pointer off the tile, before it heads for
  // the target. The waits between the commands give the program frames in which to see the press
  // and the move as separate events.
  std::string s = Move(from) + "wait 1\ndown 0\nwait 2\nmove-by -40 0\nwait 2\n";
  const engine::Vector2 start = from + engine::Vector2(-40, 0);
  // Eight equal steps from the point beside the tile, the last one on `to`. From (300, 500) to
  // (1060, 500) the walk starts at x = 260 and moves 100 pixels at a time.
  for (int i = 1; i <= 8; ++i) s += Move(start + (to - start) * (static_cast<float>(i) / 8)) + "wait 1\n";
  return s + "up 0\nwait 3\n";
}

}  // namespace

// Reads the textures from the record the piece would be saved with, not from the scene. The list
// is empty when the piece has no controller or gives no record.
std::vector<std::string> SavedTexturesOf(RoomObject& piece) {
  std::vector<std::string> textures;
  FurnitureController* fc = piece.furnitureController.Get();
  const std::shared_ptr<Serialization::FurnitureControllerData> saved = fc ? fc->Serialize() : nullptr;
  if (!saved) return textures;
  for (const std::string& text : saved->materialsContainers) {
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    // A record without a texture adds an empty string, so the length of the list is the number of
    // readable material records and ChangeMaterials can count with it. A text that does not parse
    // is left out.
    if (record.is_object()) textures.push_back(record.value("textureUrl", std::string()));
  }
  return textures;
}

int MaterialsShowing(RoomObject& piece, const std::string& name) {
  FurnitureController* fc = piece.furnitureController.Get();
  if (!fc) return 0;
  int n = 0;
  // Counts materials that really draw the picture: the container names it, its texture is there,
  // and the material's main texture is that same one. HasTexture stands first because it also
  // rules out a null container, which the later parts read without a check.
  for (MaterialContainer* mc : FurnitureMaterialContainers::Of(*fc).GetMaterials(true))
    n += HasTexture(mc, name) && mc->GetTextureContainer()->texture.Exists() && mc->material.Exists() &&
         mc->material->GetMainTexture() == mc->GetTextureContainer()->texture.Get();
  return n;
}

// Paints the walls, tiles the floor and drags a picture onto the piece, through the material
// panels. The local pictures must have been written before, the piece must be in view beside the
// panels, and it should not show the brick picture yet, as the counts below expect exactly one.
void ChangeMaterials(StartSceneFixture& program, const ShotFn& shot, RoomObject& piece) {
  PlanArea::PlanFloor& floor = *PlanManager::Inst->planArea->FirstFloor();
  ASSERT_FALSE(floor.Rooms().empty());
  const std::shared_ptr<PlanRoom> room = floor.Rooms().front();
  // Each wall part of the room with its materials (a shared wall has the other room's side too).
  std::vector<std::vector<MaterialContainer*>> parts;
  // The same materials twice: `parts` keeps them by wall part, for the check that no wall is
  // missed, and `walls` is the flat list from which the painted colour is read.
  std::vector<MaterialContainer*> walls;
  for (WallPartMono* part : room->WallParts())
    if (part && part->FC()) {
      parts.push_back(part->FC()->GetMaterials(false));
      for (MaterialContainer* mc : parts.back()) walls.push_back(mc);
    }
  ASSERT_FALSE(walls.empty());
  // Taken before any panel opens; the picture at the end is taken with the panels closed again, so
  // that the two differ by the materials and not by the windows.
  const engine::Texture2D before = program.Shot();

  // The textures button, the first room, its walls' material: a colour from the colour window.
  program.Play(ClickTextures("Текстуры"), 3);
  TexturesPanelsManager* manager = TexturesPanelsManager::Instance();
  ASSERT_TRUE(manager && manager->advancedTexturesPanel->IsShown());
  engine::SceneObject* rooms = Under("TexturesCanvas", "AdvancedTexturesPanel/Rooms");
  ASSERT_TRUE(rooms && rooms->GetTransform().GetChildCount() > 0) << "the rooms are listed";
  // The first entry of the list is taken to be the first room of the floor, whose walls were
  // gathered above.
  program.Play(ClickAt(rooms->GetTransform().GetChild(0)->GetSceneObject()), 3);
  program.Play(ClickTextures("AdvancedTexturesPanel/Материал"), 3);
  program.Play(ClickTextures("CustomMaterialsPanel/Color"), 3);
  ColorPickerPanel* colours = ColorPickerPanel::Instance();
  ASSERT_TRUE(colours && colours->IsShowen());
  // The hue and the shade can go into one script because both controls are already there when the
  // text is built; the hue comes first.
  program.Play(ClickTextures("ColorPickerPanel/ColorPicker/Hue") +
                   ClickTexturesAt("ColorPickerPanel/ColorPicker/SaturationBrightness", 0.9f, 0.8f),
               20);
  // The expected colour is read from the first wall and not written as a number. White or grey
  // gives 0 in the sum below, so an unpainted wall of that kind cannot pass as painted.
  const engine::Color painted = walls.front()->material->GetColor();
  EXPECT_GT(std::fabs(painted.r - painted.b) + std::fabs(painted.g - painted.b), 0.2f) << "a saturated colour";
  for (const std::vector<MaterialContainer*>& part : parts)
    EXPECT_TRUE(std::any_of(part.begin(), part.end(), [&](const MaterialContainer* mc) {
      return std::fabs(mc->material->GetColor().g - painted.g) < 1e-4f && std::fabs(mc->material->GetColor().r - painted.r) < 1e-4f;
    })) << "every wall of the room takes the colour";
  program.Play(ClickTextures("ColorPickerPanel/Закрыть"), 10);
  program.Play(ClickTextures("CustomMaterialsPanel/Назад"), 3);
  ASSERT_TRUE(manager->advancedTexturesPanel->IsShown()) << "back to the rooms' surfaces";

  // Its floor: a local texture.
  program.Play(ClickTextures("AdvancedTexturesPanel/Пол"), 3);
  TexturesItemsPanel* view = TexturesItemsPanel::Instance();
  ASSERT_TRUE(view && view->IsShown());
  program.Play(ClickTextures("TexturesItemsPanel/Catalogs/Локальные текстуры"), 3);
  program.Play(ClickTextures("TexturesItemsPanel/Tiles/Плитка.png"), 5);
  PlanRoomMono* mono = room->RoomMono();
  ASSERT_NE(mono, nullptr);
  SurfaceController* surface = mono->Floor().GO()->GetComponent<SurfaceController>();
  ASSERT_NE(surface, nullptr);
  bool floorTextured = false;
  // One surface material with the picture is enough, so the results are joined with "or".
  for (MaterialContainer* mc : surface->GetMaterials(true)) floorTextured = floorTextured || HasTexture(mc, "Плитка.png");
  EXPECT_TRUE(floorTextured) << "the floor shows the tiles";
  program.Play(ClickTextures("TexturesItemsPanel/Назад"), 3);

  // The piece's facade: the catalog of textures in drag mode, its "Кирпич.png" tile dragged onto it.
  FurnitureController* pieceFc = piece.furnitureController.Get();
  ASSERT_TRUE(pieceFc && pieceFc->EnableCustomMaterials()) << "the piece takes the user's own materials";
  program.Play(ClickTextures("AdvancedTexturesPanel/Каталог текстур"), 3);
  // In this mode a tile is carried to a target instead of being applied to a surface chosen
  // beforehand, which is why no room or surface is picked here.
  ASSERT_TRUE(view->IsShown() && view->InDragMode()) << "the catalog of textures hands its tiles to drags";
  program.Play(ClickTextures("TexturesItemsPanel/Catalogs/Локальные текстуры"), 3);
  engine::SceneObject* tile = Under("TexturesCanvas", "TexturesItemsPanel/Tiles/Кирпич.png");
  ASSERT_NE(tile, nullptr);
  engine::Vector2 onPiece;
  ASSERT_TRUE(PointOnThePiece(piece, onPiece)) << "the piece is in view beside the panels";
  // Taken before the drop, since the check after it counts how many material records the piece has
  // gained.
  const std::vector<std::string> savedBefore = SavedTexturesOf(piece);
  program.Play(DragOnto(Centre(*tile), onPiece), 5);
  // Exactly one: a drop that painted the whole piece would give more, and one that missed gives 0.
  EXPECT_EQ(MaterialsShowing(piece, "Кирпич.png"), 1) << "the material under the pointer takes the tile";
  const std::vector<std::string> saved = SavedTexturesOf(piece);
  // The count grows by one when the material under the pointer had no record of its own before the
  // drop.
  EXPECT_EQ(saved.size(), savedBefore.size() + 1) << "the piece's record keeps one changed material";
  EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const std::string& url) { return url.find("Кирпич.png") != std::string::npos; }), 1)
      << "and names the tile's texture";
  shot("6-facade");
  // The catalog of textures, shown on its own, closes with its "Закрыть".
  program.Play(ClickTextures("TexturesItemsPanel/Закрыть"), 3);
  EXPECT_FALSE(view->IsShown());
  // Closing the catalog of textures may leave the surfaces panel open or closed; both are
  // accepted, and an open one is closed here.
  if (manager->advancedTexturesPanel->IsShown()) program.Play(ClickTextures("AdvancedTexturesPanel/Закрыть"), 3);
  EXPECT_FALSE(manager->advancedTexturesPanel->IsShown()) << "the material panels are closed";
  const engine::Texture2D after = program.Shot();
  // Compares the whole 1920 x 1080 picture; more than a twentieth of it has to differ.
  EXPECT_GT(ChangedShare(before, after, 0, 0, 1920, 1080), 0.05f) << "the walls and the floor look different";
  shot("6-materials");
}

// Exports the estimate once as a PDF and once as a workbook, from the estimate window, which has
// to be open already. `rows` are the names and prices that both documents must show.
void ExportTheEstimate(StartSceneFixture& program, const std::filesystem::path& dataFolder,
                       const std::vector<EstimateRow>& rows) {
  // The demo server on a folder of its own is the estimate server: it writes real documents.
  testing_support::TempDir serverData;
  // `serverData` is declared before the server, so on leaving the function the server is destroyed
  // first and its folder after it.
  demo_server::DemoServerOptions options;
  options.data = serverData.Path();
  demo_server::DemoServer server(options);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  // The server is reached over https with a certificate from its own authority, so the program has
  // to be told to trust that file before the first request. The old value is kept to be put back.
  const std::string trustedBefore = engine::WebRequest::ExtraTrustedCaFile();
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  HttpConfig& config = HttpConfigController::Config();
  const std::string before = config.estimateServerAddress;
  // The address has to be in place before a button is pressed, as the export then sends its
  // request there.
  config.estimateServerAddress = server.HttpsUrl() + "/est/";

  for (const char* button : {"PDF", "Excel"}) {
    SCOPED_TRACE(button);
    const bool pdf = std::string(button) == "PDF";
    const std::filesystem::path stored = dataFolder / "Estimate" / (pdf ? "Смета.pdf" : "Смета.xlsx");
    std::error_code ec;
    // A document left by an earlier export would end the wait below at once, so it is removed
    // first. With the error code given, a failed removal does not throw.
    std::filesystem::remove(stored, ec);
    engine::SceneObject* control = Under("EstimateCanvas", std::string("EstimateForm/") + button);
    ASSERT_NE(control, nullptr);
    program.Play(ClickAt(*control), 3);
    ASSERT_TRUE(StepsUntil(program, [&] { return std::filesystem::exists(stored); }, 120)) << "the estimate is stored";
    const std::optional<std::string> bytes = engine::ReadFile(stored);
    ASSERT_TRUE(bytes.has_value());
    if (pdf) {
      EXPECT_EQ(bytes->rfind("%PDF-", 0), 0u);
      EXPECT_EQ(testing_support::PdfPages(*bytes), 1) << "a few rows fit one page";
      for (const EstimateRow& row : rows) EXPECT_TRUE(testing_support::PdfDraws(*bytes, row.name)) << row.name;
      // The cell checks below are for the workbook; the PDF is done here.
      continue;
    }
    const std::map<std::string, std::string> cells = testing_support::SheetCells(*bytes);
    for (const EstimateRow& row : rows) {
      bool found = false;
      // Looks through the sheet from row 2 and one row further than there are items: three items
      // search rows 2 to 5. The order of the items does not matter, but name and price must stand
      // in the same row.
      for (int r = 2; r < 2 + static_cast<int>(rows.size()) + 1 && !found; ++r) {
        const auto name = cells.find("B" + std::to_string(r));
        const auto price = cells.find("D" + std::to_string(r));
        // The name is compared before the price is turned into a number, so `stod`, which throws
        // on text, is reached only in a row whose name matches. Rounding lets "1200.0" equal 1200.
        found = name != cells.end() && price != cells.end() && name->second == row.name &&
                std::lround(std::stod(price->second)) == row.price;
      }
      EXPECT_TRUE(found) << row.name << " at " << row.price << " in the workbook";
    }
  }
  // The old address and trust file go back before the function ends and takes the server with it,
  // so that later steps do not send requests to a server that has stopped.
  config.estimateServerAddress = before;
  engine::WebRequest::SetExtraTrustedCaFile(trustedBefore);
  // Dialogs the export has left open are closed, so the next step finds the scene and its controls
  // free for clicks.
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(2);
}

}  // namespace road
