#pragma once
// JsonError: thrown for JSON text that cannot be read; the message gives the parser's position.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// The deepest value any JSON reader accepts; the root value is at depth 1 and every array or
// object adds one. Deeper text is refused when parsed, so no later walk of it can overflow the stack.
inline constexpr std::size_t kJsonMaxDepth = 512;

// The message, after "Ошибка JSON: ", for text nested deeper than kJsonMaxDepth.
inline std::string JsonTooDeepMessage() {
  return "значения вложены глубже " + std::to_string(kJsonMaxDepth) + " уровней";
}

// The longest list any record read makes; a longer one is refused before any element of it is
// made. The fast parser counts an array's elements only up to this number, so a longer array is
// counted one element at a time to be told apart.
inline constexpr std::size_t kJsonMaxListElements = 16'777'215;

// The message, after "Ошибка JSON: ", for a list longer than kJsonMaxListElements.
inline std::string JsonListTooLongMessage(std::size_t count) {
  return "список из " + std::to_string(count) + " элементов длиннее допустимых " + std::to_string(kJsonMaxListElements);
}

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
