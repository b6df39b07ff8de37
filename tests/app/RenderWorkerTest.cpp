// The render worker's order lines before any drawing: a line that is not an order, or names no
// picture, no project or an option of another run, and a project file that does not read are each
// answered at once with their code and reason, the worker staying fit for the next order (a
// blank line is no order); an order whose project reads is taken; the end of the input ends it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/RenderWorker.h"
#include "projects/FileJsonSaver.h"
#include "tests/support/TempDir.h"

namespace {

// The answer lines written to `out` so far, each without its prefix.
std::vector<nlohmann::json> Answers(std::FILE* out) {
  std::fflush(out);
  std::rewind(out);
  std::vector<nlohmann::json> answers;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, out)) {
    const std::string line(buffer);
    EXPECT_EQ(line.rfind(interior::kRenderWorkerReplyPrefix, 0), 0u) << line;
    answers.push_back(nlohmann::json::parse(line.substr(std::string(interior::kRenderWorkerReplyPrefix).size())));
  }
  return answers;
}

TEST(RenderWorker, WrongOrdersAreAnsweredAtOnceAndTheFirstGoodOneIsTaken) {
  testing_support::TempDir dir;
  const std::filesystem::path project = dir.Path() / "room.qzx";
  DuduverudIzeriv::FileJsonSaver::WriteProjectFile(project.string(), R"({"camData":{}})");
  std::ofstream(dir.Path() / "broken.qzx") << "not a project";
  const std::string picture = (dir.Path() / "out.png").string();
  auto order = [&](const std::string& id, std::vector<std::string> arguments) {
    return nlohmann::json{{"id", id}, {"arguments", std::move(arguments)}}.dump() + "\n";
  };
  std::istringstream in("not json\n"
                        "\n" +
                        order("no-picture", {project.string()}) + order("no-project", {"--render", picture}) +
                        order("other-run", {"--headless", "--render", picture, project.string()}) +
                        order("bad-size", {"--render", picture, "--render-size", "1x1", project.string()}) +
                        order("broken", {"--render", picture, (dir.Path() / "broken.qzx").string()}) +
                        order("good", {"--render", picture, "--render-size", "640x480", project.string()}));
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  interior::RenderWorker worker(in, out);
  const interior::RenderOrderRun* run = worker.NextOrder();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->Project(), project);
  const std::vector<nlohmann::json> answers = Answers(out);
  struct Expected {
    const char* id;
    int code;
  } expected[] = {{"", 2}, {"no-picture", 2}, {"no-project", 2}, {"other-run", 2}, {"bad-size", 2}, {"broken", 4}};
  ASSERT_EQ(answers.size(), std::size(expected));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(answers[i]["id"], expected[i].id);
    EXPECT_EQ(answers[i]["exitCode"], expected[i].code);
    EXPECT_FALSE(answers[i]["reason"].get<std::string>().empty());
    EXPECT_EQ(answers[i]["reusable"], true) << "nothing of the program was touched";
  }
  // The input has ended: no more orders.
  EXPECT_EQ(worker.NextOrder(), nullptr);
  EXPECT_EQ(Answers(out).size(), answers.size());
  std::fclose(out);
}

}  // namespace
