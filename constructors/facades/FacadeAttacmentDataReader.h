#pragma once
// The facade places a furniture model carries from its bundle: a node's extras name
//   "DuduverudIzeriv.Facade.FacadeAttacmentData" {"bakeMesh": true, "m_fTopOverhang": 0,
//       "m_fBottomOverhang": 0, "m_fLeftOverhang": 0, "m_fRightOverhang": 0,
//       "m_bCenterByBound": true, "forceBakeMesh": true} (every member optional, metres)
// and the node becomes a facade place: its position the centre, its scale the size of the facade
// the room object builds there. Text that is not a JSON object, a member of the wrong kind, an
// overhang that is not a finite number and a second place on one node are refused.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv::Facade {

bool ReadFacadeAttacmentData(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read facade places (the constructors' installer calls it once).
void RegisterFacadeAttacmentDataReader();

}  // namespace DuduverudIzeriv::Facade
