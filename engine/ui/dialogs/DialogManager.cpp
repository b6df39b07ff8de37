#include "engine/ui/dialogs/DialogManager.h"

#include <array>
#include <random>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine::ui {
namespace {

constexpr std::array<const char*, 5> kIcons = {kIconPanTool, kIconAddAlert, "info", "warning", "help"};

SceneObject& CreateChild(const std::string& name, Transform& parent) {
  SceneObject* object = SceneObject::Create(name, parent.GetSceneObject().GetScene());
  object->GetTransform().SetParent(&parent, false);
  return *object;
}

}  // namespace

DialogManager* DialogManager::InstanceOrNull() {
  World* world = World::CurrentOrNull();
  return world ? world->FindObjectOfType<DialogManager>(true) : nullptr;
}

DialogManager& DialogManager::Instance() {
  if (DialogManager* existing = InstanceOrNull()) return *existing;
  return *SceneObject::Create("DialogManager")->AddComponent<DialogManager>();
}

SceneObject& DialogManager::CreateDialogObject(const std::string& name, DialogAlert& dialog, bool hasDismissive) {
  SceneObject& object = dialog.GetSceneObject();
  object.SetName(name);
  dialog.affirmativeButton_ = &CreateChild("AffirmativeButton", object.GetTransform());
  SceneObject& dismissive = CreateChild("DismissiveButton", object.GetTransform());
  dismissive.SetActive(hasDismissive);
  dialog.dismissiveButton_ = &dismissive;
  return object;
}

DialogAlert* DialogManager::ShowAlert(std::string body, std::string affirmativeText, std::function<void()> onAffirmative,
                                      std::string title, std::string icon, std::string dismissiveText,
                                      std::function<void()> onDismissive) {
  DialogManager& manager = Instance();
  SceneObject& object = CreateChild("DialogAlert", manager.GetTransform());
  auto* alert = object.AddComponent<DialogAlert>();
  alert->body_ = std::move(body);
  alert->title_ = std::move(title);
  alert->icon_ = std::move(icon);
  alert->affirmativeText_ = std::move(affirmativeText);
  alert->dismissiveText_ = std::move(dismissiveText);
  alert->onAffirmative_ = std::move(onAffirmative);
  alert->onDismissive_ = std::move(onDismissive);
  manager.CreateDialogObject("DialogAlert", *alert, alert->HasDismissive());
  return alert;
}

DialogPrompt* DialogManager::ShowPrompt(std::string title, std::string text, std::string hint,
                                        std::string affirmativeText,
                                        std::function<void(const std::string&)> onAffirmative,
                                        std::string dismissiveText, std::function<void()> onDismissive) {
  DialogManager& manager = Instance();
  SceneObject& object = CreateChild("DialogPrompt", manager.GetTransform());
  auto* prompt = object.AddComponent<DialogPrompt>();
  prompt->title_ = std::move(title);
  prompt->inputText_ = std::move(text);
  prompt->hint_ = std::move(hint);
  prompt->affirmativeText_ = std::move(affirmativeText);
  prompt->dismissiveText_ = std::move(dismissiveText);
  prompt->onSubmit_ = std::move(onAffirmative);
  prompt->onDismissive_ = std::move(onDismissive);
  manager.CreateDialogObject("DialogPrompt", *prompt, prompt->HasDismissive());
  return prompt;
}

void DialogManager::ShowToast(std::string text, float durationSeconds) {
  Instance().toasts_.push_back(Toast{std::move(text), durationSeconds > 0 ? durationSeconds : kToastShortSeconds, 0});
}

std::string DialogManager::RandomIcon() {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kIcons.size() - 1);
  return kIcons[pick(generator)];
}

std::vector<DialogAlert*> DialogManager::OpenDialogs() const {
  std::vector<DialogAlert*> open;
  for (Transform* child : GetTransform().Children())
    if (auto* dialog = child->GetSceneObject().GetComponent<DialogAlert>())
      if (dialog->IsOpen()) open.push_back(dialog);
  return open;
}

DialogAlert* DialogManager::TopDialog() const {
  auto open = OpenDialogs();
  return open.empty() ? nullptr : open.back();
}

void DialogManager::HideAll() {
  for (DialogAlert* dialog : OpenDialogs()) dialog->Hide();
}

void DialogManager::OnUpdate() {
  if (toasts_.empty()) return;
  Toast& current = toasts_.front();
  current.elapsed += Time::DeltaTime();
  if (current.elapsed >= current.duration) toasts_.pop_front();
}

}  // namespace engine::ui
