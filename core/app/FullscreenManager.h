#pragma once
// FullscreenManager: tells listeners when the window enters or leaves full screen.
// Lifecycle: OnCreate stores the instance; OnUpdate compares the window state with the last one seen.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class FullscreenManager : public engine::Component {
 public:
  using Callback = engine::Delegate<void(bool)>;

  // The instance set at its creation step, or null.
  static FullscreenManager* inst() { return inst_.Get(); }

  void AddFullscreenUpdated(Callback callback) { onFullscreenUpdated.Add(std::move(callback)); }
  void RemoveFullscreenUpdated(const Callback& callback) { onFullscreenUpdated.Remove(callback); }
  // Adds the callback to the instance's event; dropped when there is no instance.
  static void RegisterCallback(Callback callback);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  // The window's full-screen state.
  virtual bool IsWindowFullscreen() const;

 private:
  bool currentFullscreen = false;
  engine::Event<bool> onFullscreenUpdated;
  static inline engine::Handle<FullscreenManager> inst_;
};

}  // namespace DuduverudIzeriv
