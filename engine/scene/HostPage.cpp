/*
 * Passes named calls both ways between the program and one attached page, held in a file-local
 * pointer. Both forms of Call go through CallPage; Deliver takes the other direction, checking the
 * text's size, finding the object and then asking its receivers. What a page function or a
 * receiver throws is caught and logged here.
 */
#include "engine/scene/HostPage.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
IHostPage* attachedPage = nullptr;

void CallPage(const std::string& function, const std::optional<std::string>& argument) {
  if (!attachedPage) {
    Log::Info("[HostPage] No hosting page; the call " + function + " is dropped");
    return;
  }
  try {
    attachedPage->CallFunction(function, argument);
  } catch (const std::exception& e) {
    Log::Error("[HostPage] The page function " + function + " failed: " + e.what());
  } catch (...) {
    Log::Error("[HostPage] The page function " + function + " failed");
  }
}
}  // namespace

void HostPage::Attach(IHostPage* page) { attachedPage = page; }

bool HostPage::Attached() { return attachedPage != nullptr; }

// An absent argument differs from an empty one: nullopt reaches the page here, while an empty
// string given to the other form arrives as an argument.
void HostPage::Call(const std::string& function) { CallPage(function, std::nullopt); }

void HostPage::Call(const std::string& function, const std::string& argument) { CallPage(function, argument); }

bool HostPage::Deliver(const std::string& objectName, const std::string& entry, const std::string& text) {
  if (text.size() > kMaxPageText) {
    Log::Error("[HostPage] The page's text for " + objectName + "." + entry + " is too long (" +
               std::to_string(text.size()) + " bytes); dropped");
    return false;
  }
  // Find matches only objects active in the hierarchy, so an inactive one is reported as not
  // existing.
  SceneObject* object = SceneObject::Find(objectName);
  if (!object) {
    Log::Warning("[HostPage] The page called " + entry + " of " + objectName + ", which does not exist");
    return false;
  }
  // An entry point may add components; the receivers are taken first.
  std::vector<IPageReceiver*> receivers;
  for (const auto& component : object->Components())
    if (auto* receiver = dynamic_cast<IPageReceiver*>(component.get())) receivers.push_back(receiver);
  bool taken = false;
  try {
    // Receivers are still asked after one has taken the call. A throw ends the loop and gives
    // false, though an earlier receiver may have acted.
    for (IPageReceiver* receiver : receivers)
      if (receiver->OnPageCall(entry, text)) taken = true;
  } catch (const std::exception& e) {
    Log::Error("[HostPage] " + objectName + "." + entry + " failed: " + e.what());
    return false;
  } catch (...) {
    Log::Error("[HostPage] " + objectName + "." + entry + " failed");
    return false;
  }
  if (!taken) Log::Warning("[HostPage] " + objectName + " has no entry point " + entry);
  return taken;
}

}  // namespace engine
