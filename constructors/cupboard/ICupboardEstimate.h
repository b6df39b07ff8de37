#pragma once
// ICupboardEstimate: the estimate of the wardrobe open in the constructor, as the JSON text the
// wardrobe's record keeps. The estimates subsystem hands it through Provider; the editor asks for
// it when it saves the wardrobe, and without it the wardrobe keeps no estimate. The panel's
// estimate button shows the tables of the wardrobe as it stands; the constructor's closing takes
// that window away.

#include <string>

namespace DuduverudIzeriv {

class CupboardTestGUI;

class ICupboardEstimate {
 public:
  virtual ~ICupboardEstimate() = default;
  virtual std::string EstimateCupboardJson(CupboardTestGUI& editor) = 0;
  virtual void ShowCupboardEstimate(CupboardTestGUI& editor) = 0;
  // The table window closes when it shows the estimate of the wardrobe open in the constructor.
  virtual void HideCupboardEstimate() = 0;
};

}  // namespace DuduverudIzeriv
