#pragma once
// The resize configuration a module's model carries in its asset bundle: the bundle's node names
// the component "DuduverudIzeriv.ScalePreserverConfig" with its JSON text, read into a
// ScalePreserverConfig on that node's object. Objects are named by the names of the node's
// descendants; a part left out stays empty.
//   {"m_topBaguettes": {"m_forward": "Карниз", "m_left": "", "m_right": ""}}

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

// Reads `json` into a new ScalePreserverConfig on `object`; false with `error` set for text that
// is not such a record or names an object that is no descendant of `object`.
bool ReadScalePreserverConfig(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the component (the start scene calls it once).
void RegisterScalePreserverConfigReader();

}  // namespace DuduverudIzeriv
