/*
 * Carries a device's parameter changes to whoever listens, and keeps the listeners, links and
 * conditions that decide who that is. A change reported by the model enters at OnOwnedParamChange;
 * PassOn then tells the general listeners, the linked devices, the badge and last the parameter's
 * own object listeners. A linked device writes the value into its own model, from where the change
 * can travel on, so links that would close a cycle are refused and `passing_` stops a change that
 * returns. Calls that name no parameter act on the one selected in the sensor menu.
 * SensorParamController ties one parameter to one extra badge.
 */
#include "smarthome/devices/SensorController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/DestroyCount.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "smarthome/clock/TimeManager.h"
#include "smarthome/devices/ComponentCast.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/SensorView.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace DuduverudIzeriv {

using SensorModel::SensorParam;
using SensorModel::SensorValue;
using SensorModel::SensorValueType;

namespace {

// A value read as a number for a condition: a flag counts 1 or 0; a colour counts as its
// brightness, its greatest colour channel (0 to 1); a text counts 0.
float ConditionNumber(const SensorValue& value) {
  if (const float* f = std::get_if<float>(&value)) return *f;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0f : 0.0f;
  // Alpha plays no part: a colour of 0.2, 0.7, 0.1 counts as 0.7 and so passes a "more than 0.5"
  // condition.
  if (const engine::Color* c = std::get_if<engine::Color>(&value)) return std::max({c->r, c->g, c->b});
  return 0;
}

bool IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// The target value a link without a condition passes: none.
const SensorValue kNoTarget;

template <class T>
void DropMissing(std::vector<HeldListener<T>>& list) {
  std::erase_if(list, [](const HeldListener<T>& h) { return h.Get() == nullptr; });
}

}  // namespace

SensorController::SensorController() = default;
// Should the model outlive the controller, it must not go on reporting to it.
SensorController::~SensorController() { LetGoOfModelChanges(); }
// Copies the component part only. Model, listeners, links and conditions are not taken over, so a
// copy does not drive the devices of the original.
SensorController::SensorController(const SensorController& other) : engine::Component(other) {}

// Null once the view is destroyed, when none was set, or when it is of another kind, so callers
// check the result.
SensorView* SensorController::View() const { return dynamic_cast<SensorView*>(view_.Get()); }

// Lets go of the old model while model_ still points to it. Listeners, links and conditions are
// kept by parameter name and stay for the new model, whereas the cached parameter list is dropped.
// The new model's changes are passed on only after PassOnModelChanges.
void SensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  LetGoOfModelChanges();
  model_ = std::move(model);
  _availableParams.clear();
}

void SensorController::SetView(SensorView* view) { view_ = view; }

void SensorController::SetViewParams() {
  SensorView* view = View();
  if (!view || !model_) return;
  view->SetParamsAmount(model_->GetSensorParamsAmount());
  const std::string id = GetId();
  for (SensorParam* param : model_->GetSensorParams()) {
    // CheckConnection of a linked device uses this id to find the device that owns the parameter.
    param->OwnerId(id);
    view->UpdateParam(param);
  }
}

// Stamps the same owner ids as SetViewParams, for a device that has no view.
void SensorController::StampOwnerIds() {
  if (!model_) return;
  const std::string id = GetId();
  for (SensorParam* param : model_->GetSensorParams()) param->OwnerId(id);
}

void SensorController::ChangeState(SensorParam* param, bool state) {
  if (param) param->SetActive(state);
}

/* IDENTITY */

std::string SensorController::GetId() {
  // Takes the GUID of the first live furniture controller on the carrier itself, else the name of
  // the object the badge is anchored to, else an empty text. Records and condition keys are built
  // from this id, so a change in this order would leave saved ones without a match.
  if (engine::SceneObject* carrier = AttachedGo())
    for (const auto& c : carrier->Components())
      if (!c->IsDestroyed())
        if (auto* fc = ComponentCast<FurnitureController>(c.get())) return fc->GUID();
  if (engine::SceneObject* anchor = AssignedRoomObject()) return anchor->GetName();
  return {};
}

// Searches below the carrier too, whereas GetId looks at the carrier's own components only. The
// result is an object name, which need not be unique, so it does not serve as a key.
std::string SensorController::GetName() {
  if (engine::SceneObject* carrier = AttachedGo())
    if (FurnitureController* fc = carrier->GetComponentInChildren<FurnitureController>(true))
      return fc->GetSceneObject().GetName();
  if (engine::SceneObject* anchor = AssignedRoomObject()) return anchor->GetName();
  return {};
}

engine::SceneObject* SensorController::AssignedRoomObject() {
  SensorView* view = View();
  engine::Transform* anchor = view ? view->m_trsAttach.Get() : nullptr;
  return anchor ? &anchor->GetSceneObject() : nullptr;
}

/* OBJECT LISTENERS */

void SensorController::AddListener(IObjectToSensorListener* listener) {
  if (!listener) return;
  // The menu selection decides the list: with a parameter selected the listener joins that
  // parameter, otherwise it joins the general listeners, which hear of every parameter.
  if (SensorParam* selected = SensorMenuSelection::CurrentParam) {
    AddListener(listener, selected, false);
  } else if (std::none_of(listeners.begin(), listeners.end(),
                          [listener](const auto& h) { return h.listener == listener; })) {
    listeners.emplace_back(listener);
    HeldAdded();
  }
  // Called even when the listener was already known and nothing was added.
  onAddListener();
}

void SensorController::AddListener(IObjectToSensorListener* listener, const std::string& paramName,
                                   bool isLoadedFromJson) {
  // An unknown name gives a null parameter, which the overload below logs and refuses.
  AddListener(listener, GetSensorParamByName(paramName), isLoadedFromJson);
}

void SensorController::AddListener(IObjectToSensorListener* listener, SensorParam* param, bool isLoadedFromJson) {
  if (!param) {
    engine::Log::Error("param is null");
    return;
  }
  if (!listener) return;
  // One entry per listener: a record that names an object again adds nothing.
  auto& held = paramListeners[param->name];
  if (std::any_of(held.begin(), held.end(), [listener](const auto& h) { return h.listener == listener; })) return;
  // The assigned action, the list entry and the parameter's listener count are added together,
  // after the duplicate check, so that they stay in step.
  OnAttachActionToParam(listener->GetId(), param);
  held.emplace_back(listener);
  HeldAdded();
  param->CountListeners(true);
  if (!param->additionalView) return;
  engine::SceneObject* object = listener->AssignedRoomObject();
  FurnitureController* furniture = object ? object->GetComponent<FurnitureController>() : nullptr;
  if (!furniture) return;
  SensorView* view = View();
  // The device's own badge already sits on this furniture, so a second one is not needed.
  if (view && view->ParentAttachedId() == furniture->GUID()) return;
  // A record being loaded always gets its extra badge. Otherwise one is made for furniture with
  // neither attached devices nor a device of its own, or for furniture whose attached devices have
  // no view there yet. Furniture with only its own device gets none.
  bool make = isLoadedFromJson;
  if (!make && furniture->AttachedSensorController().empty() && !furniture->ownSensorController.Exists()) make = true;
  if (!make && !furniture->AttachedSensorController().empty()) {
    SensorsManager* manager = SensorsManager::inst();
    // Without a manager the view counts as missing, so the badge is made.
    make = !(manager && manager->HaveAttachedView(listener));
  }
  if (!make) return;
  // The model's icon and background colour are the defaults. The first live activator on the
  // furniture may replace either; an empty icon address or a colour with alpha 0 counts as not
  // set.
  std::string icon = model_ ? model_->IconUrl() : std::string();
  engine::Color color = model_ ? model_->activeBackgroundColor : engine::Color(1, 1, 1, 1);
  for (const auto& c : furniture->GetSceneObject().Components())
    if (auto* activator = dynamic_cast<IActivator*>(c.get()); activator && !c->IsDestroyed()) {
      if (!activator->GetIconUrl().empty()) icon = activator->GetIconUrl();
      if (activator->GetIconColor().a != 0) color = activator->GetIconColor();
      break;
    }
  SensorsViewManager* views = SensorsViewManager::inst();
  if (!views) return;
  // Kept so that removing the listener, forgetting the object or destroying this device can find
  // the badge again.
  if (SensorParamController* extra = views->CreateParamView(param, furniture, icon, color, this))
    attachedParamsControllers.push_back(extra);
}

// The parameter is looked up once and room for the whole batch is reserved ahead. Duplicates and
// null entries are still sorted out one by one in AddListener.
void SensorController::AddListeners(const std::vector<IObjectToSensorListener*>& more, const std::string& paramName,
                                    bool isLoadedFromJson) {
  SensorParam* param = GetSensorParamByName(paramName);
  if (param && !more.empty()) {
    auto& list = paramListeners[param->name];
    list.reserve(list.size() + more.size());
    param->assignedActions.reserve(param->assignedActions.size() + more.size());
  }
  for (IObjectToSensorListener* listener : more) AddListener(listener, param, isLoadedFromJson);
}

// Fills the general list whatever the menu has selected, and does not call onAddListener.
void SensorController::AddOwnerLisnteners(const std::vector<IObjectToSensorListener*>& more) {
  for (IObjectToSensorListener* l : more)
    if (l && std::none_of(listeners.begin(), listeners.end(), [l](const auto& h) { return h.listener == l; }))
      listeners.emplace_back(l);
  HeldAdded();
}

// Always leaves the general list. With a parameter selected in the menu the listener also leaves
// that parameter's list only; with no selection it leaves the lists of all parameters.
void SensorController::RemoveListener(IObjectToSensorListener* listener) {
  std::erase_if(listeners, [listener](const auto& h) { return h.listener == listener; });
  engine::SceneObject* object = listener ? listener->AssignedRoomObject() : nullptr;
  engine::Transform* transform = object ? &object->GetTransform() : nullptr;
  // The count and the extra badge are touched only when an entry was really found, so removing an
  // unknown listener does not lower the count.
  auto removeFrom = [&](const std::string& name, std::vector<HeldListener<IObjectToSensorListener>>& list) {
    const auto it = std::find_if(list.begin(), list.end(), [listener](const auto& h) { return h.listener == listener; });
    if (it == list.end()) return;
    list.erase(it);
    if (SensorParam* param = GetSensorParamByName(name)) param->CountListeners(false);
    DestroyAttachedParamView(name, transform);
  };
  if (SensorParam* selected = SensorMenuSelection::CurrentParam) {
    if (auto* list = paramListeners.Find(selected->name)) removeFrom(selected->name, *list);
  } else {
    for (auto& [name, list] : paramListeners) removeFrom(name, list);
  }
  onAddListener();
}

// An empty parameter name addresses the general list. Otherwise one running index covers the
// object listeners first and the linked devices after them.
void SensorController::RemoveListenerByIndex(const std::string& paramName, int index) {
  if (paramName.empty()) {
    if (index >= 0 && index < static_cast<int>(listeners.size())) listeners.erase(listeners.begin() + index);
    onAddListener();
    return;
  }
  auto* objects = paramListeners.Find(paramName);
  auto* links = paramToParamListeners.Find(paramName);
  // With 2 object listeners and 3 links, index 1 is the second object and index 3 is link 1, the
  // second one. Index 5 matches nothing and is logged.
  const int objectCount = objects ? static_cast<int>(objects->size()) : 0;
  SensorParam* param = GetSensorParamByName(paramName);
  if (index >= 0 && index < objectCount) {
    IObjectToSensorListener* listener = (*objects)[static_cast<std::size_t>(index)].listener;
    engine::SceneObject* object = nullptr;
    // The stored pointer may belong to a listener that is gone, so it is asked for its object only
    // after Get() has confirmed it.
    if ((*objects)[static_cast<std::size_t>(index)].Get()) object = listener->AssignedRoomObject();
    objects->erase(objects->begin() + index);
    if (param) param->CountListeners(false);
    DestroyAttachedParamView(paramName, object ? &object->GetTransform() : nullptr);
  } else if (const int link = index - objectCount; index >= 0 && links && link < static_cast<int>(links->size())) {
    // Read before the entry is erased; the device is told afterwards, when the link no longer
    // exists.
    ISensorToSensorListener* device = (*links)[static_cast<std::size_t>(link)].SensorController.Get();
    links->erase(links->begin() + link);
    if (param) param->CountListeners(false);
    if (device) device->OnRemovedFromSensorParam(param);
  } else {
    const std::string head = "No listener at index " + std::to_string(index) + " forParam " + paramName;
    engine::Log::Error(head + " at paramListeners");
    engine::Log::Error(head + " at paramToParamListeners");
  }
  onAddListener();
}

// A listener that implements both interfaces goes through both calls. The second does nothing
// unless a parameter is selected in the menu.
void SensorController::RemoveFurnitureOrSensorListener(ISensorListener* listener) {
  if (auto* object = dynamic_cast<IObjectToSensorListener*>(listener)) RemoveListener(object);
  if (auto* device = dynamic_cast<ISensorToSensorListener*>(listener)) RemoveSensorListener(device);
}

// Drops the entries that belong to the object along with those whose listener has already gone,
// and lowers a parameter's count once for each entry removed. onAddListener is called only if a
// list changed.
void SensorController::ForgetObject(const engine::SceneObject* object) {
  auto gone = [object](const auto& h) { return h.Get() == nullptr || h.object == object; };
  bool changed = std::erase_if(listeners, gone) > 0;
  for (auto& [name, list] : paramListeners) {
    const std::size_t removed = std::erase_if(list, gone);
    SensorParam* param = GetSensorParamByName(name);
    for (std::size_t i = 0; i < removed; ++i)
      if (param) param->CountListeners(false);
    changed = changed || removed > 0;
  }
  std::erase_if(attachedParamsControllers, [&](SensorParamController* p) {
    if (!p) return true;
    engine::Transform* at = p->AttachedTransform();
    // Only a badge anchored to some other object is kept. One without an anchor has lost its place
    // and goes too.
    if (at && &at->GetSceneObject() != object) return false;
    // The view is handed back through its manager before the controller's own object is destroyed,
    // since the controller is what leads to the view.
    if (RGBSensorView* view = p->SensorView())
      if (SensorsViewManager* manager = view->GetManager()) manager->DestroySensorView(view);
    engine::Object::Destroy(&p->GetSceneObject());
    return true;
  });
  if (changed) onAddListener();
}

// Objects come before linked devices, the order in which RemoveListenerByIndex counts too. Entries
// whose listener is gone are left out.
std::vector<ISensorListener*> SensorController::GetParamListeners(const std::string& paramName) {
  std::vector<ISensorListener*> out;
  if (const auto* list = paramListeners.Find(paramName))
    for (const auto& h : *list)
      if (auto* l = h.Get()) out.push_back(l);
  if (const auto* links = paramToParamListeners.Find(paramName))
    for (const auto& link : *links)
      if (auto* l = link.SensorController.Get()) out.push_back(l);
  return out;
}

// Covers the lists kept by parameter but not the general listeners. A listener on two parameters
// appears twice.
std::vector<ISensorListener*> SensorController::GetAllListeners() {
  std::vector<ISensorListener*> out;
  for (const auto& [name, list] : paramListeners)
    for (const auto& h : list)
      if (auto* l = h.Get()) out.push_back(l);
  for (const auto& [name, links] : paramToParamListeners)
    for (const auto& link : links)
      if (auto* l = link.SensorController.Get()) out.push_back(l);
  return out;
}

std::vector<IObjectToSensorListener*> SensorController::Listeners() const {
  std::vector<IObjectToSensorListener*> out;
  for (const auto& h : listeners)
    if (auto* l = h.Get()) out.push_back(l);
  return out;
}

/* DEVICE LINKS */

bool SensorController::AddSensorToSensorLisntener(ISensorToSensorListener* listener, int paramIndex) {
  return AddSensorToSensorLisntener(listener, paramIndex, SensorMenuSelection::CurrentParam);
}

bool SensorController::AddSensorToSensorLisntener(ISensorToSensorListener* listener, int paramIndex,
                                                  const std::string& paramName) {
  return AddSensorToSensorLisntener(listener, paramIndex, GetSensorParamByName(paramName));
}

// Links the parameter to a parameter of another device, given by index, or by -1 to all those that
// accept such updates. There is no duplicate check, so one device can be linked several times, for
// instance to two of its parameters.
bool SensorController::AddSensorToSensorLisntener(ISensorToSensorListener* listener, int paramIndex,
                                                  SensorParam* param) {
  if (!param) {
    engine::Log::Error("Try to assign sensor to sensor, but current param in null " + GetSceneObject().GetName());
    return false;
  }
  if (!listener) return false;
  engine::Component* component = InterfaceComponent(listener);
  auto* device = ComponentCast<SensorController>(component);
  // If A drives B and B drives C, a link from C to A is refused, as is a link from a device to
  // itself. A listener that is not a SensorController has no links to follow and skips this check.
  if (device && (device == this || ReachableFrom(device))) {
    engine::Log::Error("Link refused: " + device->GetName() + " already drives " + GetName() +
                       ", so the link would pass changes round in a cycle");
    return false;
  }
  // The component and the cast device are stored with the link, so that passing a change on needs
  // no cast.
  paramToParamListeners[param->name].emplace_back(paramIndex, listener, component, device);
  // The reverse record: the driven device knows its drivers. RemoveSensorListener has to keep it
  // in step with the links.
  if (device) device->drivers_.emplace_back(static_cast<engine::Component*>(this));
  HeldAdded();
  param->CountListeners(true);
  listener->OnAttachedToSensorParam(param);
  // The sensor menu lists the new listening device at once, as it does an object listener.
  onAddListener();
  return true;
}

// Works on the parameter selected in the menu and removes the first link to the listener; without
// a selection nothing happens.
void SensorController::RemoveSensorListener(ISensorToSensorListener* listener) {
  SensorParam* selected = SensorMenuSelection::CurrentParam;
  if (!selected) return;
  auto* links = paramToParamListeners.Find(selected->name);
  if (!links) return;
  const auto it = std::find_if(links->begin(), links->end(),
                               [listener](const ParamToParamListener& l) { return l.SensorController.listener == listener; });
  if (it == links->end()) return;
  // Taken out before the erase, which invalidates the iterator.
  SensorController* device = it->device;
  links->erase(it);
  // The device may still be driven through another link, so this controller leaves its driver list
  // only when no link to it remains.
  if (device && !Drives(device))
    std::erase_if(device->drivers_, [this](const engine::Handle<engine::Component>& h) {
      return h.Get() == static_cast<engine::Component*>(this);
    });
  selected->CountListeners(false);
  if (listener) listener->OnRemovedFromSensorParam(selected);
  onAddListener();
}

void SensorController::OnAttachedToSensorParam(SensorParam* param) {
  // One entry per parameter, however many links lead from it.
  if (param && std::find(_paramsAttachedTo.begin(), _paramsAttachedTo.end(), param) == _paramsAttachedTo.end())
    _paramsAttachedTo.push_back(param);
}

void SensorController::OnRemovedFromSensorParam(SensorParam* param) {
  std::erase(_paramsAttachedTo, param);
}

// The first followed parameter with a fitting connection type decides, even if the manager finds
// no device for its owner id; later ones are not tried. That id must have been stamped by
// SetViewParams or StampOwnerIds.
SensorController* SensorController::CheckConnection(SensorModel::ConnectionType type) {
  SensorsManager* manager = SensorsManager::inst();
  for (SensorParam* param : _paramsAttachedTo)
    if (SensorModel::CompareConnection(type, param->connectionType))
      return manager ? manager->GetSensorById(param->OwnerId()) : nullptr;
  return nullptr;
}

[[gnu::always_inline]] inline void SensorController::TakeLinkedChange(const SensorValue& value, SensorValueType type,
                                                                     int paramIndex, const SensorValue& targetValue) {
  if (!model_) return;
  // With -1 the value goes to each parameter that agrees to be updated by another sensor. A
  // definite index names one parameter, which is not asked.
  if (paramIndex == -1) {
    for (SensorParam* param : model_->GetSensorParams())
      if (param->CanBeUpdatedByOtherSensor()) param->UpdateParamByEnotherParam(value, type, targetValue);
  } else if (SensorParam* param = model_->GetSensorParamByIndex(paramIndex)) {
    param->UpdateParamByEnotherParam(value, type, targetValue);
  }
}

[[gnu::always_inline]] inline void SensorController::TakeLinkedValue(const SensorValue& value, SensorValueType type,
                                                                     int paramIndex) {
  // Without a target value a parameter of the value's own type just takes it, as
  // UpdateParamByEnotherParam would, without its copy of the value.
  if (paramIndex != -1 && model_)
    if (SensorParam* param = model_->GetSensorParamByIndex(paramIndex); param && param->GetValueType() == type) {
      param->SetValue(value);
      return;
    }
  // An index of -1, an index without a parameter and a parameter of a different type all take the
  // general way.
  TakeLinkedChange(value, type, paramIndex, kNoTarget);
}

// The entry for callers that know this device only as a listener. Links with conditions come this
// way, since they may carry a target value.
void SensorController::OnAssignParamChanged(const SensorValue& value, SensorValueType type, int paramIndex,
                                            const SensorValue& targetValue) {
  TakeLinkedChange(value, type, paramIndex, targetValue);
}

// Looking up a missing key creates an entry for it. From then on the device counts as having
// conditions, and that entry takes the place of the time window inside a condition with the same
// key.
TimeCondition* SensorController::GetTimeCondition(const std::string& key) { return &timeConditions[key]; }

/* PASSING A CHANGE ON */

void SensorController::PassOnModelChanges() {
  if (model_) model_->ChangeOwner(this);
}

void SensorController::LetGoOfModelChanges() {
  // Gives up the role only if it still holds it, so another owner that has taken over the model is
  // not pushed out.
  if (model_ && model_->ChangeOwner() == this) model_->ChangeOwner(nullptr);
}

void SensorController::OnOwnedParamChange(SensorParam& param) {
  // A destroyed component can still exist for a while, and changes arriving then are dropped.
  if (!IsDestroyed()) PassOn(param);
}

[[gnu::always_inline]] inline void SensorController::TellGeneralAndLinked(SensorParam& param) {
  // Copied once, so all listeners and links get the same value even if one of them changes the
  // parameter while being told.
  const SensorValue value = param.GetValue();
  // `passing_` grows with every nested change, and its size picks the buffer: a change that a
  // listener sets off on this device while being told works in the next buffer and leaves this one
  // intact.
  const SensorValueType type = param.GetValueType();
  // Listeners may add or remove listeners while they are told: the walk goes over a copy.
  const std::size_t depth = passing_.size();
  if (!listeners.empty()) {
    Snapshot(listeners);
    // Indexed afresh at each step, because a nested change can enlarge scratch_ and move its
    // buffers, which would break a held reference or iterator.
    for (std::size_t i = 0; i < scratch_[depth].size(); ++i) {
      IObjectToSensorListener* l = scratch_[depth][i];
      l->UpdateParam(param.name, type, value, {}, {});
      l->OnStateChanaged(param.active);
    }
  }
  const auto* found = paramToParamListeners.Find(param.name);
  if (!found || found->empty()) return;
  const bool conditioned = !conditions.empty() || !timeConditions.empty();
  if (!conditioned && found->size() == 1) {
    // One link without conditions, the usual case: its fields are taken before the call (the
    // linked device may change this device's links), so no snapshot is made.
    const ParamToParamListener& only = found->front();
    // While every held listener is known to be there, the stored pointer is used without a check
    // of its own.
    ISensorToSensorListener* listener = AllHeldAlive() ? only.SensorController.listener : only.SensorController.Get();
    if (!listener) return;
    SensorController* device = only.device;
    const int index = only.ParamIndex;
    // A linked SensorController is called directly, which allows the short way for values of the
    // same type; other listeners are reached through the interface.
    if (device) device->TakeLinkedValue(value, type, index);
    else listener->OnAssignParamChanged(value, type, index, kNoTarget);
    return;
  }
  if (linkScratch_.size() < depth + 1) linkScratch_.resize(depth + 1);
  linkScratch_[depth].clear();
  if (AllHeldAlive()) {
    for (const ParamToParamListener& link : *found)
      linkScratch_[depth].push_back({link.SensorController.listener, link.device, link.ParamIndex});
  } else {
    for (const ParamToParamListener& link : *found)
      if (ISensorToSensorListener* listener = link.SensorController.Get())
        linkScratch_[depth].push_back({listener, link.device, link.ParamIndex});
  }
  if (!conditioned) {
    // Without conditions every linked device takes the value as it is; no condition record is
    // made per link.
    for (std::size_t k = 0; k < linkScratch_[depth].size(); ++k) {
      // Copied out before the call, as a nested change may resize linkScratch_ and move the entry.
      const LinkCall link = linkScratch_[depth][k];
      if (link.device) link.device->TakeLinkedValue(value, type, link.paramIndex);
      else link.listener->OnAssignParamChanged(value, type, link.paramIndex, kNoTarget);
    }
    return;
  }
  for (std::size_t k = 0; k < linkScratch_[depth].size(); ++k) {
    ISensorToSensorListener* device = linkScratch_[depth][k].listener;
    const int linkIndex = linkScratch_[depth][k].paramIndex;
    const std::optional<ListenerCondition> condition = ApplyConditionForParam(device->GetId(), param.name, value);
    // A condition that names a parameter overrides the index of the link. If the link says 0 and
    // the named parameter is third in the device's list, index 2 is used; a name not found there
    // keeps 0.
    int index = linkIndex;
    if (condition && !condition->paramName.empty())
      if (const auto params = device->GetAvailableParams())
        for (std::size_t i = 0; i < params->size(); ++i)
          if ((*params)[i].paramName == condition->paramName) {
            index = static_cast<int>(i);
            break;
          }
    // No condition passes the plain value, a fulfilled one adds its own target value, and a failed
    // one leaves the device untold.
    if (!condition) device->OnAssignParamChanged(value, type, index, {});
    else if (condition->ConditionResult) device->OnAssignParamChanged(value, type, index, condition->paramValue);
  }
}

// Tells the general listeners and linked devices only: the badge, the object listeners and the
// guard against returning changes belong to PassOn.
void SensorController::OnParamChanged(SensorParam* param) {
  if (param) TellGeneralAndLinked(*param);
}

void SensorController::PassOn(SensorParam& param) {
  // A parameter stays in `passing_` for as long as its change is being handed round. Meeting it
  // again means the change has come back, and passing it on once more could go on without end.
  // Other parameters of this device still get through.
  if (passing_.Contains(&param)) {
    engine::Log::Warning("The change of " + param.name + " on " + GetName() +
                         " came back to it through its links; it is not passed on again");
    return;
  }
  passing_.Push(&param);
  // The order matters to listeners: linked devices have taken the value before the badge shows it,
  // and the parameter's object listeners hear of it last.
  TellGeneralAndLinked(param);
  UpdateBadge(param);
  PublishUpdateParam(&param);
  passing_.Pop();
}

// Checks every list once and notes the destroy count, plus one, at which all listeners were
// present. A single missing listener gives false and leaves the earlier note as it is.
bool SensorController::CheckAllHeldAlive() {
  const std::uint64_t now = engine::DestroyCount() + 1;
  const auto there = [](const auto& h) { return h.Get() != nullptr; };
  if (!std::all_of(listeners.begin(), listeners.end(), there)) return false;
  for (const auto& [name, list] : paramListeners)
    if (!std::all_of(list.begin(), list.end(), there)) return false;
  for (const auto& [name, links] : paramToParamListeners)
    for (const ParamToParamListener& link : links)
      if (!link.SensorController.Get()) return false;
  heldAliveAt_ = now;
  return true;
}

void SensorController::Snapshot(const std::vector<HeldListener<IObjectToSensorListener>>& list) {
  // One buffer per depth of passing on, kept between changes: a walk allocates nothing once warm.
  const std::size_t depth = passing_.size();
  if (scratch_.size() < depth + 1) scratch_.resize(depth + 1);
  std::vector<IObjectToSensorListener*>& out = scratch_[depth];
  out.clear();
  if (AllHeldAlive()) {
    for (const auto& h : list) out.push_back(h.listener);
    return;
  }
  for (const auto& h : list)
    if (IObjectToSensorListener* l = h.Get()) out.push_back(l);
}

// Returns before copying the value when nobody listens to this parameter.
void SensorController::PublishUpdateParam(SensorParam* param) {
  if (!param || paramListeners.empty()) return;
  const auto* found = paramListeners.Find(param->name);
  if (!found || found->empty()) return;
  const SensorValue value = param->GetValue();
  const SensorValueType type = param->GetValueType();
  // Decided once for the whole walk; without conditions the listeners are not even asked for their
  // ids.
  const bool conditioned = !conditions.empty() || !timeConditions.empty();
  const SensorValue noTarget = 0.0f;
  const std::string noTargetName;
  const std::size_t depth = passing_.size();
  Snapshot(*found);
  for (std::size_t i = 0; i < scratch_[depth].size(); ++i) {
    IObjectToSensorListener* l = scratch_[depth][i];
    if (conditioned) {
      std::optional<ListenerCondition> condition = ApplyConditionForParam(l->GetId(), param->name, value);
      // For objects a condition only lets the change through or stops it. Its parameter name and
      // target value are not handed on; listeners get an empty name and 0 instead.
      if (condition && !condition->ConditionResult) continue;
    }
    l->UpdateParam(param->name, type, value, noTargetName, noTarget);
    l->OnStateChanaged(param->active);
  }
}

// An empty result means that no rule applies and the change may pass; otherwise ConditionResult
// says whether it does. Callers have to tell these two cases apart.
std::optional<ListenerCondition> SensorController::ApplyConditionForParam(const std::string& listenerId,
                                                                          const std::string& paramName,
                                                                          const SensorValue& value) {
  const std::string key = ConditionKey(listenerId, paramName);
  ListenerCondition* condition = conditions.Find(key);
  if (condition) {
    const float v = ConditionNumber(value);
    const float p = condition->predicateValue;
    bool pass = true;
    switch (static_cast<SensorModel::SensorPredicates>(condition->predicate)) {
      case SensorModel::SensorPredicates::Equal:
        // Compared exactly, without tolerance. A flag that is on counts as 1 and so equals a
        // predicate value of 1.
        pass = v == p;
        engine::Log::Info(std::to_string(v) + " " + std::to_string(p));
        engine::Log::Info(pass ? "True" : "False");
        break;
      case SensorModel::SensorPredicates::NotEqual: pass = v != p; break;
      case SensorModel::SensorPredicates::More: pass = v > p; break;
      case SensorModel::SensorPredicates::Less: pass = v < p; break;
      case SensorModel::SensorPredicates::EqualsAndMore: pass = v >= p; break;
      case SensorModel::SensorPredicates::EqualsAndLess: pass = v <= p; break;
      // An unknown predicate number lets the change through.
      default: break;
    }
    // Stored in the condition itself, so GetCondition shows the outcome of the latest check.
    condition->ConditionResult = pass;
  }
  // A window set under the key itself comes before the one inside the condition, and it applies
  // even where there is no condition.
  const TimeCondition* window = timeConditions.Find(key);
  if (!window && condition) window = &condition->timeCondition;
  if (window) {
    TimeManager* clock = TimeManager::inst();
    // Without a clock the window is ignored. Outside it the change is stopped even if the
    // predicate passed: a value of 25 against "more than 20" is still held back.
    if (clock && !window->CheckTimeCondition(clock->timeOfDay)) {
      // A copy is marked as failed, so the stored condition keeps the result of its predicate
      // alone.
      ListenerCondition stopped = condition ? *condition : ListenerCondition();
      stopped.ConditionResult = false;
      return stopped;
    }
  }
  if (condition) return *condition;
  return std::nullopt;
}

/* PARAMETERS */

std::vector<SensorParam*> SensorController::GetParams() {
  if (!model_) {
    engine::Log::Error("No Sensor Model " + GetSceneObject().GetName() + " (SensorController)");
    return {};
  }
  return model_->GetSensorParams();
}

SensorParam* SensorController::GetSensorParamByName(const std::string& name) {
  return model_ ? model_->GetSensorParamByName(name) : nullptr;
}

// A listener on several parameters yields the last one in the order of the lists. Only the key's
// address is kept during the search, as nothing changes the lists meanwhile.
SensorParam* SensorController::GetSensorParamByListener(IObjectToSensorListener* listener) {
  const std::string* last = nullptr;
  for (const auto& [name, list] : paramListeners)
    if (std::any_of(list.begin(), list.end(), [listener](const auto& h) { return h.listener == listener; }))
      last = &name;
  return last ? GetSensorParamByName(*last) : nullptr;
}

SensorParam* SensorController::GetSensorParamBySensorListener(ISensorToSensorListener* listener) {
  const std::string* last = nullptr;
  for (const auto& [name, links] : paramToParamListeners)
    if (std::any_of(links.begin(), links.end(),
                    [listener](const ParamToParamListener& l) { return l.SensorController.listener == listener; }))
      last = &name;
  return last ? GetSensorParamByName(*last) : nullptr;
}

int SensorController::GetSensorParamIndexByListener(IObjectToSensorListener* listener) {
  return model_ ? model_->GetParamIndex(GetSensorParamByListener(listener)) : -1;
}

std::string SensorController::GetSensorParamNameByListener(IObjectToSensorListener* listener) {
  const SensorParam* param = GetSensorParamByListener(listener);
  return param ? param->name : std::string();
}

std::optional<std::vector<AvailableParam>> SensorController::GetAvailableParams() {
  // Built on first use and kept until SetModel clears it. An empty list is not remembered, so
  // without a model each call tries again and logs the error again.
  if (_availableParams.empty())
    for (SensorParam* param : GetParams()) _availableParams.push_back({param->name, param->GetValueType()});
  return _availableParams;
}

// A number, flag or colour parameter offers exactly one action on this object. Other types, and
// null, give an empty list rather than no value.
std::optional<std::vector<SensorModel::AssignedAction>> SensorController::GetAvailableActionsForParam(
    SensorParam* param) {
  std::vector<SensorModel::AssignedAction> out;
  if (!param) return out;
  const char* name = nullptr;
  switch (param->GetValueType()) {
    case SensorValueType::Float: name = "OnValueChanged"; break;
    case SensorValueType::Bool: name = "OnStateChanaged"; break;
    case SensorValueType::Color: name = "OnColorChanged"; break;
    default: return out;
  }
  SensorModel::AssignedAction action;
  action.objectName = GetSceneObject().GetName();
  action.actionName = name;
  out.push_back(action);
  return out;
}

void SensorController::ChangeModelParam(SensorParam* param, const SensorValue& value) {
  if (param) param->SetValue(value);
}

// Sets the first parameter of that name. A missing model ends in the same error as an unknown
// name.
void SensorController::SetParam(const std::string& name, const SensorValue& value) {
  if (model_)
    for (SensorParam* param : model_->GetSensorParams())
      if (param->name == name) {
        param->SetValue(value);
        return;
      }
  engine::Log::Error("param not find " + name + " on object " + GetSceneObject().GetName());
}

// The value goes into this device's own parameter of the same name; the type and the target
// arguments play no part.
void SensorController::UpdateParam(const std::string& paramName, SensorValueType, const SensorValue& value,
                                   const std::string&, const SensorValue&) {
  SetParam(paramName, value);
}

void SensorController::OnAttachActionToParam(const std::string& objectName, SensorParam* param) {
  if (!param) return;
  // Made in the parameter's list, as AssignAction would add it.
  param->assignedActions.emplace_back().objectName = objectName;
}

/* CONDITIONS */

void SensorController::AddCondition(const std::string& key, SensorModel::SensorPredicates predicate,
                                    const std::string& paramName, float paramValue, float predicateValue) {
  // The key is a listener id, "_" and one of this device's parameter names: the longest name the
  // key ends with names the parameter, whatever "_" the id or the name hold.
  std::string listenerId = key, paramToListen;
  // A key already known keeps its earlier split into listener and parameter, even if the model has
  // since changed or gone.
  if (ListenerCondition* known = conditions.Find(key)) {
    listenerId = known->listenerId;
    paramToListen = known->paramToListen;
  } else if (model_) {
    for (SensorParam* param : model_->GetSensorParams()) {
      const std::string tail = "_" + param->name;
      // With parameters "state" and "on_state", the key "lamp_1_on_state" ends with both names;
      // the longer wins and leaves the id "lamp_1". At least one character must remain for the id.
      // If nothing matches, the whole key stays as the id and the parameter is empty.
      if (param->name.size() > paramToListen.size() && key.size() > tail.size() &&
          key.compare(key.size() - tail.size(), tail.size(), tail) == 0) {
        paramToListen = param->name;
        listenerId = key.substr(0, key.size() - tail.size());
      }
    }
  }
  // Replaces an existing condition in place, which leaves its time window as it was.
  ListenerCondition& c = conditions[key];
  c.predicate = static_cast<std::int32_t>(predicate);
  c.paramName = paramName;
  c.paramValue = paramValue;
  c.predicateValue = predicateValue;
  c.listenerId = listenerId;
  c.paramToListen = paramToListen;
}

void SensorController::AddCondition(const std::string& listenerId, const std::string& paramToListen,
                                    SensorModel::SensorPredicates predicate, const std::string& paramName,
                                    float paramValue, float predicateValue) {
  // Uses the key that ApplyConditionForParam builds, so both must keep to ConditionKey.
  ListenerCondition& c = conditions[ConditionKey(listenerId, paramToListen)];
  c.predicate = static_cast<std::int32_t>(predicate);
  c.paramName = paramName;
  c.paramValue = paramValue;
  c.predicateValue = predicateValue;
  c.listenerId = listenerId;
  c.paramToListen = paramToListen;
}

ListenerCondition* SensorController::GetCondition(const std::string& key) { return conditions.Find(key); }

// Takes away the predicate only; a window stored in timeConditions under the same key stays in
// force.
void SensorController::RemoveCondition(const std::string& key) { conditions.erase(key); }

/* BADGES */

void SensorController::SetActiveView(bool active) {
  if (SensorView* view = View()) view->SetActiveGO(active);
}

bool SensorController::IsViewActive() const {
  const SensorView* view = View();
  return view && view->GetSceneObject().ActiveSelf();
}

SensorParamController* SensorController::GetAttachedParamView(engine::Transform* transform) {
  for (SensorParamController* p : attachedParamsControllers)
    if (p && p->AttachedTransform() == transform) return p;
  return nullptr;
}

// One object can carry badges for several parameters and one parameter can have badges on several
// objects, so both the name and the place must match. A null transform matches a badge that has no
// anchor.
void SensorController::DestroyAttachedParamView(const std::string& paramName, engine::Transform* transform) {
  const auto it = std::find_if(attachedParamsControllers.begin(), attachedParamsControllers.end(),
                               [&](SensorParamController* p) {
                                 return p && p->SensorParam() && p->SensorParam()->name == paramName &&
                                        p->AttachedTransform() == transform;
                               });
  if (it == attachedParamsControllers.end()) return;
  SensorParamController* extra = *it;
  // Leaves the list before it is destroyed, so that no search meets a pointer to it afterwards.
  attachedParamsControllers.erase(it);
  if (RGBSensorView* view = extra->SensorView())
    if (SensorsViewManager* manager = view->GetManager()) manager->DestroySensorView(view);
  engine::Object::Destroy(&extra->GetSceneObject());
}

/* DEVICE REQUESTS */

void SensorController::MakeHttpReques(SensorParam* param,
                                      const std::vector<std::pair<std::string, std::string>>* additionalParams,
                                      bool useParamValue) {
  if (!param) return;
  // The parameter gets a callback holding a handle, so the address may arrive after this
  // controller is gone; the request is then dropped.
  const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
  param->MakeHttpRequest(
      [self](const std::string& url) {
        if (auto* c = static_cast<SensorController*>(self.Get())) c->MakeHttpRequest(url);
      },
      additionalParams, useParamValue);
}

// The request runs as a task and its result is only logged; an empty error text means success. The
// callback captures nothing, so it does not depend on this controller.
void SensorController::MakeHttpRequest(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Error("SmartHomeRequest error the address is not http or https: " + url);
    return;
  }
  if (!deviceClient) {
    engine::Log::Error("SmartHomeRequest error no device client");
    return;
  }
  StartTask(deviceClient->Get(url, [](const std::string& error) {
    if (error.empty()) engine::Log::Info("SmartHomeRequest Ok");
    else engine::Log::Error("SmartHomeRequest error " + error);
  }));
}

// The additional parameters are taken by value, because the caller's own list may be gone by the
// time the wait ends.
engine::Task SensorController::MakeDelayHttpRequest(float delay, SensorParam* param,
                                                    std::vector<std::pair<std::string, std::string>> additionalParams,
                                                    bool useParamValue) {
  // The parameter is held by name: the model may be rebuilt while the task waits.
  const std::string name = param ? param->name : std::string();
  const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
  co_await engine::WaitForSeconds(delay);
  auto* controller = static_cast<SensorController*>(self.Get());
  if (!controller || name.empty()) co_return;
  // Looked up again after the wait. If the controller has gone or the parameter no longer exists,
  // no request is made.
  SensorParam* now = controller->GetSensorParamByName(name);
  if (!now) co_return;
  controller->MakeHttpReques(now, additionalParams.empty() ? nullptr : &additionalParams, useParamValue);
}

/* RECORDS */

SesnorSerializeData SensorController::GetSerializeData() {
  SesnorSerializeData data;
  if (model_) {
    data.name = model_->name;
    data.json = Serialize();
  }
  if (SensorView* view = View()) {
    data.full3d = view->m_bIsFull3D;
    data.parentAttachedGOid = view->ParentAttachedId();
    data.hideAttachedGO = view->HideAttachedGO();
  }
  for (const auto& h : listeners)
    if (auto* l = h.Get()) data.listeners.push_back(l->GetId());
  for (const auto& [name, list] : paramListeners) {
    SensorListnerSerializeData entry;
    entry.paramName = name;
    for (const auto& h : list)
      if (auto* l = h.Get()) entry.listenersNames.push_back(l->GetId());
    data.sensorParamSerializeData.push_back(std::move(entry));
  }
  for (const auto& [name, links] : paramToParamListeners) {
    SensorListnerSerializeData entry;
    entry.paramName = name;
    for (const ParamToParamListener& link : links)
      if (auto* device = link.SensorController.Get()) {
        // The two lists run in parallel, entry by entry, so the id and the index are added
        // together or not at all.
        entry.listenersNames.push_back(device->GetId());
        entry.listenerParamIndex.push_back(link.ParamIndex);
      }
    data.sensorToSensorParamSerializeData.push_back(std::move(entry));
  }
  for (const auto& [key, condition] : conditions) {
    ListenerCondition written = condition;
    // The window under the key replaces the condition's own in the record, the same precedence
    // ApplyConditionForParam uses.
    if (const TimeCondition* window = timeConditions.Find(key)) written.timeCondition = *window;
    data.listenerConditions.push_back(std::move(written));
  }
  return data;
}

// Only keeps the record; no listener, link or condition is restored from it here.
void SensorController::DeserializeFromJson(const SesnorSerializeData& record) {
  serializeData_ = record;
  hasSerializeData_ = true;
}

// Returns null for an empty record, without a views manager, or when no device could be made. The
// device is given its record before it is registered for loading, so whoever takes it from there
// finds the record in place.
SensorController* SensorController::Deserialize(const SesnorSerializeData& record, FurnitureController& furniture) {
  if (record.IsEmpty()) return nullptr;
  SensorsViewManager* views = SensorsViewManager::inst();
  if (!views) return nullptr;
  SensorController* device =
      views->CreateSensorViewFromJson(record.json, record.name, &furniture.GetTransform(), &furniture);
  if (!device) return nullptr;
  device->DeserializeFromJson(record);
  if (SensorsManager* manager = SensorsManager::inst()) manager->RegisterSensorToLoad(device);
  return device;
}

void SensorController::OnDestroy() {
  // Comes first, so that nothing done below is passed on as a change.
  LetGoOfModelChanges();
  // The linked devices forget the parameters of this device they follow: its model goes with it.
  for (const auto& [name, links] : paramToParamListeners) {
    SensorParam* param = GetSensorParamByName(name);
    for (const ParamToParamListener& link : links)
      if (ISensorToSensorListener* device = link.SensorController.Get()) device->OnRemovedFromSensorParam(param);
  }
  paramToParamListeners.clear();
  // Each extra badge gives its view back to the manager first and is then destroyed with its
  // object. The device's own badge follows last.
  for (SensorParamController* extra : attachedParamsControllers) {
    if (!extra) continue;
    if (RGBSensorView* view = extra->SensorView())
      if (SensorsViewManager* manager = view->GetManager()) manager->DestroySensorView(view);
    engine::Object::Destroy(&extra->GetSceneObject());
  }
  attachedParamsControllers.clear();
  if (SensorView* view = View())
    if (SensorsViewManager* manager = view->GetManager()) manager->DestroySensorView(view);
}

/* EXTRA BADGE */

RGBSensorView* SensorParamController::SensorView() const { return dynamic_cast<RGBSensorView*>(_paramView.Get()); }

SensorController* SensorParamController::RootSensorController() const {
  return dynamic_cast<SensorController*>(root_.Get());
}

void SensorParamController::RootSensorController(SensorController* root) { root_ = root; }

// Null without a view or once the anchor is gone, which ForgetObject takes as a reason to remove
// the badge.
engine::Transform* SensorParamController::AttachedTransform() const {
  const RGBSensorView* view = SensorView();
  return view ? view->m_trsAttach.Get() : nullptr;
}

void SensorParamController::SetParam(SensorModel::SensorParam* param) {
  _sensorParam = param;
  // This list also holds the subscriptions SetView makes, so the parameter has to be set before
  // the view.
  subscriptions_.list.clear();
  if (!param) return;
  const engine::Handle<SensorParamController> self(this);
  auto onParam = [self](SensorModel::SensorParam& p) {
    if (SensorParamController* c = self.Get()) c->OnParamChanged(p);
  };
  // Colour, number and flag parameters refresh the badge; a flag's badge follows its state too.
  switch (param->GetValueType()) {
    case SensorValueType::Color:
      // A colour needs both events: the value sets the background, the parameter change sets
      // whether the badge shows as on.
      subscriptions_.list.push_back(param->onValueChanged.Subscribe([self](const SensorValue& v) {
        if (SensorParamController* c = self.Get()) c->OnColorChanged(v);
      }));
      subscriptions_.list.push_back(param->onParamChanged.Subscribe(onParam));
      break;
    case SensorValueType::Float:
    case SensorValueType::Bool: subscriptions_.list.push_back(param->onParamChanged.Subscribe(onParam)); break;
    default: break;
  }
}

void SensorParamController::SetView(RGBSensorView* view) {
  _paramView = view;
  if (!view) return;
  if (_sensorParam) {
    const SensorValueType type = _sensorParam->GetValueType();
    // Parameters of other types leave the view's colour support as it was.
    if (type == SensorValueType::Float || type == SensorValueType::Bool) view->RGBsupported = false;
    else if (type == SensorValueType::Color) view->RGBsupported = true;
    view->SetActivePlusMinusButtons(_sensorParam->HaveDimmer());
    view->SetActive(_sensorParam->IsOn());
  }
  const engine::Handle<SensorParamController> self(this);
  // Turns a member function into a callback that first checks whether the controller still exists.
  auto call = [self](void (SensorParamController::*op)()) {
    return [self, op] {
      if (SensorParamController* c = self.Get()) (c->*op)();
    };
  };
  subscriptions_.list.push_back(view->onClick.Subscribe(call(&SensorParamController::Switch)));
  subscriptions_.list.push_back(view->onDrag.Subscribe([self](float x, float y) {
    if (SensorParamController* c = self.Get()) c->ChangeValue(x, y);
  }));
  subscriptions_.list.push_back(view->onPickColor.Subscribe([self](const engine::Color& color) {
    if (SensorParamController* c = self.Get()) c->ChangeColor(color);
  }));
  subscriptions_.list.push_back(view->onPressUpButton.Subscribe(call(&SensorParamController::TurnUp)));
  subscriptions_.list.push_back(view->onPressDownButton.Subscribe(call(&SensorParamController::TurnDown)));
  view->SetParamsAmount(1);
  // The subscriptions report later changes only, so the present value is shown here. This also
  // replaces the on state set above with the finer rule of OnParamChanged.
  if (_sensorParam) OnParamChanged(*_sensorParam);
}

void SensorParamController::OnParamChanged(SensorModel::SensorParam& param) {
  RGBSensorView* view = SensorView();
  if (!view) return;
  view->UpdateParam(&param);
  const SensorValue value = param.GetValue();
  // Being active is not enough for numbers and flags: an active dimmer at 0 shows as off and at
  // 0.4 as on, and an active flag that is false shows as off.
  bool on = param.active;
  if (const float* f = std::get_if<float>(&value)) on = on && *f > 0;
  else if (const bool* b = std::get_if<bool>(&value)) on = on && *b;
  // A colour parameter shows as on while it is active.
  view->SetActive(on);
}

void SensorParamController::OnColorChanged(const SensorValue& value) {
  if (const engine::Color* c = std::get_if<engine::Color>(&value))
    if (RGBSensorView* view = SensorView()) view->SetBackgroundColor(*c);
}

void SensorParamController::TurnOn() {
  if (_sensorParam) _sensorParam->SetActive(true);
}
void SensorParamController::TurnOff() {
  if (_sensorParam) _sensorParam->SetActive(false);
}
void SensorParamController::Switch() {
  if (_sensorParam) _sensorParam->SetActive(!_sensorParam->active);
}
// Both directions must agree: a drag of (3, 2) turns up, (-3, -2) turns down and (3, -2) does
// nothing. No movement at all, (0, 0), meets the first test and turns up.
void SensorParamController::ChangeValue(float x, float y) {
  if (x >= 0 && y >= 0) TurnUp();
  else if (x <= 0 && y <= 0) TurnDown();
}
void SensorParamController::TurnUp() {
  if (_sensorParam) _sensorParam->TurnUp();
}
void SensorParamController::TurnDown() {
  if (_sensorParam) _sensorParam->TurnDown();
}
void SensorParamController::ChangeColor(const engine::Color& color) {
  if (_sensorParam) _sensorParam->SetValue(color);
}
void SensorParamController::SetActiveView(bool active) {
  if (RGBSensorView* view = SensorView()) view->SetActiveGO(active);
}
bool SensorParamController::IsViewActive() const {
  const RGBSensorView* view = SensorView();
  return view && view->GetSceneObject().ActiveSelf();
}

void SensorParamController::OnDestroy() {
  // Cleared before the view is given back, so that nothing the view or the parameter reports
  // during that step reaches this controller.
  subscriptions_.list.clear();
  if (RGBSensorView* v = SensorView())
    if (SensorsViewManager* manager = v->GetManager()) manager->DestroySensorView(v);
}

}  // namespace DuduverudIzeriv
