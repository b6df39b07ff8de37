// The render-and-bake job's platforms: read from their JSON, windows alone for none, and kept as
// they were, with the job marked in error, for text that cannot be read.

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "projects/BakeWebRequest.h"
#include "tests/support/LogCapture.h"

namespace {

using DuduverudIzeriv::OctaneNetwork::BakeWebRequest;

TEST(BakeWebRequest, PlatformsComeFromTheirJsonOrAreWindowsAlone) {
  testing_support::LogCapture log;
  BakeWebRequest job;
  job.SetBakedPlatforms(R"({"windows":false,"ios":true,"android":true,"web":false})");
  EXPECT_FALSE(job.IsError());
  EXPECT_EQ(engine::JsonUtility::ToJson(job.bakedPlatfoms), R"({"windows":false,"ios":true,"android":true,"web":false})");
  job.SetBakedPlatforms("not json");
  EXPECT_TRUE(job.IsError());
  EXPECT_TRUE(job.bakedPlatfoms.ios) << "kept as they were";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "The platforms cannot be read"));
  job.SetBakedPlatforms("");
  EXPECT_FALSE(job.IsError());
  EXPECT_EQ(engine::JsonUtility::ToJson(job.bakedPlatfoms), R"({"windows":true,"ios":false,"android":false,"web":false})");
}

}  // namespace
