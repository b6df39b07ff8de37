/*
 * Maps the render service's panorama records to and from JSON fields and unpacks the order
 * parameters nested in them as text.
 */
#include "renders/panoramas/PanoramaResultEntry.h"

#include <exception>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv::PanoramaSystem {

void PanoramaResultEntry::CustomParameters::Fields(engine::JsonFields& f) {
  f("camPos", camPos);
  f("quality", quality);
  f("resolution", resolution);
}

void PanoramaResultEntry::Fields(engine::JsonFields& f) {
  f("name", name);
  f("id", id);
  f("url", url);
  f("renderUrl", renderUrl);
  f("viewUrl", viewUrl);
  // Stays plain text at this stage, so malformed parameters do not spoil the entry itself; they
  // show up only when GetCustomParameters parses them and returns nothing.
  f("customParameters", customParameters);
}

std::optional<PanoramaResultEntry::CustomParameters> PanoramaResultEntry::GetCustomParameters() const {
  if (customParameters.empty()) return std::nullopt;
  try {
    return engine::JsonUtility::FromJson<CustomParameters>(customParameters);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    engine::Log::Error(customParameters);
    return std::nullopt;
  }
}

std::string PanoramaResultEntry::ToString() const {
  return "id = " + id + "; url = " + url + "; renderUrl = " + renderUrl + "; customParameters = " + customParameters;
}

}  // namespace DuduverudIzeriv::PanoramaSystem
