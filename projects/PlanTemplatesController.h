#pragma once
// PlanTemplatesController: the entries that upload the open plan as a VR template, a company
// template or a VR project.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the uploads, which belong to the project storage; every entry does nothing.
class PlanTemplatesController : public Singleton<PlanTemplatesController> {
 public:
  virtual void UploadVRTemplate() {}
  virtual void UploadCompanyTemplate() {}
  virtual void UploadVR() {}
};

}  // namespace DuduverudIzeriv
