/*
 * Compares two glyph writers, one that builds words from a library and one that lends glyphs from
 * a pool. The fixture hangs both on the same library, and Read turns a finished word back into
 * text through its sprite names. Positions can be checked exactly because each tile is half a unit
 * wide. The later tests reuse their records and father objects on purpose, since taking glyphs
 * back is part of what they check.
 */
#include "support/scene_test.h"
#include "toolkit/fixtures.h"
#include "toolkit/glyphs/alpha_numeric.h"

namespace tarovin {
namespace {

class Glyphs : public SceneTest {
 protected:
  Glyphs() {
    Show([this](SceneBuilder& scene) {
      Object& library = AddGlyphLibrary(scene);
      writer = library.Add<AlphaNumeric>();
      pooled = library.Add<AlphaNumeric_Velko>();
    });
  }

  /// The characters that the glyphs' pictures show.
  static std::string Read(Ref<Object> word) {
    // A writer may return no object at all, as it does for "xyz", so null gets a text of its own.
    if (!word) return "(nothing)";
    std::string text;
    for (const auto& glyph : word->GetAll<Image>()) text += glyph->sprite.name;
    return text;
  }

  Ref<AlphaNumeric> writer;
  Ref<AlphaNumeric_Velko> pooled;
};

TEST_F(Glyphs, WhatIsWritten) {
  // The words are all written before the first is read, so a later one must not take glyphs from
  // an earlier one. {a4} stands for ã, while {b1} is no accent and is written sign by sign. The
  // plain writer drops characters without a glyph and an unclosed mark; the pooled one puts "?"
  // for them.
  const std::pair<Ref<Object>, const char*> cases[] = {
      {writer->setPalavra(" Ma{a4}e "), "maãe"},
      {writer->setPalavra("{b1}"), "{b1}"},
      {writer->setPalavra("bxo{e1}la"), "bola"},
      {writer->setPalavra("bo{a4"), "bo"},
      {writer->setPalavra("xyz"), "(nothing)"},
      {writer->setFrase("  "), "(nothing)"},
      {writer->setInteiroPonto(999), "999"},
      {writer->setInteiroPonto(1234567), "1.234.567"},
      {writer->setInteiroPonto(-123456), "-123.456"},
      {writer->setRacional(0.1f), "0,1"},
      {writer->setRacionalPonto(1234.5f), "1.234,5"},
      {writer->setRacionalPonto(7), "7,0"},
      {pooled->setNumber(-1000), "-1.000"},
      {pooled->setWord("MÃo x"), "mão?"},
      {pooled->setWord("B"), "b"},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(Read(word), expected);
  EXPECT_EQ(writer->getSprite("x").name, "?");
  EXPECT_EQ(pooled->getSprite("B").name, "b");
}

TEST_F(Glyphs, WordsAreCenteredAndLinesStartAtTheOrigin) {
  const Object& sentence = *writer->setFrase("Bola  me{br}o");
  const Object& line = sentence.Child(0);
  const std::pair<float, float> cases[] = {
      {line.Child(0).Get<GlyphRowInfo>()->getSize(), 2.45f},
      {line.Child(0).Child(0).position.x, -1.225f},
      {line.Child(0).Child(0).WorldPosition().x, 0},
      {line.Child(1).Child(0).WorldPosition().x, 2.45f + 2 * 1.2f},
      {line.Get<GlyphRowInfo>()->getSize(), 6},
      {sentence.Child(1).position.y, -2.5f},
      {writer->setInteiro(12).Child(1).position.x, 0.05f},
      {pooled->setWord("a b").Child(0).position.x, -1.075f},
  };
  for (const auto& [result, expected] : cases) EXPECT_NEAR(result, expected, 1e-4);
}

TEST_F(Glyphs, PreparedInstancesAreLentAndTakenBack) {
  // Two of each character are prepared, and "x" has no glyph to prepare.
  writer->setCaracteres({"a", "x", "b"}, 2);
  Object& father = NewObject("Father");
  // "abba" uses up all four glyphs, so the next word works only if they come back. "aaab" then
  // loses its third "a". "ola" needs letters that were not prepared, so the father stays empty and
  // the word is built as an object of its own.
  for (const auto& [what, shown] : {std::pair{"abba", "abba"}, {"aaab", "aab"}, {"ola", ""}}) {
    writer->setReferencia(father, what);
    EXPECT_EQ(Read(father), shown);
  }
  EXPECT_EQ(Read(Find("ola")), "ola");
}

TEST_F(Glyphs, RewritingFromThePoolMakesNoNewGlyphs) {
  pooled->Init({"bola"}, {1});
  // Counted after the pool is filled, so only glyphs made by the rewriting show up as a
  // difference.
  const auto before = FindAll<Image>().size();
  std::vector<ObjectsOfAlphaNumeric> records{{NewObject("Target"), "bola m{a3}"}};
  pooled->constructObjects(records);
  EXPECT_EQ(Read(records[0].objRef), "bola mâ");

  records[0].word = "âmbola";
  pooled->constructObjects(records);
  EXPECT_EQ(Read(records[0].objRef), "âmbola");
  // The first text needs three glyphs beyond "bola": a space, "m" and "â". The second text needs
  // none.
  EXPECT_EQ(FindAll<Image>().size(), before + 3);
}

TEST_F(Glyphs, BuiltWordsCanBeLaidOutAnew) {
  // With no target given, the word's new object is stored in the record.
  std::vector<ObjectsOfAlphaNumeric> records{{nullptr, "m{a4}e"}};
  pooled->instantiateObjects(records);
  Object& word = *records[0].objRef;
  EXPECT_EQ(Read(word), "mãe");
  EXPECT_EQ(word.Child(1).Get<Image>()->sprite,
            pooled->getAccentuated("{a4}")->Get<Image>()->sprite);
  // The lookups do not fall back on each other: an accent is no letter and a letter is no number.
  EXPECT_FALSE(pooled->getLetter("{a4}") || pooled->getNumber("m"));

  AlphaNumeric_GM::writeWord(word, 2);
  EXPECT_FLOAT_EQ(word.Child(2).position.x, 2);
  // The first tile is 0.5 wide, so centring it on its origin moves its left edge to -0.25.
  EXPECT_FLOAT_EQ(AlphaNumeric_GM::pivotCentralize_letter(word).Child(0).position.x, -0.25f);
}

}  // namespace
}  // namespace tarovin
