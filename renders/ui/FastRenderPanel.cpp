/*
 * Turns prepared strings into the look and click behaviour of the two order buttons. The four
 * public setters differ only in which text and button pair they hand to Set and in whether the
 * label comes from ButtonText or is a ready message. Since an order and an error share a button,
 * whichever call comes last decides both its label and what a click does.
 */
#include "renders/ui/FastRenderPanel.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

std::string ButtonText(const std::string& quality, const std::string& resolution, const std::string& cost,
                       const std::string& balance, bool addLight) {
  return "Качество: " + quality + "\nРазрешение: " + resolution + "\nСтоимость: " + cost + "/" + balance +
         "\nАвтосвет: " + (addLight ? "да" : "нет");
}

// The two handles are checked separately, so a panel without the label still gets its button
// rewired, and one without the button still shows the text.
void Set(engine::Handle<engine::ui::Text>& text, engine::Handle<engine::ui::Button>& button, const std::string& value,
         std::function<void()> callback) {
  if (text.Exists()) text->SetText(value);
  if (!button.Exists()) return;
  // Without this, each refill would stack one more handler, and after three refills a single click
  // would run three callbacks.
  button->onClick.RemoveAllListeners();
  // An empty std::function throws when it is called, so it is left out and the button keeps no
  // run-time handler.
  if (callback) button->onClick.AddListener(std::move(callback));
}

}  // namespace

void FastRenderPanel::SetFastRenderButton(const std::string& quality, const std::string& resolution,
                                          const std::string& cost, const std::string& balance, bool addLight,
                                          std::function<void()> callback) {
  Set(fastRenderButtonText, fastRenderButton, ButtonText(quality, resolution, cost, balance, addLight),
      std::move(callback));
}

void FastRenderPanel::SetFastPanoramaRenderButton(const std::string& quality, const std::string& resolution,
                                                  const std::string& cost, const std::string& balance, bool addLight,
                                                  std::function<void()> callback) {
  Set(fastPanoramaButtonText, fastPanoramaButton, ButtonText(quality, resolution, cost, balance, addLight),
      std::move(callback));
}

void FastRenderPanel::SetErrorRenderText(const std::string& text, std::function<void()> callback) {
  Set(fastRenderButtonText, fastRenderButton, text, std::move(callback));
}

void FastRenderPanel::SetErrorPanoramaText(const std::string& text, std::function<void()> callback) {
  Set(fastPanoramaButtonText, fastPanoramaButton, text, std::move(callback));
}

}  // namespace DuduverudIzeriv::OctaneNetwork
