#pragma once
// RecordAsset<T>: the shared part of the built-in record assets: a named list of records with an
// id map rebuilt on demand, fresh-id records and the records' JSON export.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/model/CatalogTexture.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv::Catalogs {

template <class T>
class RecordAsset {
 public:
  std::string name;  // the asset's object name: the name of what is built from it
  std::string iconName;

  std::vector<T>& List() { return records_; }
  const std::vector<T>& List() const { return records_; }
  void List(std::vector<T> value) {
    records_ = std::move(value);
    mapValid_ = false;
  }

  // Built by RefreshMap when absent.
  const std::unordered_map<int, T*>& Map() {
    if (!mapValid_) RefreshMap();
    return map_;
  }
  // Throws std::runtime_error when two records share an id.
  void RefreshMap() {
    std::unordered_map<int, T*> map;
    for (T& record : records_) {
      if (!map.emplace(record.id, &record).second)
        throw std::runtime_error("An item with the same key has already been added. Key: " + std::to_string(record.id));
    }
    map_ = std::move(map);
    mapValid_ = true;
  }

  bool Remove(const T* record) {
    for (auto it = records_.begin(); it != records_.end(); ++it) {
      if (&*it == record) {
        records_.erase(it);
        mapValid_ = false;
        return true;
      }
    }
    return false;
  }
  void Remove(std::size_t index) {
    if (index >= records_.size()) throw std::out_of_range("index");
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    mapValid_ = false;
  }

  // One text of the engine's JSON utility per record, in record order.
  std::vector<std::string> ToJson() const {
    std::vector<std::string> texts;
    texts.reserve(records_.size());
    for (const T& record : records_) texts.push_back(engine::JsonUtility::ToJson(record));
    return texts;
  }

 protected:
  // kind is "Furniture" or "Texture" in the error text.
  T& AddNewWithUniqueID(const char* kind) {
    int id = NewGuidHashCode();
    if (Map().count(id))
      throw std::runtime_error("Catalog '" + name + "' Already Contains " + kind + " With Id = " + std::to_string(id));
    T record;
    record.id = id;
    records_.push_back(std::move(record));
    mapValid_ = false;
    return records_.back();
  }

 private:
  std::vector<T> records_;
  std::unordered_map<int, T*> map_;
  bool mapValid_ = false;
};

}  // namespace DuduverudIzeriv::Catalogs
