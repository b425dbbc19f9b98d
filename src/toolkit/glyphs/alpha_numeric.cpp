/*
 * Turns text into rows of glyph pictures. Words and numbers are cut into characters or accent
 * codes, each is looked up below the library's parents, and copies are set side by side; a
 * sentence is put together from finished words. A second path avoids copying at writing time:
 * `setCaracteres` shelves copies in advance and `setReferencia` moves them in and out of a row.
 * `OnCreate` must have run first, since it fills in the parents that all lookups use.
 */
#include "toolkit/glyphs/alpha_numeric.h"

#include <cstdlib>

#include "engine/scene.h"

namespace tarovin {
namespace {

constexpr std::size_t kCodeLength = 4;

struct LastCreated {
  Ref<AlphaNumeric> component;
};

bool IsAccentCode(const std::string& text) {
  return AlphaNumeric_GM::replaceOldAccentuated(text) != text;
}

/// "{a" or "{a4" at the end of a word.
bool IsCutOffCode(const std::string& text) {
  // Only the end of a word yields fewer than four bytes. "{a4" is completed with "}" and "{a" with
  // "1}" to see whether a code was begun.
  return text.size() < kCodeLength && (IsAccentCode(text + "}") || IsAccentCode(text + "1}"));
}

/// With as few decimals as tell it from its neighbors, and never with an exponent.
std::string PlainText(float number) {
  std::string text;
  for (int decimals = 0; decimals < 64; ++decimals) {
    text = fmt::format("{:.{}f}", number, decimals);
    // Stops at the first text that reads back as the same float: 0.1 fails as "0" and passes as
    // "0.1". The limit ends the loop for NaN, which equals nothing.
    if (std::strtof(text.c_str(), nullptr) == number) break;
  }
  return text;
}

template <class Info>
void Record(Object& object, const std::string& text, float width) {
  // `setFrase` reads a word's width back from this component to place the next word.
  Info& info = object.Add<Info>();
  info.setName(text);
  info.setSize(width);
}

}  // namespace

Ref<AlphaNumeric> AlphaNumeric::instance() { return ClassState<LastCreated>().component; }

void AlphaNumeric::OnCreate() {
  ClassState<LastCreated>().component = this;
  // Handing each field to its own setter keeps a parent that was already assigned and replaces an
  // empty one with the child.
  setObj_numeros(numeros);
  setObj_letras(letras);
  setObj_acentuados(acentuados);
  setObj_CaracteresEspeciais(caracteres);
  setMinhasInstancias(nullptr);
}

std::string AlphaNumeric::converterChar(const std::string& character) {
  return glyphs::SpecialName(character).value_or(character);
}

Ref<Object> AlphaNumeric::retornarObjChar(const std::string& name) const {
  if (auto glyph = glyphs::FindIn({letras, caracteres, numeros, acentuados}, name)) return glyph;
  LogInfo("AlphaNumeric.retornarObjChar(): nao encontrou referencia nenhum alfanumerico!!!!!!!");
  return {};
}

Sprite AlphaNumeric::getSprite(const std::string& character) const {
  return glyphs::SpriteIn(numeros, letras, caracteres, converterChar(character));
}

// Needs a non-empty text. What it reads is taken off even when no glyph is found, so the loop in
// `setPalavra` always moves on: "{a4}e" leaves "e".
Ref<Object> AlphaNumeric::TakeGlyph(std::string& text) const {
  const std::string code = text.substr(0, kCodeLength);
  const bool accented = IsAccentCode(code) || IsCutOffCode(code);
  const std::string taken = accented ? code : Characters(text).front();
  text.erase(0, taken.size());
  return accented ? acentuados->FindChild(code) : retornarObjChar(converterChar(taken));
}

Ref<Object> AlphaNumeric::setPalavra(const std::string& text) const {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) {
    LogInfo("setPalavra( stringVAZIO );");
    return {};
  }

  Object& word = NewObject(trimmed);
  glyphs::Row row(word);
  for (std::string rest = ToLower(trimmed); !rest.empty();) {
    if (rest.front() == keySpace) {
      rest.erase(0, 1);
      row.Skip(offSetSpace);
    } else if (const auto glyph = TakeGlyph(rest)) {
      // The library glyph's own height is kept. `rest` is already shortened here, so it is empty
      // at the last character, which gets no gap after it.
      row.Put(glyphs::Copy(*glyph, glyph->name), glyph->WorldPosition().y,
              rest.empty() ? 0 : glyphs::kGap);
    }
  }
  if (word.ChildCount() == 0) {
    word.Destroy();
    return {};
  }
  glyphs::CenterOnLastGlyph(word);
  Record<AlphaNumeric_infoPalavra>(word, ToLower(trimmed), row.Width());
  return word;
}

Ref<Object> AlphaNumeric::setFrase(const std::string& text, char /*alignment*/) const {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) {
    LogInfo("setFrase( VAZIO );");
    return {};
  }

  Object& sentence = NewObject(trimmed);
  for (const std::string& lineText : Split(Replace(trimmed, keyEnter, "\n"), '\n')) {
    // Counted before the line is added, so the lines lie at 0, -2.5, -5 and so on.
    const float y = -offSetEnter * static_cast<float>(sentence.ChildCount());
    Object& line = sentence.Add(lineText, {0, y});
    // Starts one space below zero to cancel the space added before the first word. Words 3 and 2
    // wide then span 0 to 3 and 4.2 to 6.2, and the line's width is 6.2.
    float width = -offSetSpace;
    for (const std::string& wordText : Split(lineText, keySpace)) {
      width += offSetSpace;
      // Doubled spaces give empty words, which still widen the line by a space each.
      const Ref<Object> word = wordText.empty() ? nullptr : setPalavra(wordText);
      if (!word) continue;
      const float wordWidth = word->Get<GlyphRowInfo>()->getSize();
      word->SetParent(line);
      // A word is centered on its own position, hence the half width.
      word->position = {width + wordWidth / 2, 0};
      width += wordWidth;
    }
    Record<AlphaNumeric_infoLinha>(line, lineText, width);
  }
  return sentence;
}

Object& AlphaNumeric::setInteiro(int number, float incrementoOffSet) const {
  return BuildNumber(std::to_string(number), incrementoOffSet);
}

Object& AlphaNumeric::setInteiroPonto(int number, float incrementoOffSet) const {
  return BuildNumber(glyphs::Grouped(std::to_string(number)), incrementoOffSet);
}

Object& AlphaNumeric::setRacional(float number, float incrementoOffSet) const {
  return BuildNumber(Replace(PlainText(number), ".", ","), incrementoOffSet);
}

Object& AlphaNumeric::setRacionalPonto(float number, float incrementoOffSet) const {
  // Split before grouping, because grouping puts in points of its own. A whole number gets the
  // fraction "0": 1234 becomes "1.234,0", where `setRacional` writes "1234".
  const auto parts = Split(PlainText(number), '.');
  const std::string fraction = parts.size() > 1 ? parts[1] : "0";
  return BuildNumber(glyphs::Grouped(parts[0]) + "," + fraction, incrementoOffSet);
}

Object& AlphaNumeric::BuildNumber(const std::string& text, float gap) const {
  if (gap == 0) gap = 0.1f;
  Object& number = NewObject(text);
  glyphs::Row row(number);
  const auto characters = Characters(text);
  for (const std::string& character : characters) {
    const auto glyph = numeros->FindChild(converterChar(character));
    if (!glyph) continue;
    row.Put(glyphs::Copy(*glyph, glyph->name), glyph->WorldPosition().y,
            &character == &characters.back() ? 0 : gap);
  }
  row.Center();
  return number;
}

// Resets x alone; y must survive, because `setReferencia` places the glyph by it.
void AlphaNumeric::Shelve(Object& glyph) const {
  glyph.SetParent(minhasInstancias_);
  glyph.position.x = 0;
}

void AlphaNumeric::setCaracteres(const std::vector<std::string>& characters,
                                 const Decimal& quantidade) {
  if (!(Decimal(0) < quantidade)) return;
  // A quantity of 2 gives steps of 0.5, and the counters 0, 0.5, 1 and 1.5 cut down to the indexes
  // 0, 0, 1, 1. A quantity of 3 steps by a rounded third, so the fourth counter is still just
  // below 1 and the first character gets four copies.
  const Decimal step = Decimal(1) / quantidade;
  for (Decimal counter; counter < Count(characters); counter = counter + step) {
    const std::string& character = characters[counter.ToInt()];
    if (const auto glyph = retornarObjChar(converterChar(character))) {
      // Named after the character, not its glyph, because `setReferencia` searches the shelf by
      // character.
      Shelve(glyphs::Copy(*glyph, character));
    }
  }
}

void AlphaNumeric::setReferencia(Object& _father, const std::string& what) {
  for (Object& glyph : _father.Children()) Shelve(glyph);

  const auto characters = Characters(what);
  // Checks every character before moving any, so that no half-written word is left. It tests
  // presence, not number: one prepared "a" is enough for "aa" to pass, which is why the loop below
  // tests each lookup again.
  for (const std::string& character : characters) {
    if (minhasInstancias_->FindChild(character)) continue;
    setPalavra(what);
    return;
  }

  glyphs::Row row(_father);
  for (const std::string& character : characters) {
    if (const auto glyph = minhasInstancias_->FindChild(character)) {
      row.Put(*glyph, glyph->position.y, &character == &characters.back() ? 0 : glyphs::kGap);
    }
  }
  row.Center();
}

}  // namespace tarovin
