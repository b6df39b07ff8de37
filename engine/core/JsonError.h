#pragma once
// JsonError: thrown for JSON text that cannot be read; the message gives the parser's position.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message, std::size_t position = 0)
      : std::runtime_error(message), position_(position) {}
  // Byte offset in the text where reading stopped (0 when not known).
  std::size_t Position() const { return position_; }

 private:
  std::size_t position_;
};

}  // namespace engine
