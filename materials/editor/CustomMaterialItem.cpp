#include "materials/editor/CustomMaterialItem.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/base/Provider.h"
#include "core/undo/ICommnad.h"
#include "core/undo/IObjectCommands.h"
#include "engine/scene/Time.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

namespace {

// The container's properties before and after a burst of edits.
class MaterialPropertiesCommand : public ICommnad {
 public:
  MaterialPropertiesCommand(MaterialContainer& container, std::string before, std::string after)
      : container_(&container), before_(std::move(before)), after_(std::move(after)) {}
  void Execute() override { Apply(after_); }
  void UnExecute() override { Apply(before_); }

 private:
  void Apply(const std::string& properties) {
    MaterialContainer* mc = container_.Get();
    if (!mc || properties.empty()) return;
    mc->FromJson(properties);
    mc->SetCurrentProperties(properties);
  }
  engine::Handle<MaterialContainer> container_;
  std::string before_, after_;
};

// A texture choice on a surface and on the related surfaces it reached: each container's
// properties and texture entry before and after, so undo gives every surface back exactly (its
// colour too, which clearing a texture would whiten).
class SurfaceTextureCommand : public ICommnad {
 public:
  struct State {
    engine::Handle<MaterialContainer> container;
    engine::Handle<TextureContainer> entry;
    std::string properties;
  };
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
      mc->SetTextureContainer(s.entry.Get(), false);
      mc->FromJson(s.properties);
      mc->SetCurrentProperties(s.properties);
    }
  }
  std::vector<State> before_, after_;
};

// The container and, when the change reaches them, its related containers.
std::vector<MaterialContainer*> Reached(MaterialContainer& mc, bool group) {
  std::vector<MaterialContainer*> list{&mc};
  if (group)
    for (const auto& related : mc.GetRelatedMaterials())
      if (MaterialContainer* r = related.Get(); r && std::find(list.begin(), list.end(), r) == list.end())
        list.push_back(r);
  return list;
}

}  // namespace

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
  if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
  double whole = 0, fraction = 0, scale = 1;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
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
  if (!digits) return false;
  const double v = (whole + fraction) * (negative ? -1 : 1);
  if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
  value = static_cast<float>(v);
  return true;
}

TexturesItemsPanel* CustomMaterialItem::Picker() const {
  return texturePicker.Exists() ? texturePicker.Get() : TexturesItemsPanel::inst();
}

void CustomMaterialItem::SetCustomMaterial(MaterialContainer* container, TexturesItemsPanel* picker) {
  texturePicker = picker;
  currentMaterial = container;
  if (container) container->SetCurrentProperties(container->ToJson());
  UpdateItem();
}

void CustomMaterialItem::UpdateItem() {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  tiling = {mc->textureScaleX, mc->textureScaleY};
  offset = {mc->textureOffsetX, mc->textureOffsetY};
  BindPicker();
  groupToggleShown = mc->HaveRelatedMaterials();
  if (groupToggleShown) groupToggleOn = false;
}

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

void CustomMaterialItem::UpdateColor(const engine::Color& c) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  mc->SetColor(c, ApplyToGroup());
  ScheduleSnapshot();
}

void CustomMaterialItem::SelectColor() {
  MaterialContainer* mc = currentMaterial.Get();
  ColorPickerPanel* window = colorPicker.Exists() ? colorPicker.Get() : ColorPickerPanel::inst();
  if (!mc || !window) return;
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

void CustomMaterialItem::ToggleGroup(bool apply) {
  groupToggleOn = apply;
  if (!apply) return;
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ApplyToGroup()) return;
  if (TextureContainer* entry = mc->GetTextureContainer()) mc->SetTextureContainer(entry, true);
  mc->SetTextureScale({mc->textureScaleX, mc->textureScaleY}, true);
}

void CustomMaterialItem::UpdateTexture(TextureContainer* entry) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;
  if (entry && entry->loadingError) return;  // a file that could not be read changes nothing
  const bool group = ApplyToGroup();
  const std::vector<MaterialContainer*> reached = Reached(*mc, group);
  std::vector<SurfaceTextureCommand::State> before = SurfaceTextureCommand::Take(reached);
  mc->SetTextureContainer(entry, group);
  for (MaterialContainer* r : reached) r->SetCurrentProperties(r->ToJson());
  if (IObjectCommands* commands = Provider<IObjectCommands>::Get())
    commands->AddCommand(std::make_shared<SurfaceTextureCommand>(std::move(before), SurfaceTextureCommand::Take(reached)));
  if (onTextureContainerChange) onTextureContainerChange(entry);
}

void CustomMaterialItem::SelectTexture() {
  BindPicker();
  TexturesPanelController* controller = TexturesPanelController::Instance();
  if (!controller) return;
  controller->ShowForRoomObject(texturesCatalogName);
  BindPicker();  // opening the panel clears its handlers
}

bool CustomMaterialItem::ChangeTilingX(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ParseUserNumber(text, tiling.x)) return false;
  mc->SetTextureScale(tiling, ApplyToGroup());
  ScheduleSnapshot();
  return true;
}

bool CustomMaterialItem::ChangeTilingY(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ParseUserNumber(text, tiling.y)) return false;
  mc->SetTextureScale(tiling, ApplyToGroup());
  ScheduleSnapshot();
  return true;
}

bool CustomMaterialItem::ChangeOffsetX(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ParseUserNumber(text, offset.x)) return false;
  mc->SetTextureOffset(offset, ApplyToGroup());
  ScheduleSnapshot();
  return true;
}

bool CustomMaterialItem::ChangeOffsetY(const std::string& text) {
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc || !ParseUserNumber(text, offset.y)) return false;
  mc->SetTextureOffset(offset, ApplyToGroup());
  ScheduleSnapshot();
  return true;
}

void CustomMaterialItem::ScheduleSnapshot() { snapshotAt_ = engine::Time::GetTime() + kUndoDelaySeconds; }

void CustomMaterialItem::OnUpdate() {
  if (snapshotAt_ < 0 || engine::Time::GetTime() < snapshotAt_) return;
  snapshotAt_ = -1;
  MaterialContainer* mc = currentMaterial.Get();
  if (!mc) return;  // the surface went away while the edit waited
  const std::string before = mc->CurrentProperties();
  const std::string after = mc->ToJson();
  if (before == after) return;
  mc->SetCurrentProperties(after);
  if (IObjectCommands* commands = Provider<IObjectCommands>::Get())
    commands->AddCommand(std::make_shared<MaterialPropertiesCommand>(*mc, before, after));
}

}  // namespace DuduverudIzeriv
