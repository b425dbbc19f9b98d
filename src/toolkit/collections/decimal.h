#pragma once

#include <string>

namespace tarovin {

/// An exact base-10 number of 28 significant digits: 0.1 + 0.2 is 0.3. It is kept as its text, so
/// that the arithmetic's heavy header stays in one file.
class Decimal {
 public:
  Decimal(int whole = 0) : Decimal(std::to_string(whole)) {}
  /// From a text such as "8.3". Throws a `Fault` for one that is no number.
  explicit Decimal(const std::string& text);
  /// A binary fraction has lost its digits already.
  Decimal(double) = delete;

  Decimal operator+(const Decimal& other) const;
  Decimal operator-(const Decimal& other) const;
  Decimal operator*(const Decimal& other) const;
  /// Throws a `Fault` for a divisor of 0.
  Decimal operator/(const Decimal& other) const;
  bool operator==(const Decimal&) const = default;
  bool operator<(const Decimal& other) const;

  const std::string& ToString() const { return text_; }
  /// The whole part.
  int ToInt() const;

 private:
  std::string text_;
};

}  // namespace tarovin
