/*
 * Binds one material container to a set of editing controls and carries changes in both
 * directions. SetCustomMaterial attaches the container, UpdateItem copies its state into the
 * controls, and the edit methods write back to it. Number, slider and colour edits run between
 * BeginEdit and ScheduleSnapshot; OnUpdate later lets FlushSnapshot compare the stored states with
 * the current ones and push one undo command. A texture choice or a paste flushes that pending
 * burst first and then records its own command. Callbacks given to the container, the picker and
 * the colour window hold a handle to the item, so a call arriving after the item is gone does
 * nothing.
 */
#include "materials/editor/CustomMaterialItem.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/TexturesLoader.h"
#include "core/base/Provider.h"
#include "core/undo/ICommnad.h"
#include "core/undo/IObjectCommands.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "materials/textures/TextureCopier.h"
#include "materials/textures/TexturesPanelController.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

namespace {

// Gives the container the properties of `text`. The container's own restore shows the colour
// opaque, so the stored transparency is put back after it.
void Restore(MaterialContainer& mc, const std::string& text) {
  // An empty text means no state was stored, so the container keeps what it has.
  if (text.empty()) return;
  mc.FromJson(text);
  Serialization::MaterialContainerData read;
  engine::JsonUtility::FromJsonOverwrite(text, read);
  // The transparency is read from the same text a second time because FromJson alone does not
  // bring it back. A stored alpha of 0.4 is written again here, while an alpha of 1 needs no
  // second write. The false keeps the write on this container, as related ones have their own
  // entry in the command.
  if (read.albedoColorA < 1) mc.SetColor(engine::Color(read.albedoColorR, read.albedoColorG, read.albedoColorB, read.albedoColorA), false);
  // Comes last so that the recorded properties are the restored text itself and not a state from
  // the middle of the steps above.
  mc.SetCurrentProperties(text);
}

// The properties of every surface a burst of edits changed, before and after.
class MaterialPropertiesCommand : public ICommnad {
 public:
  // A handle and not a pointer, since the command can stay on the undo stack longer than the
  // surface exists. Both texts are full property sets, not differences.
  struct Change {
    engine::Handle<MaterialContainer> container;
    std::string before, after;
  };
  explicit MaterialPropertiesCommand(std::vector<Change> changes) : changes_(std::move(changes)) {}
  // Writes absolute states, so the result does not depend on what the surfaces looked like just
  // before the call.
  void Execute() override {
    for (const Change& c : changes_) Apply(c.container, c.after);
  }
  void UnExecute() override {
    for (const Change& c : changes_) Apply(c.container, c.before);
  }

 private:
  // A surface destroyed since the edit is skipped, and the others in the command are still
  // restored.
  static void Apply(const engine::Handle<MaterialContainer>& container, const std::string& properties) {
    if (MaterialContainer* mc = container.Get()) Restore(*mc, properties);
  }
  std::vector<Change> changes_;
};

// A texture choice on a surface and on the related surfaces it reached: each container's
// properties and texture entry before and after, so undo gives every surface back exactly (its
// colour too, which clearing a texture would whiten).
class SurfaceTextureCommand : public ICommnad {
 public:
  // The texture entry is kept beside the property text because Apply hands it to
  // SetTextureContainer separately. An empty entry handle stands for a surface without a texture
  // entry.
  struct State {
    engine::Handle<MaterialContainer> container;
    engine::Handle<TextureContainer> entry;
    std::string properties;
  };
  // Reads the containers as they are at the moment of the call, so it has to run once before the
  // first write and once after the last. Null pointers are left out.
  static std::vector<State> Take(const std::vector<MaterialContainer*>& containers) {
    std::vector<State> states;
    for (MaterialContainer* mc : containers)
      if (mc) states.push_back({engine::Handle<MaterialContainer>(mc), mc->textureContainer, mc->ToJson()});
    return states;
  }
  SurfaceTextureCommand(std::vector<State> before, std::vector<State> after)
      : before_(std::move(before)), after_(std::move(after)) {}
  void Execute() override { Apply(after_); }
  void UnExecute() override { Apply(before_); }

 private:
  static void Apply(const std::vector<State>& states) {
    for (const State& s : states) {
      MaterialContainer* mc = s.container.Get();
      if (!mc) continue;
      // The entry goes on before the properties: putting on or clearing a texture can alter the
      // colour, and Restore then overwrites it with the stored one. In the opposite order the
      // colour just restored could be lost.
      mc->SetTextureContainer(s.entry.Get(), false);
      Restore(*mc, s.properties);
    }
  }
  std::vector<State> before_, after_;
};

// The container and, when the change reaches them, its related containers.
std::vector<MaterialContainer*> Reached(MaterialContainer& mc, bool group) {
  // The surface itself is always first, and the search below keeps the list free of repeats. For
  // surface A with related A, B, B the result is A, B, so no surface gets two states in one
  // command.
  std::vector<MaterialContainer*> list{&mc};
  if (group)
    for (const auto& related : mc.GetRelatedMaterials())
      if (MaterialContainer* r = related.Get(); r && std::find(list.begin(), list.end(), r) == list.end())
        list.push_back(r);
  return list;
}

// The surface and all its related ones: those a burst may have reached.
std::vector<MaterialContainer*> All(MaterialContainer& mc) { return Reached(mc, true); }

}  // namespace

// Spaces are dropped and commas become points before parsing, so "1 234,5" is read as 1234.5.
// Exponents, letters and a second separator are refused: "1,234.5" turns into "1.234.5" and fails.
// The output is written on success alone, which lets callers pass a live field and keep its old
// number when the text is bad.
bool ParseUserNumber(const std::string& text, float& value) {
  std::string t;
  for (char c : text) {
    if (c == ' ') continue;
    t += c == ',' ? '.' : c;
  }
  if (t.empty()) return false;
  // Parsed by hand so that the C locale's decimal point does not matter.
  std::size_t i = 0;
  bool negative = false;
  // The text is not empty here, so the first character exists. One sign is accepted; in "--5" the
  // second minus reaches the loop and is refused.
  if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
  double whole = 0, fraction = 0, scale = 1;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        // Each digit after the separator weighs a tenth of the one before. For "2,75" the scale
        // goes 0.1, then 0.01, adding 0.7 and 0.05 to the whole part 2.
        scale /= 10;
        fraction += (c - '0') * scale;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // Refuses a sign or a separator standing alone, while "5," and ",5" pass as 5 and 0.5.
  if (!digits) return false;
  const double v = (whole + fraction) * (negative ? -1 : 1);
  // A very long run of digits can grow to infinity, which is refused along with magnitudes above a
  // million; exactly 1000000 is still accepted.
  if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
  value = static_cast<float>(v);
  return true;
}

// An explicitly given panel wins over the shared one. Callers still check the result for null.
TexturesItemsPanel* CustomMaterialItem::Picker() const {
  return texturePicker.Exists() ? texturePicker.Get() : TexturesItemsPanel::inst();
}

ColorPickerPanel* CustomMaterialItem::ColorWindow() const {
  return colorPicker.Exists() ? colorPicker.Get() : ColorPickerPanel::inst();
}

// The order matters: the pending undo point is pushed while the old binding stands, then the old
// container is detached, then the new one is attached and shown. A null container ends the binding
// and leaves the rows as they were.
void CustomMaterialItem::SetCustomMaterial(MaterialContainer* container, TexturesItemsPanel* picker) {
  FlushSnapshot();  // a burst on the surface before stays that surface's undo point
  texturePicker = picker;
  // Without this the surface edited before could go on changing this item's icon. Binding the same
  // container again skips the step, as its callback is replaced below anyway.
  if (MaterialContainer* before = currentMaterial.Get(); before && before != container) before->onUpdateTexture = nullptr;
  currentMaterial = container;
  if (!container) return;
  // The container may outlive this item, so the callback holds a handle and tests it on each call.
  const engine::Handle<CustomMaterialItem> self(this);
  container->onUpdateTexture = [self](engine::Texture* t) {
    if (self.Exists()) self->UpdateIcon(t);
  };
  switch (titleType) {
    case TitleType::Fixed:
      break;
    case TitleType::TextureName:
      trimmedName = container->textureName;
      break;
    case TitleType::MaterailName:
      trimmedName = CustomMaterialsPanel::TrimMaterialName(container->materialName);
      break;
  }
  // A fixed title is left alone, and trimmedName then keeps its earlier value.
  if (title.Exists() && titleType != TitleType::Fixed) title->SetText(trimmedName);
  // The settings panel is active while the rows are refreshed and is closed afterwards, so binding
  // a surface leaves it closed even if it was open.
  if (materialSettingsPanel.Exists()) materialSettingsPanel->SetActive(true);
  UpdateItem();
  if (materialSettingsPanel.Exists()) materialSettingsPanel->SetActive(false);
}

void CustomMaterialItem::SetCallbacks(std::function<void(const engine::Color&)> colorChange,
                                      std::function<void(engine::Texture*)> textureChange,
                                      std::function<void(const engine::Vector2&)> tilingChange,
                                      std::function<void(const engine::Vector2&)> offsetChange) {
  onColorChange = std::move(colorChange);
  onTextureChange = std::move(textureChange);
  onChangeTiling = std::move(tilingChange);
  onChangeOffset = std::move(offsetChange);
}

// Must run before the container is touched, because the text taken here is what undo returns to.
// Related surfaces are taken whatever the group toggle says, since it may be switched on in the
// middle of a burst; those that end up unchanged are dropped in FlushSnapshot.
void CustomMaterialItem::BeginEdit() {
  if (SnapshotPending()) return;  // the burst's first edit keeps the state before it
  baseline_.clear();
  if (MaterialContainer* mc = currentMaterial.Get())
    for (MaterialContainer* r : All(*mc)) baseline_.emplace_back(engine::Handle<MaterialContainer>(r), r->ToJson());
}

// Fields are filled without notification, so showing a value is not taken for a user's edit and
// starts no undo burst. Missing fields are skipped.
void CustomMaterialItem::ShowNumbers() {
  const std::pair<engine::ui::InputField*, float> fields[] = {{tilingX.Get(), tiling.x},
                                                              {tilingY.Get(), tiling.y},
                                                              {offsetX.Get(), offset.x},
                                                              {offsetY.Get(), offset.y},
                                                              {angleInput.Get(), angle}};
  for (const auto& [field, value] : fields)
    if (field) field->SetTextWithoutNotify(engine::NumberFormat::ToText(value));
}

// The flags are worked out even when there are no row objects, so the getters answer for an item
// without UI. Without a material the metallic, smoothness, emission and preset rows are all
// hidden. The group row uses groupToggleShown, which UpdateItem has to set beforehand.
void CustomMaterialItem::ShowRows() {
  MaterialContainer* mc = currentMaterial.Get();
  const engine::Material* material = mc ? mc->material.Get() : nullptr;
  metallicShown_ = material && mc->HaveMetallic();
  smoothnessShown_ = material && mc->HaveGlossiness();
  emissionShown_ = material && mc->HaveEmission();
  const std::pair<engine::SceneObject*, bool> rows[] = {{containerMetallic.Get(), metallicShown_},
                                                        {containerSmoothness.Get(), smoothnessShown_},
                                                        {containerEmission.Get(), emissionShown_},
                                                        {containerMaterialPressetButton.Get(), PresetShown()},
                                                        {containerToggle.Get(), groupToggleShown}};
  for (const auto& [row, shown] : rows)
    if (row) row->SetActive(shown);
}

// Copies from the container to the controls, never the other way. Slider and toggle values are set
// without notification for the same reason as the numbers.
void CustomMaterialItem::UpdateItem() {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  const engine::Material* material = mc->material.Get();
  UpdateIcon(material ? material->GetMainTexture() : nullptr);
  if (color.Exists() && material) {
    // The swatch shows the plain colour at full opacity; transparency has its own slider.
    // ToggleGroup has to allow for this when it reads the swatch back.
    engine::Color swatch = material->GetColor();
    swatch.a = 1;
    color->SetColor(swatch);
  }
  if (emissionColor.Exists() && mc->HaveEmission()) emissionColor->SetColor(mc->GetEmissionColor());
  // Both axes are kept here because a text edit changes one of them and then sends the pair.
  tiling = {mc->textureScaleX, mc->textureScaleY};
  offset = {mc->textureOffsetX, mc->textureOffsetY};
  angle = mc->textureAngle;
  ShowNumbers();
  if (metallic.Exists()) metallic->SetValueWithoutNotify(mc->metallic);
  if (smoothness.Exists()) smoothness->SetValueWithoutNotify(mc->smoothness);
  if (transparency.Exists()) transparency->SetValueWithoutNotify(mc->albedoColorA);
  BindPicker();
  if (TexturesItemsPanel* picker = Picker(); picker && picker->title.Exists())
    picker->title->SetText(CustomMaterialsPanel::TrimMaterialName(mc->materialName));
  groupToggleShown = mc->HaveRelatedMaterials();
  if (groupToggleShown) {
    // Each refresh of a surface with related ones switches the group off, so spreading edits has
    // to be chosen again. This includes the refresh after a paste or a preset.
    groupToggleOn = false;
    if (groupToggle.Exists()) groupToggle->SetIsOnWithoutNotify(false);
  }
  ShowRows();
}

void CustomMaterialItem::UpdateIcon(engine::Texture* shown) {
  // The same texture again costs no new sprite. Null does not take this exit, so a request to
  // clear always reaches the image.
  if (shown && currentIconTexture.Get() == shown) return;
  currentIconTexture = shown;
  if (!shown) {
    iconSprite_.reset();
    if (texture.Exists()) {
      texture->SetSprite(nullptr);
      texture->SetEnabled(false);  // a cleared icon is not a blank square
    }
    return;
  }
  // The icon is cut out, not scaled down. A 1024 x 512 texture gives a 256 x 256 piece, and one of
  // 100 x 300 gives 100 x 256.
  const float w = static_cast<float>(std::min(shown->GetWidth(), kIconSize));
  const float h = static_cast<float>(std::min(shown->GetHeight(), kIconSize));
  iconSprite_ = engine::ui::Sprite::Create(engine::Handle<engine::Object>(shown),
                                           {static_cast<float>(shown->GetWidth()), static_cast<float>(shown->GetHeight())},
                                           engine::Rect(0, 0, w, h), {0, 0});
  if (texture.Exists()) {
    texture->SetSprite(iconSprite_);
    texture->SetEnabled(true);
  }
}

// Points the picker's handlers at this item, replacing those of whichever item used it before.
// Choices arrive as texture entries, so the plain texture handler is cleared.
void CustomMaterialItem::BindPicker() {
  TexturesItemsPanel* picker = Picker();
  if (!picker) return;
  const engine::Handle<CustomMaterialItem> self(this);
  picker->onChangeTextureContainer = [self](TextureContainer* entry) {
    if (self.Exists()) self->UpdateTexture(entry);
  };
  picker->onChangeTexture = nullptr;
  picker->onChangeColor = [self](const engine::Color& c) {
    if (self.Exists()) self->UpdateColor(c);
  };
}

// Reached from the colour window and from the texture picker. The swatch gets an opaque copy,
// while the container and the callback get the colour with its own alpha.
void CustomMaterialItem::UpdateColor(const engine::Color& c) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !color.Exists()) return;
  BeginEdit();
  engine::Color swatch = c;
  swatch.a = 1;
  color->SetColor(swatch);
  mc->SetColor(c, ApplyToGroup());
  if (onColorChange) onColorChange(c);
  ScheduleSnapshot();
}

void CustomMaterialItem::SelectColor() {
  MaterialContainer* mc = currentMaterial.Get();
  ColorPickerPanel* window = ColorWindow();
  if (!mc || !window) return;
  // The router name tells whom the shared window serves. If it is open for this very colour the
  // click closes it; if it is open for something else, it is redirected here.
  if (window->IsShowen() && window->currentRouterName == mc->materialName) {
    window->Hide();
    return;
  }
  const engine::Handle<CustomMaterialItem> self(this);
  window->SetColorPickerRouter([self](const engine::Color& c) {
    if (self.Exists()) self->UpdateColor(c);
  });
  window->currentRouterName = mc->materialName;
  window->Show();
  window->SetMaterial(mc->material.Get());
}

void CustomMaterialItem::SelectEmission() {
  MaterialContainer* mc = currentMaterial.Get();
  ColorPickerPanel* window = ColorWindow();
  if (!mc || !window) return;
  // The suffix keeps the two uses of one material apart: with the plain colour window open, a
  // click on emission switches the window over and does not close it.
  const std::string route = mc->materialName + "_Emission";
  if (window->IsShowen() && window->currentRouterName == route) {
    window->Hide();
    return;
  }
  const engine::Handle<CustomMaterialItem> self(this);
  window->SetColorPickerRouter([self](const engine::Color& c) {
    if (self.Exists()) self->SetEmissionColor(c);
  });
  window->currentRouterName = route;
  window->Show();
  window->SetColor(mc->GetEmissionColor());
}

void CustomMaterialItem::SetEmissionColor(const engine::Color& c) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  BeginEdit();
  if (emissionColor.Exists()) emissionColor->SetColor(c);
  mc->SetEmission(c, ApplyToGroup());
  ScheduleSnapshot();
}

// Unlike tiling and offset, a bad text is applied as an angle of 0 and still counts as an edit, so
// it can make an undo point.
void CustomMaterialItem::SetAngle(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  BeginEdit();
  float v = 0;
  if (!ParseUserNumber(text, v)) v = 0;
  angle = v;
  mc->SetAngle(v, ApplyToGroup());
  ScheduleSnapshot();
}

// A slider being dragged calls this many times; the first call stores the old state and the later
// ones only push back the due time.
void CustomMaterialItem::ChangeMetallicValue(float v) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  BeginEdit();
  mc->SetMetallic(v, ApplyToGroup());
  ScheduleSnapshot();
}

void CustomMaterialItem::ChangeSmoothnessValue(float v) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  BeginEdit();
  mc->SetSmoothness(v, ApplyToGroup());
  ScheduleSnapshot();
}

void CustomMaterialItem::ChangeTranparent(float v) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  BeginEdit();
  // Values outside the range are brought to its ends, so 1.3 is applied as 1.
  mc->SetTransparent(std::clamp(v, 0.0f, 1.0f), ApplyToGroup());
  ScheduleSnapshot();
}

void CustomMaterialItem::FlipX() {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  // No BeginEdit here. If a burst is pending, its final state is read at flush time and so
  // includes the mirroring; otherwise the next burst starts from the mirrored state.
  mc->FlipTextureX(ApplyToGroup());
}

void CustomMaterialItem::FlipY() {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  mc->FlipTextureY(ApplyToGroup());
}

void CustomMaterialItem::ApplyMaterialPreset(const MaterialParamsValues& preset) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  mc->SetMaterialPreset(preset);
  // The preset can change several values at once, so the controls are read again from the
  // container.
  UpdateItem();
}

void CustomMaterialItem::OnClickSelectPreset() {
  if (!presetChooser) return;
  // The answer may come after the item has been destroyed, hence the handle.
  const engine::Handle<CustomMaterialItem> self(this);
  presetChooser([self](const MaterialParamsValues& preset) {
    if (self.Exists()) self->ApplyMaterialPreset(preset);
  });
}

void CustomMaterialItem::PickMaterial() {
  if (TextureCopier* copier = TextureCopier::Instance()) copier->StartCopyMaterial(this);
}

void CustomMaterialItem::CopyMaterial() {
  if (TextureCopier* copier = TextureCopier::Instance()) copier->CopyMaterailToBuffer(this);
}

void CustomMaterialItem::PasteMaterial() {
  MaterialContainer* mc = currentMaterial.Get();
  TextureCopier* copier = TextureCopier::Instance();
  if (!mc || !copier || !copier->HasBuffer()) return;
  // Edits still waiting get their own undo point below the paste, so undoing the paste does not
  // take them back too.
  FlushSnapshot();
  // Read before UpdateItem below, which can switch the toggle off.
  const bool group = ApplyToGroup();
  const std::vector<MaterialContainer*> reached = Reached(*mc, group);
  std::vector<SurfaceTextureCommand::State> before = SurfaceTextureCommand::Take(reached);
  TextureContainer* entry = copier->BufferEntry();
  for (MaterialContainer* r : reached) {
    // A buffer without an entry leaves the texture as it is. The pasted properties follow the
    // texture so that they have the last word, and the result is then recorded as the current
    // state.
    if (entry) r->SetTextureContainer(entry, false);
    r->CopyProperties(copier->Buffer());
    r->SetCurrentProperties(r->ToJson());
  }
  if (IObjectCommands* commands = Provider<IObjectCommands>::Get())
    commands->AddCommand(std::make_shared<SurfaceTextureCommand>(std::move(before), SurfaceTextureCommand::Take(reached)));
  UpdateItem();
}

// Ends whatever the copier was doing for this item, and closes the settings panel so it is not
// found open the next time.
void CustomMaterialItem::OnDisable() {
  if (TextureCopier* copier = TextureCopier::Instance()) copier->Reset(this);
  if (materialSettingsPanel.Exists()) materialSettingsPanel->SetActive(false);
}

void CustomMaterialItem::ToggleGroup(bool apply) {
  groupToggleOn = apply;
  if (groupToggle.Exists()) groupToggle->SetIsOnWithoutNotify(apply);
  // Switching off only stops later edits from spreading; what the related surfaces already
  // received stays.
  if (!apply) return;
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ApplyToGroup()) return;
  if (color.Exists()) {
    engine::Color c = color->GetColor();
    // The swatch is always opaque, so the real alpha comes from the material. With a material
    // alpha of 0.4, sending the swatch colour as it is would make the whole group opaque.
    if (const engine::Material* m = mc->material.Get()) c.a = m->GetColor().a;
    mc->SetColor(c, true);
  }
  // A surface without an entry sends none, and the related ones keep their textures.
  if (TextureContainer* entry = mc->GetTextureContainer()) mc->SetTextureContainer(entry, true);
  mc->SetTextureScale({mc->textureScaleX, mc->textureScaleY}, true);
}

// A null entry is passed on and clears the icon. The surfaces are listed once, with the same group
// choice the write uses, so the states before and after cover the same containers.
void CustomMaterialItem::UpdateTexture(TextureContainer* entry) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  if (entry && entry->loadingError) return;  // a file that could not be read changes nothing
  FlushSnapshot();
  const bool group = ApplyToGroup();
  const std::vector<MaterialContainer*> reached = Reached(*mc, group);
  std::vector<SurfaceTextureCommand::State> before = SurfaceTextureCommand::Take(reached);
  mc->SetTextureContainer(entry, group);
  for (MaterialContainer* r : reached) r->SetCurrentProperties(r->ToJson());
  if (IObjectCommands* commands = Provider<IObjectCommands>::Get())
    commands->AddCommand(std::make_shared<SurfaceTextureCommand>(std::move(before), SurfaceTextureCommand::Take(reached)));
  // An entry whose object is not of this texture type counts as having nothing to show: the icon
  // is cleared and the callback gets null.
  engine::Texture* shown = entry ? dynamic_cast<engine::Texture*>(entry->texture.Get()) : nullptr;
  UpdateIcon(shown);
  if (onTextureChange) onTextureChange(shown);
  if (onTextureContainerChange) onTextureContainerChange(entry);
  if (shown && onColorChange) onColorChange(entry->color);
}

void CustomMaterialItem::UpdateFromTexture(engine::Texture* t) {
  TexturesLoader* loader = TexturesLoader::Instance();
  if (TextureContainer* entry = loader ? loader->GetTextureContainer(t) : nullptr) UpdateTexture(entry);
}

void CustomMaterialItem::SelectTexture() {
  // Bound here as well so that the picker serves this item even when there is no controller to
  // open the panel.
  BindPicker();
  TexturesPanelController* controller = TexturesPanelController::Instance();
  if (!controller) return;
  controller->ShowForRoomObject(texturesCatalogName);
  BindPicker();  // opening the panel clears its handlers
}

bool CustomMaterialItem::ChangeTilingX(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  // The number is parsed straight into the stored pair, which stays untouched on failure. With a
  // tiling of (2, 3) the text "1,5" sends (1.5, 3).
  if (!mc || !ParseUserNumber(text, tiling.x)) return false;
  BeginEdit();
  mc->SetTextureScale(tiling, ApplyToGroup());
  if (onChangeTiling) onChangeTiling(tiling);
  ScheduleSnapshot();
  return true;
}

bool CustomMaterialItem::ChangeTilingY(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ParseUserNumber(text, tiling.y)) return false;
  BeginEdit();
  mc->SetTextureScale(tiling, ApplyToGroup());
  if (onChangeTiling) onChangeTiling(tiling);
  ScheduleSnapshot();
  return true;
}

bool CustomMaterialItem::ChangeOffsetX(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  // Follows the tiling edits: the other axis goes along unchanged, and a bad text starts no burst.
  if (!mc || !ParseUserNumber(text, offset.x)) return false;
  BeginEdit();
  mc->SetTextureOffset(offset, ApplyToGroup());
  if (onChangeOffset) onChangeOffset(offset);
  ScheduleSnapshot();
  return true;
}

bool CustomMaterialItem::ChangeOffsetY(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ParseUserNumber(text, offset.y)) return false;
  BeginEdit();
  mc->SetTextureOffset(offset, ApplyToGroup());
  if (onChangeOffset) onChangeOffset(offset);
  ScheduleSnapshot();
  return true;
}

// Each edit moves the due time on. Edits at 10.0 s and 10.3 s give one undo point at 10.8 s. It
// also marks the burst as pending, so it has to follow BeginEdit; called first, it would stop
// BeginEdit from storing the old state.
void CustomMaterialItem::ScheduleSnapshot() { snapshotAt_ = engine::Time::GetTime() + kUndoDelaySeconds; }

void CustomMaterialItem::OnUpdate() {
  if (snapshotAt_ >= 0 && engine::Time::GetTime() >= snapshotAt_) FlushSnapshot();
}

// Does nothing when no burst is pending, so callers may use it freely before an action of their
// own.
void CustomMaterialItem::FlushSnapshot() {
  if (snapshotAt_ < 0) return;
  snapshotAt_ = -1;
  std::vector<MaterialPropertiesCommand::Change> changes;
  for (auto& [container, before] : baseline_) {
    MaterialContainer* r = container.Get();
    if (!r) continue;  // the surface went away while the edit waited
    std::string after = r->ToJson();
    // Surfaces with the same text before and after are left out, such as related ones while the
    // group was off.
    if (after != before) changes.push_back({container, std::move(before), std::move(after)});
  }
  baseline_.clear();
  // A burst that ended where it began, say a slider moved and returned, makes no undo step.
  if (changes.empty()) return;
  // Without a command stack the edits stay applied and are simply not recorded.
  if (IObjectCommands* commands = Provider<IObjectCommands>::Get())
    commands->AddCommand(std::make_shared<MaterialPropertiesCommand>(std::move(changes)));
}

}  // namespace DuduverudIzeriv
