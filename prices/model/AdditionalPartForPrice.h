#pragma once
// Price and estimate lines of chosen additional parts.

#include <map>
#include <string>

namespace DuduverudIzeriv {

struct AdditionalPartForPrice {
  std::string groupName;
  std::string name;      // the chosen part
  int amount = 0;        // set by the user or the estimate
  int onModelAmount = 0;  // pieces found on the placed model
  // The count the price calculator receives for the group.
  int AllAmount() const { return amount + onModelAmount; }
};

// Group name to its price line.
using AdditionalPartsForPrice = std::map<std::string, AdditionalPartForPrice>;

struct AdditionalPartForEstimate {
  std::string groupName;
  std::string name;
  int amount = 0;
  float fullPrice = 0.0f;
};

}  // namespace DuduverudIzeriv
