/*
 * Does each calculation by parsing the stored texts into a wider decimal type and writing the
 * result back as text of at most 28 digits.
 */
#include "toolkit/collections/decimal.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include "engine/fault.h"

namespace tarovin {
namespace {

constexpr int kDigits = 28;

/// Wide enough for the exact product of two decimals.
using Exact = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<2 * kDigits>,
                                            boost::multiprecision::et_off>;

Exact ValueOf(const Decimal& number) { return Exact(number.ToString()); }
// One third becomes 28 threes here, so multiplying it by 3 gives a row of nines, not 1.
Decimal Rounded(const Exact& value) { return Decimal(value.str(kDigits)); }

}  // namespace

Decimal::Decimal(const std::string& text) {
  try {
    const Exact value(text);
    // Equality compares texts, so any spelling of zero, such as "0.00", is stored as "0". A
    // rejected text leaves `text_` empty, which the check below reports.
    if (!text.empty() && isfinite(value)) text_ = value == 0 ? "0" : value.str(kDigits);
  } catch (const std::exception&) {
    // Reported below, with the text.
  }
  if (text_.empty()) throw Fault("\"{}\" is not a decimal number", text);
}

Decimal Decimal::operator+(const Decimal& other) const {
  return Rounded(ValueOf(*this) + ValueOf(other));
}

Decimal Decimal::operator-(const Decimal& other) const {
  return Rounded(ValueOf(*this) - ValueOf(other));
}

Decimal Decimal::operator*(const Decimal& other) const {
  return Rounded(ValueOf(*this) * ValueOf(other));
}

Decimal Decimal::operator/(const Decimal& other) const {
  if (other == 0) throw Fault("{} cannot be divided by 0", text_);
  return Rounded(ValueOf(*this) / ValueOf(other));
}

bool Decimal::operator<(const Decimal& other) const { return ValueOf(*this) < ValueOf(other); }

// Cuts toward zero: 2.9 gives 2.
int Decimal::ToInt() const { return ValueOf(*this).convert_to<int>(); }

}  // namespace tarovin
