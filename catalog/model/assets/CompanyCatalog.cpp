#include "catalog/model/assets/CompanyCatalog.h"

#include <algorithm>
#include <stdexcept>

namespace DuduverudIzeriv::Catalogs {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* asset) {
  if (std::find(list.begin(), list.end(), asset) != list.end())
    throw std::runtime_error("Container already contains this catalog");
  list.push_back(asset);
}

template <class T>
void EraseAt(std::vector<T*>& list, std::size_t index) {
  if (index >= list.size()) throw std::out_of_range("index");
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class C>
std::vector<C*> Raw(const std::vector<std::unique_ptr<C>>& list) {
  std::vector<C*> out;
  out.reserve(list.size());
  for (const auto& c : list) out.push_back(c.get());
  return out;
}

template <class C>
void EraseContainer(std::vector<std::unique_ptr<C>>& list, const C* container) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == container; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void CompanyCatalog::CatalogsContainer::AddSubCatalog(SubCatalog* asset) { AddOnce(catalogs_, asset); }
void CompanyCatalog::CatalogsContainer::DeleteCatalog(std::size_t index) { EraseAt(catalogs_, index); }

std::vector<std::string> CompanyCatalog::CatalogsContainer::ToJson() const {
  std::vector<std::string> texts;
  for (const SubCatalog* asset : catalogs_) {
    if (!asset) continue;
    std::vector<std::string> part = asset->ToJson();
    texts.insert(texts.end(), part.begin(), part.end());
  }
  return texts;
}

std::vector<CompanyCatalog::CatalogsContainer*> CompanyCatalog::Containers() const { return Raw(containers_); }

CompanyCatalog::CatalogsContainer& CompanyCatalog::AddContainer(const std::string& containerName) {
  containers_.push_back(std::make_unique<CatalogsContainer>());
  containers_.back()->name = containerName;
  return *containers_.back();
}

void CompanyCatalog::DeleteContainer(const CatalogsContainer* container) { EraseContainer(containers_, container); }

void CompanyCatalog::ToJson() const {
  for (const auto& container : containers_) {
    (void)container->ToJson();
    for (const SubCatalog* asset : container->Catalogs()) {
      if (asset) (void)asset->ToJson();
    }
  }
  for (const ElementsCatalog* asset : elementsCatalog) {
    if (asset) (void)asset->ToJson();
  }
}

}  // namespace DuduverudIzeriv::Catalogs
