// The price-file download of the dictionary readers PriceReaderNrx1 and PriceReaderNrxUpdated: a
// frame-driven task against the resources server (the frames go on while it runs); a failure is
// logged with the address, the file is dropped either way and the prices stay as they were.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "prices/factories/nrx/NrxFirstReaders.h"
#include "tests/prices/factories/TableDownloadFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

class NrxOlderDownloadTest : public price_testing::TableDownloadFixture {
 protected:
  testing_support::LogCapture log;
};

TEST_F(NrxOlderDownloadTest, AFailedDownloadIsLoggedAndAGoodOneIsDropped) {
  Answer("nrx-good.json", {200, R"({"title":"x","pricesDictionary":{"новый":1}})"});
  for (NrxDictionaryReader* reader :
       {static_cast<NrxDictionaryReader*>(engine::SceneObject::Create("NrxСловарь")->AddComponent<PriceReaderNrx1>()),
        static_cast<NrxDictionaryReader*>(
            engine::SceneObject::Create("NrxОбновлённый")->AddComponent<PriceReaderNrxUpdated>())}) {
    reader->furnituresPrices = {{"старый", 5}};
    for (const char* file : {"nrx-missing.json", "nrx-good.json"}) {
      SCOPED_TRACE(file);
      log.Clear();
      const std::size_t before = Asked().size();
      reader->SetPath("", std::string("CatalogsJson/") + file, "");
      reader->LoadAndSavePriceFileFromServer();
      ASSERT_TRUE(StepUntil([&] { return Asked().size() > before; }));
      // A few more frames for the answer to arrive and the task to end.
      for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
      const bool failed = std::string(file) == "nrx-missing.json";
      if (failed) {
        EXPECT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Log, "Fail to load file from URL "); }));
        EXPECT_TRUE(log.Has(engine::LogType::Log, "nrx-missing.json"));
      } else {
        EXPECT_FALSE(log.Has(engine::LogType::Log, "Fail to load file"));
      }
      EXPECT_EQ(reader->furnituresPrices, (std::unordered_map<std::string, float>{{"старый", 5}}));
    }
  }
}

}  // namespace
