#pragma once
// A cornice model brings its cornice component in the bundle: the node's extras name
//   "DuduverudIzeriv.Facade.CorniceObject"
//     {"left": "<name>", "center": "<name>", "right": "<name>",   the pieces, objects below the node
//      "widths": [left, centre, right], "height": h, "thickness": t}   metres, all optional
// and the node's object gets the component with those pieces (each piece optional: a cornice has
// up to three). The pieces register on the component's first frame, which measures them: a
// piece's measured width replaces its width of the record, and the record's height and thickness
// are the least the common height and depth can be.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv::Facade {

// False with `error` set for text that is not a JSON object, a piece name that is not text or
// names no object below the node, one object named for two pieces, widths that are not three
// numbers of at least 0, a height or thickness that is not a number above 0, or an object that has
// a cornice component already.
bool ReadCorniceObject(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the component (the constructors' installer calls it once).
void RegisterCorniceObjectReader();

}  // namespace DuduverudIzeriv::Facade
