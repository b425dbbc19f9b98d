/*
 * Filters ranges by divisibility or primality, factorizes numbers and writes out their divisors.
 * `isPrime` rests on `factorization`, and the range functions build a full list before erasing
 * from it.
 */
#include "toolkit/helpers/numbers.h"

#include <cstdint>

#include "engine/fault.h"

namespace tarovin::Velko::Math {
namespace {

std::vector<int> Range(int min, int max) {
  std::vector<int> numbers;
  // The wider counter can step past the largest `int`, so the loop ends even when `max` is that
  // value.
  for (std::int64_t n = min; n <= max; ++n) numbers.push_back(static_cast<int>(n));
  return numbers;
}

/// "1, 2, 3, 6", with `lastSeparator` before the number itself.
std::string ListDivisors(int number, const char* lastSeparator) {
  std::string list = "1";
  // No divisor lies between half the number and the number itself. For 6 the loop adds 2 and 3,
  // and the 6 is appended below.
  for (int divisor = 2; divisor <= number / 2; ++divisor) {
    if (number % divisor == 0) list += fmt::format(", {}", divisor);
  }
  return number < 2 ? list : fmt::format("{}{}{}", list, lastSeparator, number);
}

}  // namespace

std::vector<int> multipleNumbers(int min, int max, const std::vector<int>& conditions) {
  auto numbers = Range(min, max);
  // Each pass filters what the last one left, so 1 to 12 with conditions 2 and 3 leaves 6 and 12.
  for (const int condition : conditions) multipleNumbers(numbers, condition);
  return numbers;
}

std::vector<int> multipleNumbers(int min, int max, int condition) {
  return multipleNumbers(min, max, std::vector{condition});
}

std::vector<int>& multipleNumbers(std::vector<int>& values, int condition) {
  if (condition == 0) throw Fault("0 divides no number");
  // Values are widened because the smallest `int` % -1 would overflow.
  std::erase_if(values, [&](std::int64_t value) { return value % condition != 0; });
  return values;
}

bool isPrime(int number) { return number >= 2 && factorization(number)->size() == 1; }

std::vector<int> primesNumbers(int min, int max) {
  auto numbers = Range(min, max);
  std::erase_if(numbers, [](int number) { return !isPrime(number); });
  return numbers;
}

std::optional<std::vector<int>> factorization(int number) {
  if (number <= 0) return std::nullopt;
  std::vector<int> factors;
  // Dividing instead of squaring `factor` avoids overflow. For 12, two 2s are taken out, the loop
  // stops at 3, and that remainder is added as the last prime.
  for (int factor = 2; factor <= number / factor; ++factor) {
    for (; number % factor == 0; number /= factor) factors.push_back(factor);
  }
  if (number > 1) factors.push_back(number);
  return factors;
}

std::string dividersMathToString(int number) {
  return fmt::format("D({}) = {{ {} }}", number, ListDivisors(number, ", "));
}

std::string dividersToString(int number) {
  return fmt::format("{} é divisível por:\n{}.", number, ListDivisors(number, " e "));
}

bool isDividersBy(int number, int condition) {
  // The lower bound is tested first, which also keeps 0 away from the remainder. A `condition` of
  // 1 gives false.
  return condition >= 2 && condition <= number && number % condition == 0;
}

}  // namespace tarovin::Velko::Math
