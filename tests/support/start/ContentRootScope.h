// The program's content root set for one test (a content pack folder or address) and put back to
// the built-in one at the test's end; a refused root is a test failure.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/lib/ContentRoot.h"

namespace testing_support {

struct ContentRootScope {
  explicit ContentRootScope(const std::string& root) {
    std::string error;
    EXPECT_TRUE(interior::ApplyContentRoot(root, error)) << error;
  }
  ~ContentRootScope() { interior::ResetContentRoot(); }
  ContentRootScope(const ContentRootScope&) = delete;
  ContentRootScope& operator=(const ContentRootScope&) = delete;
};

}  // namespace testing_support
