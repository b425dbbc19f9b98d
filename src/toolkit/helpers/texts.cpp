#include "toolkit/helpers/texts.h"

#include <algorithm>

#include "engine/fault.h"
#include "engine/services.h"
#include "engine/strings.h"

namespace tarovin::Velko_GM {
namespace {

// clang-format off
constexpr std::pair<std::string_view, const char*> kNumberWords[] = {
    {"zero", "0"}, {"um", "1"}, {"dois", "2"}, {"tres", "3"}, {"três", "3"}, {"quatro", "4"},
    {"cinco", "5"}, {"seis", "6"}, {"sete", "7"}, {"oito", "8"}, {"nove", "9"},
    {"dez", "10"}, {"onze", "11"}, {"doze", "12"}, {"treze", "13"}, {"catorze", "14"},
    {"quatorze", "14"}, {"quinze", "15"}, {"dezesseis", "16"}, {"dezessete", "17"},
    {"dezoito", "18"}, {"dezenove", "19"},
    {"vinte", "20"}, {"trinta", "30"}, {"quarenta", "40"}, {"cinquenta", "50"}, {"sessenta", "60"},
    {"setenta", "70"}, {"oitenta", "80"}, {"noventa", "90"},
    {"cem", "100"}, {"duzentos", "200"}, {"trezentos", "300"}, {"quatrocentos", "400"},
    {"quinhentos", "500"}, {"seiscentos", "600"}, {"setecentos", "700"}, {"oitocentos", "800"},
    {"novecentos", "900"}, {"mil", "1000"}, {"e", "+"}};
// clang-format on

}  // namespace

std::string getRandomLetter() { return {letters[RandomInt(0, Count(letters))]}; }

std::string ReverseString(const std::string& text) {
  const auto characters = Characters(text);
  return Join({characters.rbegin(), characters.rend()}, "");
}

int countCharacterString(const std::string& text, const std::string& character) {
  const auto characters = Characters(text);
  return static_cast<int>(std::count(characters.begin(), characters.end(), character));
}

std::vector<std::string> removeSpaceString(std::vector<std::string> texts) {
  std::erase(texts, "");
  return texts;
}

std::string numberByName(const std::string& text) {
  const std::string lower = ToLower(text);
  for (const auto& [word, digits] : kNumberWords) {
    if (word == lower) return digits;
  }
  return "";
}

std::string justifyString(const std::string& text, int width) {
  std::string line = Join(removeSpaceString(Split(text, ' ')), " ");
  const int length = Count(Characters(line));
  int missing = length > 0 ? width - length : 0;
  LogInfo("Quantidade ésta exata - {}", width == missing + length ? "True" : "False");
  LogInfo("Quantos Espaços - {}", missing);

  while (missing > 0 && Contains(line, " ")) {
    missing -= countCharacterString(line, " ");
    line = Replace(line, " ", "  ");
    LogInfo("Quantos sobraram - {}", missing);
  }
  return line + "\n";
}

}  // namespace tarovin::Velko_GM
