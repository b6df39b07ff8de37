#pragma once
// The program's content root (--content): where the server configuration, the company's catalogs,
// bundles, pictures and prices come from. A local folder (any name without "://") is read
// directly: it becomes the read-only data folder (its Configs/ and Prices/ are the packed
// configuration and prices) and, as a "file://" address, the main and resources server. An
// "http://" or "https://" address becomes the main and resources server (switched to the secure
// scheme, as every server address is).

#include <string>

namespace interior {

// False with `error` set for a folder that does not exist or an address of another scheme.
bool ApplyContentRoot(const std::string& root, std::string& error);
// Back to the configuration asset's addresses and the default read-only data folder.
void ResetContentRoot();

}  // namespace interior
