#include "scene/records/GroupObjectData.h"

namespace DuduverudIzeriv::Serialization {

void GroupObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("objsArr", objsArr);
  f("localPoss", localPoss);
  f("localRots", localRots);
  f("complexIds", complexIds);
}

}  // namespace DuduverudIzeriv::Serialization
