#pragma once
// DrawnBoxes: what the interface draws this frame, element by element, as a person sees it — each
// shown image and text of the root canvases in drawing order, with its place on the screen, its
// text and the control it belongs to. The walk follows the UI pass: inactive objects, disabled
// graphics, fully transparent ones and those a mask hides wholly are left out.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class World;
}

namespace engine::ui {

struct DrawnBox {
  std::string name;   // the object's name
  std::string path;   // the names from the root canvas down, joined by '/'
  std::string key;    // the sibling indices from the root canvas down, joined by '/': unique
  std::string type;   // "Image", "RawImage" or "Text"
  std::string control;  // the control on the same object: "Button", "Toggle", "InputField",
                        // "Dropdown", "Slider", "Scrollbar" or empty
  // Screen pixels, origin at the top left: the element's rectangle, and the part of it that the
  // masks above let show.
  Rect rect, shown;
  // A text: its lines as drawn, and the box they cover (clipped by nothing).
  std::string text;
  Rect textBox;
  // The part of `textBox` the masks above let show (a line running out of its own rectangle is
  // still drawn, as far as the masks go).
  Rect textShown;
  bool textCut = false;  // lines or the whole text do not fit the rectangle's height
  bool interactable = false;  // a control on the object that takes input now
  bool raycastTarget = false;
  int order = 0;  // drawing order
};

// The boxes of every root canvas of `world`, for a screen of `screenHeight` pixels.
std::vector<DrawnBox> CollectDrawnBoxes(const World& world, int screenHeight);

}  // namespace engine::ui
