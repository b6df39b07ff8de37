/*
 * Turns the JSON record of a model's node into a facade place on that node's object. The flags and
 * overhangs are read into locals that start at the defaults, and the first bad member ends the
 * read before a component is added. A refused record therefore leaves the object without a new
 * place.
 */
#include "constructors/facades/FacadeAttacmentDataReader.h"


#include "constructors/facades/FacadeAttacmentData.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv::Facade {

namespace {

// An absent member leaves the caller's default in `out`. Only JSON true and false are accepted, so
// 1 or "true" is refused with the member's name in the error.
bool ReadPlaceFlag(const nlohmann::json& record, const char* name, bool& out, std::string& error) {
  const nlohmann::json* value = engine::JsonMember(record, name);
  if (!value) return true;
  if (!value->is_boolean()) {
    error = std::string(name) + " is not true or false";
    return false;
  }
  out = value->get<bool>();
  return true;
}

}  // namespace

bool ReadFacadeAttacmentData(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  // Checked before the fields are read, so a second record for the same object cannot overwrite
  // the place it already has.
  if (!engine::HasNoComponentYet<FacadeAttacmentData>(object, "facade place", error)) return false;
  // The defaults of a new place.
  bool bakeMesh = true, centerByBound = true, forceBakeMesh = true;
  float top = 0, bottom = 0, left = 0, right = 0;
  if (!ReadPlaceFlag(record, "bakeMesh", bakeMesh, error) ||
      !ReadPlaceFlag(record, "m_bCenterByBound", centerByBound, error) ||
      !ReadPlaceFlag(record, "forceBakeMesh", forceBakeMesh, error) ||
      !engine::ReadOptionalLength(record, "m_fTopOverhang", top, error) ||
      !engine::ReadOptionalLength(record, "m_fBottomOverhang", bottom, error) ||
      !engine::ReadOptionalLength(record, "m_fLeftOverhang", left, error) ||
      !engine::ReadOptionalLength(record, "m_fRightOverhang", right, error))
    return false;
  auto* place = object.AddComponent<FacadeAttacmentData>();
  // The fields are written directly rather than through the overhang setters, which would start a
  // facade update for every value.
  place->bakeMesh = bakeMesh;
  place->m_bCenterByBound = centerByBound;
  place->forceBakeMesh = forceBakeMesh;
  // The stored values only: the place holds no facade yet.
  place->m_fTopOverhang = top;
  place->m_fBottomOverhang = bottom;
  place->m_fLeftOverhang = left;
  place->m_fRightOverhang = right;
  return true;
}

void RegisterFacadeAttacmentDataReader() {
  // This name has to equal the key in the node's extras.
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.Facade.FacadeAttacmentData", &ReadFacadeAttacmentData);
}

}  // namespace DuduverudIzeriv::Facade
