/*
 * Gives the content loaders two callbacks that query the memory limit and the stored cloud
 * textures at the moment of each call.
 */
#include "app/lib/ContentDeliveryHooks.h"

#include <optional>
#include <string>

#include "content/BundlesLoader.h"
#include "content/TexturesLoader.h"
#include "materials/settings/AllocatedMemory.h"
#include "materials/textures/TexturesSaver.h"

namespace interior {

void HandContentDeliveryHooks() {
  using namespace DuduverudIzeriv;
  BundlesLoader::IsMemoryLimit = [] {
    const AllocatedMemory* memory = AllocatedMemory::Instance();
    return memory && memory->IsMemoryLimit();
  };
  TexturesLoader::cloudTexture = [](const std::string& name) -> std::optional<std::string> {
    const TexturesSaver* saver = TexturesSaver::Instance();
    const TextureData* cloud = saver ? saver->GetCloudTexture(name) : nullptr;
    // A missing saver, an unknown name and an empty picture all give nothing.
    if (!cloud || cloud->data.empty()) return std::nullopt;
    return cloud->data;
  };
}

}  // namespace interior
