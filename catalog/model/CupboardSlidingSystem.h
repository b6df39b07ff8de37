/*
 * Plain JSON record of one sliding-door system, with its segment limits and cost.
 */
#pragma once
// CupboardSlidingSystem: one sliding-door system a wardrobe item offers.

#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct CupboardSlidingSystem : engine::JsonRecord {
  std::string name;
  // The limits 1 and 5 match those of the unnamed system that Furniture::GetCurrentSlidingSystem
  // adds to an empty list.
  int minSegmentsAmount = 1;
  int maxSegmentsAmount = 5;
  std::string visualType;
  int cost = 0;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("minSegmentsAmount", minSegmentsAmount);
    f("maxSegmentsAmount", maxSegmentsAmount);
    f("visualType", visualType);
    f("cost", cost);
  }
};

}  // namespace DuduverudIzeriv
