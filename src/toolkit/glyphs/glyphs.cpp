/*
 * Maps characters to the names of their glyphs, finds and copies those glyphs, and lays them out
 * in rows. Text becomes a name through the two tables, the name becomes an object through
 * `FindIn`, and `Row` or `writeWord` sets the x positions from running widths. Rows start at the
 * origin and are centered afterwards by a shift to the left, so the layout has to be complete
 * before it is centered.
 */
#include "toolkit/glyphs/glyphs.h"

#include <string_view>

#include "toolkit/screen/copy_picture.h"

namespace tarovin {
namespace {

struct Naming {
  std::string_view character;
  const char* name;
};

// clang-format off
constexpr Naming kSpecialNames[] = {
    {"!", "exclamacao"}, {"\"", "aspas_duplas"}, {"#", "sharp"}, {"$", "cifrao"},
    {"%", "porcentagem"}, {"&", "e_comercial"}, {"'", "aspas_simples"}, {"(", "parenteses_abre"},
    {")", "parenteses_fecha"}, {"*", "asterisco"}, {"+", "mais"}, {",", "virgula"}, {"-", "hifen"},
    {".", "ponto"}, {"/", "barra"}, {":", "dois_pontos"}, {";", "ponto_e_virgula"},
    {"<", "menor_que"}, {"=", "igual"}, {">", "maior_que"}, {"?", "interrogacao"}, {"@", "arroba"},
    {"[", "colchete_abre"}, {"\\", "barra_invertida"}, {"]", "colchete_fecha"}, {"{", "chave_abre"},
    {"|", "barra_vertical"}, {"}", "chave_fecha"}, {"ª", "primeira"}, {"º", "primeiro"},
    {"÷", "divisao"}};

// Read in both directions: `AccentCode` goes from letter to code, `replaceOldAccentuated` from
// code to letter. Each code must therefore stay unique.
constexpr Naming kAccentCodes[] = {
    {"á", "{a1}"}, {"à", "{a2}"}, {"â", "{a3}"}, {"ã", "{a4}"},
    {"é", "{e1}"}, {"è", "{e2}"}, {"ê", "{e3}"},
    {"í", "{i1}"}, {"ì", "{i2}"},
    {"ó", "{o1}"}, {"ò", "{o2}"}, {"ô", "{o3}"}, {"õ", "{o4}"},
    {"ú", "{u1}"}, {"ù", "{u2}"}};
// clang-format on

template <class Table>
std::optional<std::string> NameIn(const Table& table, const std::string& character) {
  for (const Naming& entry : table) {
    if (entry.character == character) return entry.name;
  }
  return std::nullopt;
}

/// In its parent's space.
float WidthOf(const Object& glyph) {
  return glyph.ToParent().Bounds(glyph.Get<Renderer>()->LocalBounds()).width;
}

}  // namespace

namespace glyphs {

std::optional<std::string> SpecialName(const std::string& character) {
  return NameIn(kSpecialNames, character);
}

std::optional<std::string> AccentCode(const std::string& character) {
  return NameIn(kAccentCodes, character);
}

std::string Grouped(std::string digits) {
  const int sign = digits.starts_with('-') ? 1 : 0;
  // Works from the right so that earlier insertions don't move later places: "-1234567" gets a
  // point at 5, then at 2, giving "-1.234.567". Stopping at the sign keeps "-123" from becoming
  // "-.123".
  for (int at = Count(digits) - 3; at > sign; at -= 3) digits.insert(at, ".");
  return digits;
}

Ref<Object> FindIn(std::initializer_list<Ref<Object>> parents, const std::string& name) {
  for (const auto& parent : parents) {
    if (auto glyph = parent->FindChild(name)) return glyph;
  }
  return {};
}

Sprite SpriteIn(Ref<Object> numbers, Ref<Object> letters, Ref<Object> specials,
                const std::string& name) {
  const auto glyph = FindIn({numbers, letters, specials}, name);
  return (glyph ? glyph : specials->FindChild(kUnknown))->Get<Image>()->sprite;
}

Object& Copy(Object& glyph, std::string name) {
  Image& copy = CopyPicture(glyph, std::move(name));
  copy.color = glyph.Get<Image>()->color;
  copy.sortingLayer = glyph.Get<Image>()->sortingLayer;
  return copy.Owner();
}

// Needs at least one child. With the last glyph at 2 and 1 wide, the right edge is 3 and all move
// by 1.5. The shift is relative, so a second call would move them again, by 0.75.
void CenterOnLastGlyph(Object& word) {
  const Object& last = word.Child(word.ChildCount() - 1);
  const float rightEdge = last.position.x + WidthOf(last);
  for (Object& glyph : word.Children()) glyph.position.x -= rightEdge / 2;
}

void Row::Put(Object& glyph, float height, float gapAfter) {
  glyph.SetParent(parent_);
  glyph.position = {width_, height};
  // The gap counts toward the width after the last glyph too, so `Center` shifts by half a gap
  // more than `CenterOnLastGlyph` does for the same row.
  width_ += WidthOf(glyph) + gapAfter;
}

void Row::Center() const {
  for (Object& glyph : parent_.Children()) glyph.position.x -= width_ / 2;
}

}  // namespace glyphs

namespace AlphaNumeric_GM {

Object& pivotCentralize_word(Object& word) {
  if (word.ChildCount() == 0 || !word.Child(word.ChildCount() - 1).Get<Image>()) return word;
  glyphs::CenterOnLastGlyph(word);
  for (Object& glyph : word.Children()) glyph.scale = {1, 1};
  return word;
}

Object& pivotCentralize_letter(Object& parent) {
  if (parent.ChildCount() == 0 || !parent.Child(0).Get<Renderer>()) return parent;
  // Assigns the position outright, so repeated calls give the same result.
  parent.Child(0).position.x = -WidthOf(parent.Child(0)) / 2;
  return parent;
}

void writeWord(Object& obj, float fatherScale) {
  float width = 0;
  for (Object& glyph : obj.Children()) {
    // A child without a renderer keeps its place and takes up no room. With `fatherScale` 1 and
    // glyphs 0.5 wide, the others land at 0, 0.75 and 1.5.
    if (!glyph.Get<Renderer>()) continue;
    glyph.position.x = width;
    width += fatherScale * 0.25f + WidthOf(glyph);
  }
}

std::string replaceOldAccentuated(std::string word) {
  for (const Naming& accent : kAccentCodes) word = Replace(word, accent.name, accent.character);
  return word;
}

}  // namespace AlphaNumeric_GM
}  // namespace tarovin
