#pragma once
// A plan's JSON text of a given size for the render order benchmarks: mostly ASCII with some
// Cyrillic and numbers, as plan records are.
#include <cstddef>
#include <string>

namespace bench {

inline std::string PlanText(std::size_t bytes) {
  std::string text = R"({"objects":[)";
  for (int i = 0; text.size() < bytes; ++i)
    text += R"({"name":"Шкаф купе )" + std::to_string(i) + R"(","x":)" + std::to_string(i * 37 % 1000) +
            R"(.25,"y":0,"z":)" + std::to_string(i * 91 % 777) + R"(.5,"color":"#A0B1C2"},)";
  text += "{}]}";
  return text;
}

}  // namespace bench
