/*
 * Drives the receivers that take messages from a web page, checking that each message ends in the
 * right callback with the right data. The upload receiver gets its bytes through a static download
 * hook, which the fixture answers from a map. Its entry methods only queue work, so a test
 * registers listeners, sends the messages, steps the world once and then compares what arrived.
 * The download receiver is different: the picture is inside the message, so it answers within the
 * call and no step is needed. Failures are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/projects/JSImageUploadReceiver.h"
#include "core/projects/JSNpotImageDownloadReceiver.h"
#include "core/base/OnlineUtils.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using Bytes = std::vector<std::uint8_t>;

// Gives PNG bytes whose only meaningful content is the size. Tests use different widths or heights
// so that a decoded texture shows which upload it came from.
Bytes Png(int width, int height) {
  engine::Texture2D texture(width, height);
  texture.SetPixel(0, 0, engine::Color(0, 0, 1, 1));
  return texture.EncodeToPNG();
}

// Supplies the upload receiver with a world to run its tasks in, a captured log and a map that
// plays the part of the browser's blobs. A test fills the map before it steps the world.
class Bridge : public ::testing::Test {
 protected:
  Bridge() {
    // The hook looks the address up when the download runs, so files may be added after the
    // fixture is built. An address missing from the map returns early with only the error text,
    // for example "404 blob:gone", and ok is never set.
    JSImageUploadReceiver::downloader = [this](const std::string& url) {
      JSImageUploadReceiver::Download d;
      const auto found = files.find(url);
      if (found == files.end()) {
        d.error = "404 " + url;
        return d;
      }
      d.ok = true;
      d.bytes = found->second;
      return d;
    };
    receiver = engine::SceneObject::Create("JSImageUploadReceiver")->AddComponent<JSImageUploadReceiver>();
  }
  // The hook is static and captures this fixture, so leaving it set would let a later test call
  // into a destroyed object.
  ~Bridge() override { JSImageUploadReceiver::downloader = nullptr; }

  engine::World world;
  testing_support::LogCapture log;
  std::map<std::string, Bytes> files;
  JSImageUploadReceiver* receiver = nullptr;
};

// Two uploads are queued against one callback and two events. The widths, 4 and 3, prove which
// picture went where.
TEST_F(Bridge, UploadedImagesGoToTheOneShotCallbackFirstThenToTheEvents) {
  files["blob:a"] = Png(4, 2);
  files["blob:b"] = Png(3, 3);
  std::vector<std::string> once, events, urls;
  JSImageUploadReceiver::OnPickTextureWeb([&](engine::Texture2D* t, const std::string& url) {
    once.push_back(url + " " + std::to_string(t->GetWidth()));
  });
  receiver->textureLoadEvent += [&](engine::Texture2D* t, std::string url) {
    events.push_back(url + " " + std::to_string(t->GetWidth()));
  };
  receiver->onLoadTextureUrl += [&](std::string url) { urls.push_back(url); };

  // Both messages go out before the frame. The callback must take blob:a and nothing more, while
  // blob:b reaches both events; an extra delivery would lengthen one of the lists and fail the
  // comparison.
  receiver->ImageSelected("blob:a");
  receiver->OnImageFileUpload("blob:b");
  EXPECT_TRUE(once.empty());  // the download takes a frame
  world.Step(0.02f);
  EXPECT_EQ(once, std::vector<std::string>{"blob:a 4"});
  EXPECT_EQ(events, std::vector<std::string>{"blob:b 3"});
  EXPECT_EQ(urls, std::vector<std::string>{"blob:b"});
  EXPECT_TRUE(log.Has(LogType::Log, "Loaded image from URL: blob:a"));
  EXPECT_TRUE(log.Has(LogType::Log, "On upload file success"));
}

// Project files arrive as gzip data and JSON files as plain text in one of several encodings. Both
// must come out as UTF-8 strings.
TEST_F(Bridge, ProjectAndJsonFilesBecomeText) {
  const auto container = Network::OnlineUtils::StrToGzipArray("{\"walls\":[]}");
  files["blob:qzx"] = *container;
  // Three bytes that are no gzip container: the exception is logged and the project event does not
  // fire, so the projects list keeps its single entry.
  files["blob:bad"] = {1, 2, 3};
  // EF BB BF is the UTF-8 byte order mark. It has to be dropped, because the expected text is just
  // the two braces.
  files["blob:json"] = {0xEF, 0xBB, 0xBF, '{', '}'};
  // FF FE marks little-endian UTF-16, so 16 04 reads as U+0416 and the pair '1', 0 as the digit.
  files["blob:utf16"] = {0xFF, 0xFE, 0x16, 0x04, '1', 0};  // "Ж1"
  std::vector<std::string> projects, texts;
  receiver->qzxLoadEvent += [&](std::string json) { projects.push_back(json); };
  receiver->LoadJsonFile([&](const std::string& text) { texts.push_back(text); });

  receiver->QZXSelected("blob:qzx");
  receiver->QZXSelected("blob:bad");
  receiver->JsonFileSelected("blob:json");
  receiver->JsonFileSelected("blob:utf16");
  world.Step(0.02f);
  EXPECT_EQ(projects, std::vector<std::string>{"{\"walls\":[]}"});
  EXPECT_TRUE(log.Has(LogType::Exception));
  EXPECT_EQ(texts, (std::vector<std::string>{"{}", "Ж1"}));

  // A replaced listener list calls only the new listener.
  std::vector<std::string> second;
  receiver->LoadJsonFile([&](const std::string& text) { second.push_back(text); });
  receiver->JsonFileSelected("blob:json");
  world.Step(0.02f);
  // The first listener still holds just the two texts from before, so the new registration did not
  // add to the old one.
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_EQ(second, std::vector<std::string>{"{}"});
}

// Checks two rules together: which extension is added to a spreadsheet's name, and whether a price
// file is treated as a spreadsheet or as JSON.
TEST_F(Bridge, SpreadsheetNamesAndPriceFileRouting) {
  struct Case {
    const char* entry;
    const char* url;
    const char* fileName;  // null: the JSON task runs
  } cases[] = {
      {"xls", "blob:1", "blob:1.xls"},
      {"xls", "blob:prices.xls", "blob:prices.xls"},
      {"xlsx", "blob:prices.xls", "blob:prices.xls.xlsx"},
      {"xlsx", "blob:prices.xlsx", "blob:prices.xlsx"},
      {"price", "http://h/p.xlsx", "http://h/p.xlsx"},
      {"price", "http://h/P.XLS", "http://h/P.XLS"},
      {"price", "http://h/p.json", nullptr},
      {"price", "http://h.xls/p", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.url);
    files[c.url] = {1, 2, 3};
    std::vector<std::string> sheets, jsons;
    // The result vectors are new in each pass, so the listeners are registered again; those of the
    // previous pass refer to vectors that no longer exist.
    receiver->LoadPriceFile([&](const std::string& text) { jsons.push_back(text); },
                            [&](const std::string& base64, const std::string& name) { sheets.push_back(base64 + " " + name); });
    const std::string entry = c.entry;
    if (entry == "xls") receiver->XlsFileSelected(c.url);
    if (entry == "xlsx") receiver->XlsxFileSelected(c.url);
    if (entry == "price") receiver->PriceFileSelected(c.url);
    world.Step(0.02f);
    if (c.fileName) {
      // AQID is the Base64 form of the bytes 1, 2, 3: the 24 bits split into the values 0, 16, 8
      // and 3.
      EXPECT_EQ(sheets, std::vector<std::string>{std::string("AQID ") + c.fileName});
      EXPECT_TRUE(jsons.empty());
    } else {
      EXPECT_TRUE(sheets.empty());
      // The same bytes reach the JSON listener as text without being parsed, since they are not
      // valid JSON and still arrive.
      EXPECT_EQ(jsons, std::vector<std::string>{"\x01\x02\x03"});
    }
  }
}

// Covers three entry points with an address the map lacks. None may call its listener, and each
// logs its own error, hence the count of 3.
TEST_F(Bridge, FailedDownloadsAreLoggedAndDecodeNothing) {
  int calls = 0;
  receiver->qzxLoadEvent += [&](std::string) { ++calls; };
  receiver->textureLoadEvent += [&](engine::Texture2D*, std::string) { ++calls; };
  receiver->QZXSelected("blob:gone");
  receiver->ImageSelected("blob:gone");
  receiver->ReadTexture("blob:gone", [&](engine::Texture2D*) { ++calls; });
  world.Step(0.02f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log.Count(LogType::Error, "404 blob:gone"), 3);

  // The same method with a present file shows that the silence above came from the failed
  // download. The height, 5, differs from the width so that swapped sizes would be noticed.
  files["blob:img"] = Png(2, 5);
  int height = 0;
  receiver->ReadTexture("blob:img", [&](engine::Texture2D* t) { height = t->GetHeight(); });
  world.Step(0.02f);
  EXPECT_EQ(height, 5);
}

// With no hook set, a local path must still be read from disk, while a web address has nothing to
// fetch it and comes back as not ok.
TEST_F(Bridge, LocalFilesAreReadWithoutADownloader) {
  JSImageUploadReceiver::downloader = nullptr;
  testing_support::TempDir dir;
  const Bytes png = Png(6, 1);
  engine::WriteFileAtomic(dir / "a.png", std::string(png.begin(), png.end()));
  std::string got;
  receiver->StartTask(receiver->LoadImage((dir / "a.png").string(), [&](engine::Texture2D* t, const std::string& url) {
    got = url + " " + std::to_string(t ? t->GetWidth() : 0);
  }));
  world.Step(0.02f);
  EXPECT_EQ(got, "file://" + (dir / "a.png").string() + " 6");

  // Unlike ReadTexture, LoadImage calls back on failure too, with a null texture, so its callbacks
  // must test the pointer.
  receiver->StartTask(receiver->LoadImage((dir / "none.png").string(), [&](engine::Texture2D* t, const std::string&) {
    got = t ? "texture" : "none";
  }));
  world.Step(0.02f);
  EXPECT_EQ(got, "none");
  EXPECT_TRUE(log.Has(LogType::Log, "Failed to load texture url:file://"));
  EXPECT_FALSE(JSImageUploadReceiver::Fetch("https://x.example/a.png").ok);
  EXPECT_FALSE(JSImageUploadReceiver::isMobile());
}

TEST_F(Bridge, DownloadedImagesAsBytesOrTextureAndTheirErrors) {
  auto* downloads = engine::SceneObject::Create("npot")->AddComponent<JSNpotImageDownloadReceiver>();
  const Bytes png = Png(7, 2);
  // The message is split at commas, and the data address contains one itself. The parts are
  // therefore the data prefix, the Base64 text and the picture's address, which serves as the
  // name.
  const std::string message = "data:image/png;base64," + UtilsFiles::ToBase64(png) + ",https://x.example/i.png";

  std::vector<std::string> seen;
  auto bytesReceiver = [&](const Bytes& b, const std::string& name) { seen.push_back("bytes " + std::to_string(b.size()) + " " + name); };
  auto errorReceiver = [&](const std::string& url, const std::string& error) { seen.push_back("error " + url + " " + error); };
  downloads->SetCallbacks(bytesReceiver, errorReceiver, nullptr);
  downloads->ImageLoadedResponce(message);
  EXPECT_EQ(seen, std::vector<std::string>{"bytes " + std::to_string(png.size()) + " https://x.example/i.png"});
  // Both one-download receivers are cleared afterwards.
  EXPECT_FALSE(static_cast<bool>(downloads->onTextureBytesLoaded));
  EXPECT_FALSE(static_cast<bool>(downloads->onLoadError));

  // With this flag the same message is decoded and goes to the texture callback, so the byte
  // callbacks may be null.
  downloads->convertBytesToTexture = true;
  downloads->SetCallbacks(nullptr, nullptr, [&](engine::Texture2D* t, const std::string& name) {
    seen.push_back("texture " + std::to_string(t->GetWidth()) + " " + name);
  });
  downloads->ImageLoadedResponce(message);
  EXPECT_EQ(seen.back(), "texture 7 https://x.example/i.png");
  // The texture callback stays set after a delivery, in contrast to the byte and error callbacks,
  // which are cleared.
  EXPECT_TRUE(static_cast<bool>(downloads->onTextureLoaded));

  seen.clear();
  downloads->SetCallbacks(bytesReceiver, errorReceiver, nullptr);
  // The first message has a single comma and so lacks the name part, the second is empty, and the
  // third has three parts but its middle is not Base64. All end in a logged exception and no
  // callback.
  for (const char* bad : {"data:image/png;base64,AAAA", "", "a,%%%,b"}) {
    SCOPED_TRACE(bad);
    // Cleared in each pass, or the exception of an earlier message would satisfy the check for a
    // later one.
    log.Clear();
    downloads->ImageLoadedResponce(bad);
    EXPECT_TRUE(log.Has(LogType::Exception, "ImageLoadedResponce"));
  }
  EXPECT_TRUE(seen.empty());

  downloads->SetCallbacks(bytesReceiver, errorReceiver, nullptr);
  // The message is the address and the error text joined by a comma. Without a comma it cannot be
  // split, so the second call logs an exception and the seen list stays at one entry.
  downloads->ImageLoadError("https://x.example/i.png,timeout");
  EXPECT_EQ(seen, std::vector<std::string>{"error https://x.example/i.png timeout"});
  EXPECT_TRUE(log.Has(LogType::Error, "https://x.example/i.png,timeout"));
  downloads->ImageLoadError("no comma");
  EXPECT_TRUE(log.Has(LogType::Exception, "ImageLoadError"));
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
