/*
 * Pins down the small helpers of the toolkit: texts and numbers, exact decimals, dictionaries,
 * enum names, board layout and time limits. Most tests are tables of inputs and expected texts,
 * chosen at the borders where a helper changes its behaviour. The two dictionary families are
 * tested apart because they treat duplicates and missing entries differently. The layout and
 * timing tests work on objects in a running scene.
 */
#include "core/director.h"
#include "support/scene_test.h"
#include "toolkit/collections/decimal.h"
#include "toolkit/collections/dictionary.h"
#include "toolkit/collections/enum_names.h"
#include "toolkit/helpers/layout.h"
#include "toolkit/helpers/numbers.h"
#include "toolkit/helpers/texts.h"
#include "toolkit/helpers/time_limits.h"
#include "toolkit/helpers/ui_setup.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::Optional;
using Helpers = SceneTest;

TEST_F(Helpers, Texts) {
  using namespace Velko_GM;
  using namespace Velko::Math;
  // The route lists leave out both end cells: 1 by 3 leaves "01", 4 by 1 leaves "10" and "20", and
  // a single cell leaves nothing. Number ranges include both bounds and may start below zero. A
  // list of factors asks for multiples of all of them, so {2, 3} steps by 6. 2147483647 is the
  // largest 32-bit int and a prime, which tests the factor search for overflow.
  const std::pair<std::string, const char*> cases[] = {
      {numberByName("TRÊS"), "3"},
      {numberByName("cento"), ""},
      {justifyString(" a  é c", 6), "a  é  c\n"},
      {justifyString("a b", 5), "a    b\n"},
      {justifyString("sozinha", 20), "sozinha\n"},
      {ReverseString("maçã"), "ãçam"},
      {debugArray(std::vector<int>()), ""},
      {debugArray(matriz_setRoute(1, 1)), ""},
      {debugArray(matriz_setRoute(1, 3)), "01;"},
      {debugArray(matriz_setRoute(4, 1)), "10, 20;"},
      {debugArray(primesNumbers(-5, 7)), "2, 3, 5, 7;"},
      {debugArray(primesNumbers(2, 2)), "2;"},
      {debugArray(multipleNumbers(-6, 13, {2, 3})), "-6, 0, 6, 12;"},
      {debugArray(multipleNumbers(1, 9, 4)), "4, 8;"},
      {debugArray(*factorization(12)), "2, 2, 3;"},
      {debugArray(*factorization(2147483647)), "2147483647;"},
      {dividersMathToString(6), "D(6) = { 1, 2, 3, 6 }"},
      {dividersToString(6), "6 é divisível por:\n1, 2, 3 e 6."},
      {dividersToString(1), "1 é divisível por:\n1."},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
  // Zero has no prime factors to list, so the result is empty instead of a list.
  EXPECT_FALSE(factorization(0));
}

TEST_F(Helpers, DecimalsAreExactToTwentyEightDigits) {
  // The values are given as text so that no binary rounding gets in; as doubles, 0.1 + 0.2 would
  // not be 0.3. Trailing zeros vanish from the output, and a quotient that does not end is rounded
  // at the 28th digit.
  const std::pair<Decimal, const char*> cases[] = {
      {Decimal("0.1") + Decimal("0.20"), "0.3"},
      {Decimal("8.3") - Decimal("8.3"), "0"},
      {Decimal("2.5") * -40, "-100"},
      {Decimal(1) / 8, "0.125"},
      {Decimal(2) / 3, "0.6666666666666666666666666667"},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result.ToString(), expected);
  EXPECT_THROW(Decimal(1) / 0, Fault);
  EXPECT_THROW(Decimal("oito"), Fault);
}

TEST_F(Helpers, TheSilentDictionaryReplacesAppendsAndTakes) {
  using namespace Velko_Dictionary;
  // set returns the map, so the calls nest and the inner one runs first: "a" becomes 1 and then 2.
  std::map<std::string, int> values;
  set(set(values, "a", 1), "a", 2);
  EXPECT_EQ(getWithRemove(values, "a"), 2);
  EXPECT_TRUE(values.empty());

  // The list grows to 1, 1, 3, duplicates included. Taking index 2 gives 3 and shortens the list,
  // so the same index is then out of range and gives nothing.
  ListMap<std::string, int> lists;
  set(set(lists, "a", 1), "a", std::vector{1, 3});
  EXPECT_EQ(getWithRemove(lists, "a", 2), 3);
  EXPECT_EQ(getWithRemove(lists, "a", 2), std::nullopt);
  EXPECT_THAT(getListWithRemove(lists, "a"), Optional(ElementsAre(1, 1)));
  EXPECT_TRUE(app->platform.log.empty());
}

TEST_F(Helpers, TheCheckingDictionarySaysWhatItRefuses) {
  using namespace Velko::Collections::Dictionary;
  // Here a duplicate is refused and logged: of 7 and 8 only the 8 is added. An index past the end
  // falls back to element 0 with a message. For a missing key, get gives nothing while getValues
  // gives an empty list.
  ListMap<std::string, int> lists;
  set(&lists, "a", 7);
  set(&lists, "a", std::vector{7, 8});
  EXPECT_TRUE(Logged("O valor( 7 ) já existe na chave( a )!"));
  EXPECT_THAT(getValues(&lists), Optional(ElementsAre(7, 8)));
  EXPECT_EQ(get(&lists, "a", 5), 7);
  EXPECT_TRUE(Logged("este indice(5); Retorno List<int>()[0]"));
  EXPECT_EQ(get(&lists, "b"), std::nullopt);
  EXPECT_THAT(getValues(&lists, "b"), Optional(ElementsAre()));

  // Unlike the silent version, a key that exists keeps its old value.
  std::map<int, int> values{{1, 1}};
  set(&values, 1, 2);
  EXPECT_EQ(get(&values, 1), 1);
  EXPECT_THAT(getValues(&values), Optional(ElementsAre(1)));
  // The cast gives the null pointer a map type, which the template needs to be chosen.
  EXPECT_EQ(getKeys(static_cast<decltype(&values)>(nullptr)), std::nullopt);
  EXPECT_TRUE(Logged("Dicionário é nulo"));
}

TEST_F(Helpers, EnumeratorsAreFoundByTheirExactName) {
  using Velko::Collections::CollectionsEnum::ToEnum;
  EXPECT_EQ(ToEnum<GameState>("Stop"), GameState::Stop);
  // The case differs, so the name is not found; the call still returns Play and reports an error.
  EXPECT_EQ(ToEnum<GameState>("stop"), GameState::Play);
  ExpectError("Não existe o valor(stop) no Enum(GameState)");
}

TEST_F(Helpers, BoardsAndGridsNeedNotBeSquare) {
  std::vector<Ref<Object>> cells(6);
  for (auto& cell : cells) cell = NewObject("Cell");
  Object& board = Velko_GM::_instantiateWithComponent<Box>("Board");
  board.size = {600, 200};
  // Two by two has four places for six cells, so the call is refused.
  EXPECT_FALSE(Velko_GM::_createBoard(board, cells, {2, 2}));
  ASSERT_TRUE(Velko_GM::_createBoard(board, cells, {2, 3}));
  // Each cell is 600 / 3 = 200 wide and 200 / 2 = 100 high. With the board's centre as origin, the
  // first cell's centre is at (-200, 50).
  EXPECT_EQ(cells[0]->position, (Vec2{-200, 50}));
  EXPECT_EQ(cells[5]->position, (Vec2{200, -50}));
  EXPECT_EQ(cells[5]->size, (Vec2{200, 100}));

  const Prefab tile{"Tile", [](Object& object) {
                      object.size = {2, 1};
                      object.Add<Box>();
                    }};
  Velko_GM::buildMatriz(2, 3, tile, 0.5f).SetParent(cells[4]);
  // The tiles hang under cell 4, so the search has to come back from this dead end and go on with
  // the siblings.
  cells[0]->Add("A branch that is searched first");
  // Names are row, then column. Column 2 lies at 2 * (2 + 0.5) = 5 and row 1 at -(1 + 0.5) = -1.5.
  EXPECT_EQ(Velko_GM::findChildObject(board, "12")->position, (Vec2{5, -1.5f}));

  Velko_GM::ObjectGrid copies;
  Velko_GM::buildMatriz(2, 3, tile, copies);
  EXPECT_EQ(copies.at(1).at(2)->name, "1-2");
}

TEST_F(Helpers, TimeLimitsRunOnWhileGameTimeStandsStill) {
  // Game time stands still from here on, so whatever the limits count must be real time.
  Clock().scale = 0;
  auto& whole = NewObject("Whole").Add<TempoLimite>(3);
  auto& fine = NewObject("Fine").Add<TempoLimiteDouble>(1.5);
  auto& unarmed = NewObject("Unarmed").Add<TempoLimiteDouble>();
  // The waits stop just before and just after 1.5 seconds: 1.45, then 1.55. The last one leads to
  // 4.05, well past the limit of 3.
  app->Wait(1.45);
  EXPECT_TRUE(fine.boolContando());
  EXPECT_FALSE(whole.acabou || fine.getAcabou());
  app->Wait(0.1);
  EXPECT_TRUE(fine.getAcabou());
  app->Wait(2.5);
  EXPECT_TRUE(whole.acabou);
  EXPECT_EQ(whole.mostrarTempo(), 3);
  // A limit that was given no duration does not end by itself during the wait.
  EXPECT_FALSE(unarmed.getAcabou());
}

TEST_F(Helpers, DivisibilityLettersAndPairedLists) {
  using namespace VerificaPar;
  // Checked while compiling, so these functions must stay usable in constant expressions. The
  // negative inputs guard against remainders that keep the sign.
  static_assert(!verificaPar(-3) && verificaDivisivelTres(-9) && verificaDivisivelQuatro(-8) &&
                !verificaDivisivelSeis(9) && verificaDivisivelSete(0));
  EXPECT_TRUE(Velko::Math::isDividersBy(6, 6));
  // 1 is refused although it divides 6, and 0 must not lead to a division by zero.
  EXPECT_FALSE(Velko::Math::isDividersBy(6, 1) || Velko::Math::isDividersBy(6, 0));

  std::map<std::string, int> drawn;
  // If the letters are equally likely, 500 draws miss one of the 24 about once in seventy million
  // runs.
  for (int i = 0; i < 500; ++i) ++drawn[Velko_GM::getRandomLetter()];
  EXPECT_EQ(drawn.size(), 24u);

  std::map<int, int> squares;
  // Two keys and one value do not pair up, so the result is empty. The same map is then filled by
  // lists of equal length.
  EXPECT_TRUE(Velko_GM::createDictionary(squares, {2, 3}, {4}).empty());
  EXPECT_EQ(Velko_GM::createDictionary(squares, {2, 3}, {4, 9}).at(3), 9);
}

}  // namespace
}  // namespace tarovin
