#pragma once
// The sliding-door panel: the door count, the sliding system, the door and frame materials, one
// door editor per door ("Дверь <n>") and one panel editor per door panel ("Секция <n>"). The
// editors are rebuilt from the doors on every fill and hold nothing beyond the bound objects.
// CupboardDoorsController binds the panel to one sliding-door set and its catalog item; the
// wardrobe editor fills the same panel with its own handlers. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class Material;
class SceneObject;
class Transform;
namespace ui {
class Dropdown;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

struct Furniture;
class ColorPickerPanel;
class CustomMaterialItem;
class CustomMaterialsPanel;
class MaterialContainer;
class SizeValueInput;
class TextureContainer;
class TexturesItemsPanel;

namespace Cupboard::Doors {

class CDCDoorObject;
class CDCDoorSegment;
class CupboardDoorsConstuctor;
class CupboardDoorsView;
class DoorView;

// Which doors and panels a texture choice reaches.
struct DoorInfo {
  bool allDoors = false;
  bool allSegments = false;
  int segmentIndex = 0;
  int doorIndex = 0;
};

// The editor of one door panel: its height and its material.
class SegmentView : public engine::Component {
 public:
  engine::Handle<SizeValueInput> sizeInput;
  engine::Handle<CustomMaterialItem> customMaterialItem;
  engine::Handle<engine::ui::Text> title;
  std::function<void(TextureContainer*, SegmentView*)> onTextureChange;
  std::function<void(float, SegmentView*)> onHeightChange;

  // `sizeRestriction` (0, 0) leaves the height free.
  void SetSegmentView(std::function<void(float, SegmentView*)> heightChange, float currentSize,
                      engine::Vector2 sizeRestriction, MaterialContainer* container, ColorPickerPanel* colorPicker,
                      TexturesItemsPanel* textures, const std::string& titleText);
  void UpdateCurrentSize(float currentSize);
  void SetOnTextureChangeCallback(std::function<void(TextureContainer*, SegmentView*)> callback) {
    onTextureChange = std::move(callback);
  }
  void OnChangeHeight(float val);
  void OnTextureChange(TextureContainer* texture);
};

// The editor of one door: its panel count and its panel editors.
class DoorView : public engine::Component {
 public:
  // Makes one panel editor under the given parent (the object template of a panel editor).
  std::function<SegmentView*(engine::Transform&)> segmentPrefab;
  engine::Handle<engine::Transform> segmentsRoot;
  engine::Handle<engine::ui::Slider> segmentsAmount;
  engine::Handle<engine::ui::Toggle> sameTemplate;
  engine::Handle<SizeValueInput> segmentsAmountInput;  // used instead of the slider when set
  engine::Handle<engine::ui::Text> title;
  std::vector<engine::Handle<SegmentView>> segments;
  engine::Handle<ColorPickerPanel> colorPicker;
  engine::Handle<TexturesItemsPanel> texturePicker;
  std::function<void(int, CDCDoorObject*)> onChangeSegmentsAmaunt;
  std::function<void(TextureContainer*, DoorView*, int, bool)> onChangeSegmentTexture;
  engine::Handle<CDCDoorObject> doorObject;
  engine::Handle<CupboardDoorsView> parentDoorsView;

  void Init(CDCDoorObject* door, ColorPickerPanel* colors, TexturesItemsPanel* textures, const std::string& titleText,
            CupboardDoorsView* parent);
  // Clamps the present count into the range; the number input reports the clamped value.
  void SetSegmentsSlider(int minValue, int maxValue);
  void SetSegmentsSlider(int minValue, int currentValue, int maxValue, std::function<void(int, CDCDoorObject*)> onChange);
  // The number input takes another whole value and reports it.
  void SetSegmentsSliderAmount(int segments);
  void CreateSegments(const std::vector<CDCDoorSegment*>& doorSegments);
  void CreateSegment(CDCDoorSegment* segment, int number);
  // The count control changed.
  void ChangeSegmentsAmount(float amount);
  void SetTextureChangeCallback(std::function<void(TextureContainer*, DoorView*, int, bool)> callback) {
    onChangeSegmentTexture = std::move(callback);
  }
  void SetSegmentHeight(int segment, float val) { (void)segment, (void)val; }
  void ChangeSegmentTexture(TextureContainer* texture, SegmentView* segment);
  bool SameTemplate() const;
  // Stacks the panel editors under the count rows, top down, and gives the door editor the
  // height of all it shows.
  void LayoutSegments();
  float Height() const;

 private:
  void UpdateSegments();
  int CurrentCount() const;
};

// The door editors of a set.
class CupboardDoorsView : public engine::Component {
 public:
  // Makes one door editor under the given parent (the object template of a door editor).
  std::function<DoorView*(engine::Transform&)> doorPrefab;
  engine::Handle<engine::Transform> doorsRoot;
  engine::Handle<engine::ui::Toggle> singleTamplate;
  engine::Handle<TexturesItemsPanel> texturePicker;
  engine::Handle<ColorPickerPanel> colorPicker;
  std::function<void(TextureContainer*, const DoorInfo&)> onChangeSegmentTexture;
  std::vector<engine::Handle<DoorView>> doors;
  DoorInfo doorInfo;
  std::function<void(CDCDoorObject*, int, bool)> onSegmetnsChanged;  // kept, not called here

  void ShowDoors(const std::vector<CDCDoorObject*>& doorObjects, std::function<void(CDCDoorObject*, int, bool)> onChanged,
                 int minSegments, int maxSegments);
  void SetDoorsSegments(int segmentsMin, int segmentsMax);
  void SetSingleTamplate(bool single);
  bool SingleTamplate() const;
  void SetChangeTextureCallback(std::function<void(TextureContainer*, const DoorInfo&)> callback) {
    onChangeSegmentTexture = std::move(callback);
  }
  // A door editor's panel count changed: "Try Call Null Door Object" without a door.
  void ChangeSegmentsAmount(int segments, CDCDoorObject* door);
  void OnChangeSegmentTexture(TextureContainer* texture, DoorView* door, int segment, bool allSegments);
  std::vector<DoorView*> DoorViews() const;
  // Stacks the shown door editors top down in `doorsRoot`, which takes their height.
  void LayoutDoors();
};

class CupboardDoorsPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Slider> quadHeight;
  engine::Handle<engine::ui::Slider> doorsAmount;
  engine::Handle<SizeValueInput> doorsAmountInput;  // used instead of the slider when set
  engine::Handle<CustomMaterialsPanel> borderMaterial, doorsMaterial;
  engine::Handle<CupboardDoorsView> doors;
  engine::Handle<engine::ui::Dropdown> slidingType;

  // Range 2 to `maxAmount`; the handler of an earlier call is dropped first.
  void SetDoorsAmount(int value, int maxAmount, std::function<void(float)> onValueChange);
  void SetDoors(const std::vector<CDCDoorObject*>& cupboardDoors, std::function<void(CDCDoorObject*, int, bool)> onChanged,
                int minSegments, int maxSegments);
  void SetSlindingTypeDropdown(const std::vector<std::string>& names, std::function<void(int)> setSlidingType);
  void SetDoorsMaterial(MaterialContainer* material, std::function<void()> onColorChange = {},
                        std::function<void()> onTextureChange = {});
  void SetDoorsBorderMaterial(MaterialContainer* material, std::function<void()> onColorChange = {},
                              std::function<void()> onTextureChange = {});
  void ShowDoorsMaterial(bool show);
  bool DoorsMaterialShown() const;
  // The quad-height slider takes the height one frame later.
  void SetQaudSize(float height);
  void OnChangeTexture(bool allSegments) { (void)allSegments; }

 private:
  engine::Task SetQuadSize(float height);
  std::function<void(float)> amountHandler_;
  std::function<void(int)> slidingHandler_;
};

// Binds the panel to one sliding-door set and its catalog item.
class CupboardDoorsController : public engine::Component {
 public:
  int DoorsCount = 3;
  int MaxDoorsAmount = 6;
  // The materials a new free-standing set starts with (not owned; none: the set's standard ones).
  engine::Material* DoorsSegmentMaterial = nullptr;
  engine::Material* DoorsMaterial = nullptr;
  engine::Material* FrameMaterial = nullptr;
  engine::Handle<CupboardDoorsPanel> cupboardDoorsPanel;
  engine::Handle<CupboardDoorsConstuctor> cupboardDoorsConstuctor;
  Furniture* currentFurniture = nullptr;  // not owned

  void InitDoorsConstructor(CupboardDoorsConstuctor* cdc, Furniture* furniture);
  void InitPanel();
  void SetDoorsCount(float amount);
  void SetSlidingSystem(int number);
  void SetDoorsSegmentsTexture(TextureContainer* texture, const DoorInfo& doorInfo);
  void ChangeSegmentsAmount(CDCDoorObject* door, int segments, bool allDoors);
};

// The texture choice of `doorInfo` on the set, then the shared textures spread.
void ApplyDoorsSegmentsTexture(CupboardDoorsConstuctor& cdc, TextureContainer* texture, const DoorInfo& doorInfo);
// The range of the item's current sliding system (1 to 5 when it names none that exists).
std::pair<int, int> SlidingSystemRange(Furniture* furniture);

// Builds the panel with its door and panel editor templates under `parent`.
CupboardDoorsPanel& CreateCupboardDoorsPanel(engine::SceneObject& parent, TexturesItemsPanel* textures,
                                             ColorPickerPanel* colors);

}  // namespace Cupboard::Doors
}  // namespace DuduverudIzeriv
