#pragma once
// ChangeStamp: a number its holder changes with every change it may have undergone, so that
// whoever keeps what it derived from the holder can tell, by one comparison, that the holder is
// as it was. A stamp is never given twice: a new, copied, assigned or moved holder (and the holder
// moved from) draws a fresh one, and a change counts up within it, so that two values read from
// the same or from different holders are equal only when nothing changed in between.
//
// Any thread: fresh stamps come from one atomic counter; a holder is touched by its own thread.

#include <atomic>
#include <cstdint>

namespace engine {

class ChangeStamp {
 public:
  ChangeStamp() : value_(Fresh()) {}
  ChangeStamp(const ChangeStamp&) : value_(Fresh()) {}
  ChangeStamp(ChangeStamp&& other) noexcept : value_(Fresh()) { other.value_ = Fresh(); }
  ChangeStamp& operator=(const ChangeStamp&) {
    value_ = Fresh();
    return *this;
  }
  ChangeStamp& operator=(ChangeStamp&& other) noexcept {
    value_ = Fresh();
    other.value_ = Fresh();
    return *this;
  }

  // The holder changed (or handed out a way to change it).
  void Touch() {
    if ((++value_ & kCountMask) == 0) value_ = Fresh();
  }
  std::uint64_t Value() const { return value_; }

 private:
  // The high bits name the stamp drawn, the low ones count the changes since.
  static constexpr unsigned kCountBits = 24;
  static constexpr std::uint64_t kCountMask = (std::uint64_t{1} << kCountBits) - 1;
  static std::uint64_t Fresh() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed) << kCountBits;
  }

  std::uint64_t value_;
};

}  // namespace engine
