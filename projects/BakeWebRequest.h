#pragma once
// BakeWebRequest: one bake job for the render-and-bake service: the scene, the project JSON, the
// bake's server id, the user and company, free parameters and the platforms to bake for.

#include <string>

#include "projects/BakedPlanRecords.h"

namespace DuduverudIzeriv::OctaneNetwork {

class BakeWebRequest {
 public:
  std::string sceneName;
  std::string projectJson;
  std::string bakeId;
  std::string company;
  std::string userId;
  std::string parametersJson;
  BakedPlatfoms bakedPlatfoms;

  // The platform JSON could not be read by the last SetBakedPlatforms.
  bool IsError() const { return error_; }
  // Reads the platforms from their JSON; an empty text means windows only. Unreadable text keeps
  // the platforms as they were and marks the request as in error.
  void SetBakedPlatforms(const std::string& json);

 private:
  bool error_ = false;
};

}  // namespace DuduverudIzeriv::OctaneNetwork
