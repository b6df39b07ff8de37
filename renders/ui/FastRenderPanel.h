#pragma once
// FastRenderPanel: the one-tap buttons that order a render or a panorama with the best quality
// and resolution the balance affords. Lifecycle: OnEnable raises onEnableEvent, on which the order
// controllers fill the buttons.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv::OctaneNetwork {

class FastRenderPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> fastRenderButton;
  engine::Handle<engine::ui::Button> fastPanoramaButton;
  engine::Handle<engine::ui::Text> fastRenderButtonText;
  engine::Handle<engine::ui::Text> fastPanoramaButtonText;
  engine::Handle<engine::ui::Button> fastRendetSettingsButton;
  engine::Handle<engine::ui::Button> fastPanoramaButtonSettings;
  engine::Event<> onEnableEvent;

  // "Качество: …\nРазрешение: …\nСтоимость: cost/balance\nАвтосвет: да|нет"; `callback` becomes
  // the button's only run-time click handler (none when empty).
  void SetFastRenderButton(const std::string& quality, const std::string& resolution, const std::string& cost,
                           const std::string& balance, bool addLight, std::function<void()> callback);
  void SetFastPanoramaRenderButton(const std::string& quality, const std::string& resolution, const std::string& cost,
                                   const std::string& balance, bool addLight, std::function<void()> callback);
  void SetErrorRenderText(const std::string& text, std::function<void()> callback);
  void SetErrorPanoramaText(const std::string& text, std::function<void()> callback);

 protected:
  void OnEnable() override { onEnableEvent.Invoke(); }
};

}  // namespace DuduverudIzeriv::OctaneNetwork
