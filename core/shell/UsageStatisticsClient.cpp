/*
 * Stores the product's identity and tracking codes, unchecked, for later use; items already
 * recorded stay until Dispose clears them.
 */
#include "core/shell/UsageStatisticsClient.h"

namespace DuduverudIzeriv {

void UsageStatisticsClient::Configure(const std::string& product, const std::string& bundle,
                                      const std::string& androidKey, const std::string& iosKey,
                                      const std::string& webKey) {
  productName = product;
  bundleIdentifier = bundle;
  androidTrackingCode = androidKey;
  iosTrackingCode = iosKey;
  webTrackingCode = webKey;
}

}  // namespace DuduverudIzeriv
