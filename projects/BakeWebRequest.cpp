/*
 * Reads a bake job's platform choice from JSON and replaces the job's platforms as a whole or not
 * at all.
 */
#include "projects/BakeWebRequest.h"

#include <exception>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv::OctaneNetwork {

void BakeWebRequest::SetBakedPlatforms(const std::string& json) {
  error_ = false;
  if (json.empty()) {
    bakedPlatfoms = BakedPlatfoms();
    bakedPlatfoms.windows = true;
    return;
  }
  // Parsing works on a copy, since a failure halfway could leave some platforms already changed.
  BakedPlatfoms read = bakedPlatfoms;
  try {
    engine::JsonUtility::FromJsonOverwrite(json, read);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[BakeWebRequest] The platforms cannot be read: ") + e.what());
    error_ = true;
    return;
  }
  bakedPlatfoms = read;
}

}  // namespace DuduverudIzeriv::OctaneNetwork
