#pragma once
// AppConfig: the company's application configuration record.

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct AppConfig : engine::JsonRecord {
  bool start3dScreen = false;  // open a new project in 3D instead of the start window
  bool haveRolePrice = false;  // the company's users have prices by their role

  void Fields(engine::JsonFields& f) override {
    f("start3dScreen", start3dScreen);
    f("haveRolePrice", haveRolePrice);
  }
};

}  // namespace DuduverudIzeriv
