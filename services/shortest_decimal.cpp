#include "shortest_decimal.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "decimal_reading.h"

namespace tessavel::shortest_decimal {
namespace {

// An unsigned integer of any size in base 10^9 limbs, least significant first.
class BigNumber {
 public:
  explicit BigNumber(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  void Multiply(std::uint32_t factor) {  // factor below 2^31
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  void MultiplyByPowerOf(std::uint32_t base, std::uint32_t chunk_factor, int chunk, int power) {
    for (; power >= chunk; power -= chunk) Multiply(chunk_factor);
    for (; power > 0; --power) Multiply(base);
  }

  std::string Digits() const {
    std::string out = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      out.append(9 - part.size(), '0');
      out += part;
    }
    return out;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

// The exact decimal value of a positive finite double.
Decimal Exact(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while (mantissa % 2 == 0) {
    mantissa /= 2;
    ++exponent;
  }
  BigNumber number(mantissa);
  int shift = 0;  // value = number * 10^shift
  if (exponent >= 0) {
    number.MultiplyByPowerOf(2, 1u << 29, 29, exponent);
  } else {
    number.MultiplyByPowerOf(5, 1220703125u, 13, -exponent);  // m / 2^k = m * 5^k / 10^k
    shift = exponent;
  }
  Decimal exact{number.Digits(), 0};
  exact.point = static_cast<int>(exact.digits.size()) + shift;
  return exact;
}

// `exact` rounded half to even to `count` significant digits.
Decimal Rounded(const Decimal& exact, std::size_t count) {
  if (exact.digits.size() <= count) return exact;
  Decimal out{exact.digits.substr(0, count), exact.point};
  const char next = exact.digits[count];
  const bool rest_nonzero = exact.digits.find_first_not_of('0', count + 1) != std::string::npos;
  const bool odd = (out.digits.back() - '0') % 2 != 0;
  if (next > '5' || (next == '5' && (rest_nonzero || odd))) {
    std::size_t i = out.digits.size();
    while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
    if (i == 0) {
      out.digits.insert(out.digits.begin(), '1');
      out.digits.pop_back();
      ++out.point;
    } else {
      ++out.digits[i - 1];
    }
  }
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

bool ReadsBackAs(const Decimal& decimal, double value) {
  const std::string text = decimal.digits + "e" +
                           std::to_string(decimal.point - static_cast<int>(decimal.digits.size()));
  return decimal_reading::ReadDecimal(text) == value;
}

}  // namespace

Decimal Shortest(double value) {
  const Decimal exact = Exact(value);
  for (std::size_t count = 1; count < 17; ++count) {
    Decimal candidate = Rounded(exact, count);
    if (ReadsBackAs(candidate, value)) return candidate;
  }
  return Rounded(exact, 17);  // 17 significant digits always read back
}

}  // namespace tessavel::shortest_decimal
