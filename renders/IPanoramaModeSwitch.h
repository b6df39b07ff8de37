#pragma once
// IPanoramaModeSwitch: how the panorama viewer asks the mode switcher to enter or leave it. The
// mode switcher implements it and hands a finder (Provider) in its creation step.

namespace DuduverudIzeriv {

class IPanoramaModeSwitch {
 public:
  virtual ~IPanoramaModeSwitch() = default;

  virtual void ShowPanoramaMode() = 0;
  virtual void HidePanoramaMode() = 0;
};

}  // namespace DuduverudIzeriv
