#pragma once

#include <optional>
#include <string>
#include <vector>

// Multiples, primes and divisors, for arithmetic activities.
namespace tarovin {
namespace Velko::Math {

/// The numbers from `min` to `max` that every condition divides. A condition of 0 is a `Fault`.
std::vector<int> multipleNumbers(int min, int max, const std::vector<int>& conditions);
std::vector<int> multipleNumbers(int min, int max, int condition);
/// Leaves in `values` those that `condition` divides.
std::vector<int>& multipleNumbers(std::vector<int>& values, int condition);

bool isPrime(int number);
/// From `min` to `max`, both included.
std::vector<int> primesNumbers(int min, int max);
/// The prime factors, smallest first and with repetition; nothing for a number below 1.
std::optional<std::vector<int>> factorization(int number);

/// "D(6) = { 1, 2, 3, 6 }"
std::string dividersMathToString(int number);
/// "6 é divisível por:\n1, 2, 3 e 6."
std::string dividersToString(int number);
/// Whether `condition` is one of the number's divisors other than 1.
bool isDividersBy(int number, int condition);

}  // namespace Velko::Math

namespace VerificaPar {

constexpr bool verificaPar(int numero) { return numero % 2 == 0; }
constexpr bool verificaDivisivelTres(int numero) { return numero % 3 == 0; }
constexpr bool verificaDivisivelQuatro(int numero) { return numero % 4 == 0; }
constexpr bool verificaDivisivelSeis(int numero) { return numero % 6 == 0; }
constexpr bool verificaDivisivelSete(int numero) { return numero % 7 == 0; }

}  // namespace VerificaPar
}  // namespace tarovin
