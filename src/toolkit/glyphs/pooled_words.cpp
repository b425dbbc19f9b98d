/*
 * Turns text into rows of glyph copies, either as new objects through `setWord` or by refilling
 * existing targets through `constructObjects`. Both resolve a character to a library name and then
 * to a library object. Glyphs for refilled targets come out of `pool_` where it has them, and
 * `clearObjects` puts them back under "myInstances". `OnCreate` must have set the library parents
 * and the pool's home before any of this works.
 */
#include "toolkit/glyphs/pooled_words.h"

#include "toolkit/collections/dictionary.h"

namespace tarovin {

using AlphaNumeric_GM::pivotCentralize_word;
using AlphaNumeric_GM::replaceOldAccentuated;

// Passing each field to its own setter keeps a parent that was set beforehand and fills in the
// child only where the field is empty. `myInstances_` must be found before `Init` walks its
// children.
void AlphaNumeric_Velko::OnCreate() {
  setObjsNumbers(objNumbers);
  setObjsLetters(objLetters);
  setObjsAccentuated(objAccentuated);
  setObjsSpecialCharacters(objSpecialCharacters);
  myInstances_ = Owner().FindChild("myInstances");
  Init();
}

std::string AlphaNumeric_Velko::nameOfCharacter(const std::string& character) {
  const std::string lower = ToLower(character);
  // Special names win over accent codes, and a character in neither table is its own name: ","
  // gives "virgula", "ã" gives "{a4}", "b" stays "b".
  return char2specialCharacter(lower).value_or(char2accentuated(lower).value_or(lower));
}

std::optional<std::string> AlphaNumeric_Velko::char2specialCharacter(const std::string& character) {
  return character == " " ? "espaco" : glyphs::SpecialName(character);
}

std::optional<std::string> AlphaNumeric_Velko::char2accentuated(const std::string& character) {
  return glyphs::AccentCode(ToLower(character));
}

Object& AlphaNumeric_Velko::string2gameObject(const std::string& name) const {
  const auto glyph =
      glyphs::FindIn({objNumbers, objLetters, objSpecialCharacters, objAccentuated}, name);
  // The fallback is dereferenced, so the special characters must include the unknown glyph.
  return glyph ? *glyph : *getSpecialCharacter(glyphs::kUnknown);
}

Object& AlphaNumeric_Velko::char2refInstantiate(const std::string& character) const {
  return string2gameObject(nameOfCharacter(character));
}

Sprite AlphaNumeric_Velko::getSprite(const std::string& character) const {
  return glyphs::SpriteIn(objNumbers, objLetters, objSpecialCharacters, nameOfCharacter(character));
}

Object& AlphaNumeric_Velko::NewGlyph(const std::string& character) const {
  return glyphs::Copy(char2refInstantiate(character), character);
}

Object& AlphaNumeric_Velko::setWord(const std::string& text) const {
  const auto characters = Characters(text);
  // A single character skips the row and the centering. Empty text does not: it yields a word
  // without children, which `pivotCentralize_word` returns as it is.
  if (characters.size() == 1) return NewGlyph(text);

  Object& word = NewObject(text);
  glyphs::Row row(word);
  for (const std::string& character : characters) {
    if (character == keySpace) {
      row.Skip(offSetSpace);
    } else {
      Object& glyph = NewGlyph(character);
      row.Put(glyph, glyph.position.y, glyphs::kGap);
    }
  }
  return pivotCentralize_word(word);
}

Object& AlphaNumeric_Velko::setNumber(int number) const {
  return setWord(glyphs::Grouped(std::to_string(number)));
}

void AlphaNumeric_Velko::instantiateObjects(std::vector<ObjectsOfAlphaNumeric>& records) const {
  // Accent codes are turned into letters first, since "{a4}" would otherwise be split and written
  // as four characters.
  for (auto& record : records) record.objRef = setWord(replaceOldAccentuated(record.word));
}

void AlphaNumeric_Velko::Init() {
  // Emptied first, so that a repeated call doesn't list the same child twice.
  pool_.clear();
  for (Object& glyph : myInstances_->Children()) AddInMyDictionary(glyph.name, glyph);
}

void AlphaNumeric_Velko::Init(const std::vector<std::string>& nameOfCharOrWord,
                              const std::vector<int>& manyCopy) {
  if (nameOfCharOrWord.size() != manyCopy.size()) return;
  for (std::size_t i = 0; i < manyCopy.size(); ++i) {
    for (const std::string& character : Characters(nameOfCharOrWord[i])) {
      for (int copy = 0; copy < manyCopy[i]; ++copy) {
        Object& glyph = NewGlyph(ToLower(character));
        glyph.SetParentInPlace(myInstances_);
        AddInMyDictionary(character, glyph);
      }
    }
  }
}

void AlphaNumeric_Velko::AddInMyDictionary(const std::string& key, Object& glyph) {
  pool_[key].emplace_back(glyph);
}

Object& AlphaNumeric_Velko::TakeGlyph(const std::string& character) {
  // A glyph leaves the pool as it is handed out, so no two words can hold it at once. An empty
  // pool entry leads to a new copy.
  const auto free = Velko_Dictionary::getWithRemove(pool_, character).value_or(nullptr);
  return free ? *free : NewGlyph(ToLower(character));
}

void AlphaNumeric_Velko::constructObjects(const std::vector<ObjectsOfAlphaNumeric>& records) {
  // Goes first so that the old glyphs can serve the new words, and so that none stay behind in a
  // target and get centered along with the new ones. Every record needs its `objRef` set.
  clearObjects(records);
  for (const auto& record : records) {
    Object& target = *record.objRef;
    target.name = replaceOldAccentuated(record.word);
    target.position = {};
    glyphs::Row row(target);
    for (const std::string& character : Characters(target.name)) {
      // The height comes from the library's glyph, not the pooled one. A space is looked up here
      // like any other character, under "espaco", whereas `setWord` skips a distance for
      // `keySpace`.
      const float height = char2refInstantiate(character).WorldPosition().y;
      row.Put(TakeGlyph(character), height, offSetDefault);
    }
    pivotCentralize_word(target);
  }
}

void AlphaNumeric_Velko::clearObjects(const std::vector<ObjectsOfAlphaNumeric>& records) {
  for (const auto& record : records) {
    for (Object& glyph : record.objRef->Children()) {
      glyph.SetParent(myInstances_);
      glyph.scale = {1, 1};
      glyph.position = {0, char2refInstantiate(At(Characters(glyph.name), 0)).position.y};
      AddInMyDictionary(glyph.name, glyph);
    }
  }
}

}  // namespace tarovin
