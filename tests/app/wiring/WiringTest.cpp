// The program's wiring: every seam (Provider<I>) that the program's code asks for is handed by its
// real implementation in the start scene, or is listed among the open seams of
// docs/ARCHITECTURE.md with the subsystem that will hand it. The list only shrinks: a listed seam
// that is handed now fails too, so the list is kept true.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/base/Provider.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

// The rows "| `IName` | … |" of the section "## Open seams".
std::map<std::string, std::string> OpenSeams() {
  std::ifstream doc(std::string(ID_SOURCE_DIR) + "/docs/ARCHITECTURE.md");
  EXPECT_TRUE(doc) << "docs/ARCHITECTURE.md not found";
  std::map<std::string, std::string> open;
  bool inSection = false;
  const std::regex row(R"(^\|\s*`(\w+)`\s*\|\s*([^|]*)\|)");
  for (std::string line; std::getline(doc, line);) {
    if (line.starts_with("## ")) inSection = line == "## Open seams";
    std::smatch m;
    if (inSection && std::regex_search(line, m, row)) open[m[1]] = m[2];
  }
  return open;
}

TEST(Wiring, EverySeamTheProgramAsksForIsHandedInTheStartSceneOrListedAsOpen) {
  testing_support::StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  const std::map<std::string, std::string> open = OpenSeams();
  std::set<std::string> asked;
  for (const DuduverudIzeriv::Seam& seam : DuduverudIzeriv::Seams()) {
    asked.insert(seam.name);
    const bool handed = seam.handed();
    const bool listed = open.contains(seam.name);
    EXPECT_TRUE(handed || listed) << seam.name
                                  << " is asked for by the program but nothing in the start scene hands it; hand it, or "
                                     "list it under \"## Open seams\" in docs/ARCHITECTURE.md with the subsystem that will";
    EXPECT_FALSE(handed && listed) << seam.name << " is handed now: take it off \"## Open seams\" in docs/ARCHITECTURE.md";
  }
  for (const auto& [name, by] : open)
    EXPECT_TRUE(asked.contains(name)) << name << " is listed as an open seam but the program never asks for it";
  EXPECT_GT(asked.size(), 20u) << "the seams of the program were not listed";
}

}  // namespace
