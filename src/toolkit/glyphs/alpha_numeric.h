#pragma once

#include <string>
#include <vector>

#include "toolkit/collections/decimal.h"
#include "toolkit/glyphs/glyphs.h"

namespace tarovin {

/// The text and the width of a row of glyphs.
class GlyphRowInfo : public Component {
 public:
  void setSize(float size) { boundsSizeX_ = size; }
  float getSize() const { return boundsSizeX_; }
  void setName(std::string text) { text_ = std::move(text); }
  const std::string& getName() const { return text_; }

 private:
  float boundsSizeX_ = 0;
  std::string text_;
};
/// On a word, whose text it holds in lower case.
class AlphaNumeric_infoPalavra : public GlyphRowInfo {};
class AlphaNumeric_infoLinha : public GlyphRowInfo {};

/// Writes words, sentences and numbers as rows of pictures, copied from the glyph library below its
/// object. The five children hold, in this order: numbers, letters, accented letters, special
/// characters and prepared instances. What it builds is a new root at the origin, and the caller's.
class AlphaNumeric : public Component {
 public:
  static constexpr float offSetSpace = 1.2f;
  static constexpr float offSetEnter = 2.5f;
  static constexpr char keySpace = ' ';
  static constexpr std::string_view keyEnter = "{br}";

  /// The one created last.
  static Ref<AlphaNumeric> instance();

  /// The glyph parents in use; when left empty, its own children.
  Ref<Object> numeros, letras, acentuados, caracteres;

  /// Without an argument, back to its own child.
  void setObj_numeros(Ref<Object> parent = {}) { numeros = OrChild(parent, 0); }
  void setObj_letras(Ref<Object> parent = {}) { letras = OrChild(parent, 1); }
  void setObj_acentuados(Ref<Object> parent = {}) { acentuados = OrChild(parent, 2); }
  void setObj_CaracteresEspeciais(Ref<Object> parent = {}) { caracteres = OrChild(parent, 3); }
  void setMinhasInstancias(Ref<Object> parent) { minhasInstancias_ = OrChild(parent, 4); }

  /// The name of a character's glyph.
  static std::string converterChar(const std::string& character);
  /// The library's glyph of that name. Logs when there is none.
  Ref<Object> retornarObjChar(const std::string& name) const;
  Sprite getSprite(const std::string& character) const;

  /// A centered word, in which accented letters are codes: "m{a4}e". Characters without a glyph are
  /// left out, and a text with no glyph at all gives nothing.
  Ref<Object> setPalavra(const std::string& text) const;
  /// Lines of words, separated by "{br}". Every line starts at x = 0, whatever the alignment.
  Ref<Object> setFrase(const std::string& text, char alignment = 'l') const;

  /// Centered numbers: "1234", "1.234", "1234,5" and "1.234,5". A gap of 0 stands for 0.1.
  Object& setInteiro(int number, float incrementoOffSet = 0) const;
  Object& setInteiroPonto(int number, float incrementoOffSet = 0) const;
  Object& setRacional(float number, float incrementoOffSet = 0) const;
  Object& setRacionalPonto(float number, float incrementoOffSet = 0) const;

  /// Prepares about `quantidade` instances of each character.
  void setCaracteres(const std::vector<std::string>& characters, const Decimal& quantidade);
  /// Writes `what` below `_father` with prepared instances, after taking back those it had. When a
  /// character was never prepared, the word is built apart instead.
  void setReferencia(Object& _father, const std::string& what);

 protected:
  void OnCreate() override;

 private:
  Ref<Object> OrChild(Ref<Object> given, int child) const {
    return given ? given : Owner().Child(child);
  }
  /// The glyph for the start of `text`, if any, which it takes off.
  Ref<Object> TakeGlyph(std::string& text) const;
  Object& BuildNumber(const std::string& text, float gap) const;
  void Shelve(Object& glyph) const;

  Ref<Object> minhasInstancias_;
};

}  // namespace tarovin
