#pragma once
// PlanTemplatesController: uploads the open plan as a VR template, a company template or a VR
// project. The uploads belong to the project storage; this build has no body for them yet.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class PlanTemplatesController : public Singleton<PlanTemplatesController> {
 public:
  virtual void UploadVRTemplate() {}
  virtual void UploadCompanyTemplate() {}
  virtual void UploadVR() {}
};

}  // namespace DuduverudIzeriv
