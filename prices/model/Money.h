#pragma once
// Money: an amount kept as whole kopecks, so that sums are exact whatever their size. Prices come
// in as floats (catalog and price lists) and are taken to the nearest kopeck; the text is the
// interface's number form: whole rubles, a decimal comma and kopecks only when there are some, never
// an exponent ("42731220", "1200,5", "-3,05").

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace DuduverudIzeriv {

class Money {
 public:
  // Amounts beyond this many kopecks (about 9 × 10^13 rubles) are held at it.
  static constexpr std::int64_t kMaxKopecks = std::int64_t{9'000'000'000'000'000};

  constexpr Money() = default;
  static constexpr Money FromKopecks(std::int64_t kopecks) {
    Money m;
    m.kopecks_ = kopecks > kMaxKopecks ? kMaxKopecks : kopecks < -kMaxKopecks ? -kMaxKopecks : kopecks;
    return m;
  }
  // A price in rubles to the nearest kopeck (halves away from zero); a price that is no number is 0.
  static Money FromRubles(double rubles) {
    if (!std::isfinite(rubles)) return {};
    const double kopecks = std::round(rubles * 100.0);
    if (kopecks >= static_cast<double>(kMaxKopecks)) return FromKopecks(kMaxKopecks);
    if (kopecks <= -static_cast<double>(kMaxKopecks)) return FromKopecks(-kMaxKopecks);
    return FromKopecks(static_cast<std::int64_t>(kopecks));
  }

  constexpr std::int64_t Kopecks() const { return kopecks_; }
  // The amount in rubles, for numbers on the wire; exact to the kopeck up to 2^53 kopecks.
  double Rubles() const { return static_cast<double>(kopecks_) / 100.0; }

  Money& operator+=(Money other) {
    *this = FromKopecks(kopecks_ + other.kopecks_);  // both within kMaxKopecks: the sum fits
    return *this;
  }
  friend Money operator+(Money a, Money b) { return a += b; }
  friend constexpr bool operator==(Money a, Money b) { return a.kopecks_ == b.kopecks_; }

  std::string ToText() const {
    const std::int64_t magnitude = kopecks_ < 0 ? -kopecks_ : kopecks_;
    std::string text = (kopecks_ < 0 ? "-" : "") + std::to_string(magnitude / 100);
    const int cents = static_cast<int>(magnitude % 100);
    if (cents != 0) {
      text += ',';
      text += static_cast<char>('0' + cents / 10);
      if (cents % 10) text += static_cast<char>('0' + cents % 10);
    }
    return text;
  }

 private:
  std::int64_t kopecks_ = 0;
};

// A sum as the interface writes it: the amount, a space and the currency ("72710 руб."); the
// amount alone when there is no currency, and nothing when there is no amount (no price).
inline std::string SumText(const std::string& amount, const std::string& currency) {
  if (amount.empty() || currency.empty()) return amount;
  return amount + " " + currency;
}
inline std::string SumText(Money amount, const std::string& currency) { return SumText(amount.ToText(), currency); }

}  // namespace DuduverudIzeriv
