#pragma once
// FAQToggleGenerator: loads and builds the help slide sets. Uses the Singleton creation step.

#include <cstdint>

#include "core/app/Singleton.h"

namespace DuduverudIzeriv {

// Help set kind; its name is part of the package address.
enum class FAQType : std::int32_t { Planer = 0, Cupboard = 1 };

class FAQToggleGenerator : public Singleton<FAQToggleGenerator> {
 public:
  FAQType currentFAQ = FAQType::Planer;

  // Stores the kind and shows that help set.
  virtual void SwitchFAQPanel(FAQType faq) { currentFAQ = faq; }
};

}  // namespace DuduverudIzeriv
