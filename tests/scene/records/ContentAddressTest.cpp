/*
 * Checks a table of addresses against the one function that decides whether an address is a
 * relative content path.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "scene/records/ContentAddress.h"

namespace {

using DuduverudIzeriv::ContentAddress;

struct AddressCase {
  std::string_view address;
  bool relative;
};

TEST(ContentAddress, TakesOnlyRelativePathsWithoutParentSegments) {
  // A parent segment is exactly two dots, each plain or written as %2e in either case, so "..."
  // and "a..b" pass. It is refused after a "#" too, and between backslashes. A colon is refused in
  // the first segment, as in "chair:2/x", but allowed after a slash, "?" or "#".
  const AddressCase cases[] = {
      {"Models/furniture_12", true},
      {"chair", true},
      {"Models/.hidden/chair", true},
      {"Models/a..b/chair", true},
      {"Models/.../chair", true},
      {"Models/%2e/chair", true},
      {"Models/%2e%2e%2e/chair", true},
      {"Models/chair:2", true},
      {"Models?v=1:2", true},
      {"Models#a:b", true},
      {"Models/chair/", true},
      {"", false},
      {"/etc/passwd", false},
      {"\\\\host\\share", false},
      {"https://example.com/chair", false},
      {"file:///tmp/chair", false},
      {"C:\\models\\chair", false},
      {"Models/../../chair", false},
      {"..", false},
      {"Models\\..\\chair", false},
      {"Models/%2e%2e/chair", false},
      {"Models/%2E%2e/chair", false},
      {"Models/.%2E/chair", false},
      {"Models/%2e./chair", false},
      {"Models/chair\n", false},
      {"chair:2/x", false},
      {"Models/..", false},
      {"Models#x/../chair", false},
      {"Models/\tchair", false},
  };
  for (const AddressCase& c : cases)
    EXPECT_EQ(ContentAddress::IsRelativeContentPath(c.address), c.relative) << c.address;
}

}  // namespace
