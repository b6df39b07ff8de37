#pragma once
// The content server's version list: every file with its variants (folder, time, size), read with
// the engine's JSON utility. A file's version is the `time` of its first variant.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv::Serialization {

struct FileVariantData : engine::JsonRecord {
  std::string dir;
  std::int64_t time = 0;
  std::int64_t size = 0;
  void Fields(engine::JsonFields& f) override {
    f("dir", dir);
    f("time", time);
    f("size", size);
  }
};

struct ServerFileData : engine::JsonRecord {
  std::string name;
  std::vector<FileVariantData> variants;
  // Set by the program, not read: the model is in a catalog loaded now (asked of a repeated
  // name while the lookup map is built), and a local copy of the file exists.
  bool InCompanyCatalog = false;
  bool HaveLocalVersion = false;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("variants", variants);
  }
  // The first variant, or null.
  const FileVariantData* FirstVariant() const { return variants.empty() ? nullptr : &variants.front(); }
};

struct ServerFilesArray : engine::JsonRecord {
  std::vector<ServerFileData> files;
  void Fields(engine::JsonFields& f) override { f("files", files); }

  // The model of a file name: the name without its "_" platform suffix ("chair_android" → "chair").
  static std::string ModelOf(const std::string& fileName) {
    const auto underscore = fileName.rfind('_');
    return underscore == std::string::npos ? fileName : fileName.substr(0, underscore);
  }
  // The files by name. Of two entries with the same name the first stays, unless the later one's
  // model is in a catalog loaded now (`inCatalog`, asked of the later one, whose InCompanyCatalog
  // keeps the answer), in which case the later one wins. An entry kept at its first occurrence
  // has InCompanyCatalog false.
  std::map<std::string, ServerFileData> ToDictionary(const std::function<bool(const std::string&)>& inCatalog = {}) const {
    std::map<std::string, ServerFileData> out;
    for (const ServerFileData& file : files) {
      auto [it, added] = out.try_emplace(file.name, file);
      if (added) {
        it->second.InCompanyCatalog = false;
        continue;
      }
      const bool inCompanyCatalog = inCatalog && inCatalog(ModelOf(file.name));
      if (!inCompanyCatalog) continue;
      it->second = file;
      it->second.InCompanyCatalog = true;
    }
    return out;
  }
};

}  // namespace DuduverudIzeriv::Serialization
