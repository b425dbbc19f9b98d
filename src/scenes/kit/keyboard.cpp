/*
 * Builds an on-screen keyboard for either of two families of key widgets. AddKeyboard creates the
 * keys through KeyCase, which places each one after the last, so the order of the calls is the
 * layout. It then attaches the family's components and points them at the target. Letters and
 * accents share one ControlaAcento on the case, which also decides which accent key is lit.
 */
#include "scenes/kit/keyboard.h"

#include "core/language.h"
#include "widgets/keyboard/cursor_keyboard.h"
#include "widgets/keyboard/plain_keyboard.h"
#include "widgets/shown_while.h"

namespace tarovin::kit {
namespace {

// The 26 letters fill two rows exactly. The third adds up to 13 as well: Ç and three accents, 4
// for the space, 2 for backspace and 3 for enter.
constexpr int kColumns = 13;
constexpr Vec2 kCell{theme::kSmallestControl, 136};
constexpr Vec2 kGap{4, 16};
// Three rows of 136 take 408 of the height, which leaves 12 above and 12 below.
constexpr Vec2 kCaseSize{kDesk.width + 24, 432};  // a rim around 13 keys that a finger can hit
// The case reaches up to -314 + 216 = -98, just under the desk, which ends at 120 - 200 = -80.
constexpr Vec2 kCasePlace{kDesk.Center().x, -314};
constexpr float kKeyRadius = 26;

struct Accent {
  const char* mark;
  const char* nameKey;
  /// How far it is lowered to stand in the middle of its key.
  float drop;
};
// A negative drop raises the mark: the tilde goes up by 12, the acute accent down by 40.
constexpr Accent kAccents[] = {
    {"´", "AcuteKey", 40}, {"~", "TildeKey", -12}, {"^", "CaretKey", 36}};

struct KeyColors {
  Color top;
  Color lip;
};

KeyColors Raised(Color top, Color shade) { return {top, Lerp(top, shade, 0.45f)}; }

// Looked up while the screen is built, so a key's name is in the language of that moment.
std::string SpokenName(const char* key) { return InterfaceContentHolder::Instance().GetValue(key); }

/// The keyboard's case, which lays keys out from left to right and row by row.
class KeyCase {
 public:
  KeyCase(SceneBuilder& scene, const Palette& palette)
      : object_(scene.Add("Keyboard", kCasePlace, kCaseSize)), palette_(palette) {
    object_.Add<Box>(Lerp(palette.deep, theme::kInk, 0.6f), 36);
    // Added before any key, because AccentKey fetches it from the case for its light.
    object_.Add<ControlaAcento>();
  }

  Object& Accents() const { return object_; }

  /// Vowels stand out, as they do on a classroom's alphabet.
  Object& LetterKey(const std::string& letter, const std::string& name) {
    const Color top = Contains("AEIOU", letter) ? Lerp(palette_.soft, palette_.main, 0.2f) : kWhite;
    Object& key = Key(name, 1, Raised(top, palette_.deep));
    Label(key, "Letra", {}, {}, {.size = 80, .font = Font::Reading}).text = letter;
    return key;
  }

  /// Lights up for as long as its accent waits for a letter.
  Object& AccentKey(const Accent& accent) {
    Object& key = Key(SpokenName(accent.nameKey), 1, Raised(theme::kAreas[1].soft, theme::kInk));
    Object& light = key.Add("Waiting", {}, key.size);
    Box& glow = light.Add<Box>(theme::kAccent, kKeyRadius);
    glow.borderWidth = 10;
    glow.border = kWhite;
    // The condition outlives this call, so it holds its own copy of the accent. The marks all
    // differ, so at most one key is lit at a time.
    light.Add<ShownWhile>([pending = object_.Get<ControlaAcento>(), accent] {
      return pending->acento == accent.mark;
    });
    Label(key, "Letra", {0, -accent.drop}, {}, {.size = 130, .font = Font::Reading}).text =
        accent.mark;
    return key;
  }

  Object& SpaceKey(int cells) {
    Object& key = Key("SpaceKey", cells, Raised(kWhite, palette_.deep));
    Localized(key, "SpaceKeyText", {}, {400, 80}, {.color = theme::kFaintInk});
    return key;
  }

  Object& BackspaceKey() {
    Object& key = Key("BackspaceKey", 2, Raised(theme::kStop.soft, theme::kStop.deep));
    Icon(key, "backspace", {}, 96, theme::kStop.deep);
    return key;
  }

  Object& EnterKey() {
    const Color green = Lerp(theme::kGo.deep, theme::kGo.main, 0.08f);
    Object& key = Key("EnterKey", 3, Raised(green, kBlack));
    // Child 0 is the face, which Key adds before anything else.
    Box& face = *key.Child(0).Get<Box>();
    face.borderWidth = 6;
    face.border = kWhite;
    Icon(key, "check", {-116, 0}, 72);
    Localized(key, "EnterKeyText", {42, 0}, {220, 80}, {.size = 56, .color = kWhite});
    return key;
  }

 private:
  // Takes the next `cells` cells of the current row. A key does not wrap, so its cells must fit in
  // what the row has left.
  Object& Key(const std::string& name, int cells, KeyColors colors) {
    const float width = static_cast<float>(cells);
    const int row = next_ / kColumns;
    // Cell centers run from -6 to 6. A space bar of 4 cells at column 4 gets 4 + (4 - 13) / 2 =
    // -0.5, the middle of the cells at -2, -1, 0 and 1.
    const Vec2 place{static_cast<float>(next_ % kColumns) + (width - kColumns) / 2,
                     static_cast<float>(1 - row)};
    next_ += cells;

    Object& key = object_.Add(name, place * kCell + Vec2{0, 4}, kCell * Vec2{width, 1} - kGap);
    // The collider takes back the gap that the key's size left out, so neighbors touch and a press
    // between two keys still lands on one.
    key.Add<Collider>().rect = Rect::Around({}, key.size + kGap);
    Box& face = key.Add("fundoEspaco", {}, key.size).Add<Box>(colors.top, kKeyRadius);
    face.lipHeight = 8;
    face.lip = colors.lip;
    return key;
  }

  Object& object_;
  const Palette& palette_;
  // Cells handed out so far. A full keyboard ends at 39 in every language.
  int next_ = 0;
};

// Both families must name their members alike (`palavra`, `acento`, `callObject`, `feedback`),
// since one body fills them in. `Target` is whatever `palavra` accepts.
template <class Letter, class AccentMark, class Space, class Backspace, class Enter, class Target>
void AddKeyboard(SceneBuilder& scene, const Frame& frame, Target& target, Object& caller) {
  // The caption makes room for the keyboard. It is found by name, so it must be on the stage
  // before this runs.
  scene.Stage().FindChild("FieldTextTTS")->SetActive(false);
  KeyCase keys(scene, frame.palette);
  // English writes neither Ç nor accents: its space bar takes their place.
  const bool accented = LanguageCode::Get() != LanguageCode::kEnglish;

  // Ç comes last to land on cell 26, the first of the third row.
  for (const std::string& letter :
       Characters(accented ? "ABCDEFGHIJKLMNOPQRSTUVWXYZÇ" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    Object& object = keys.LetterKey(letter, letter == "Ç" ? SpokenName("CedillaKey") : letter);
    Letter& key = object.Add<Letter>();
    key.palavra = target;
    key.acento = keys.Accents();
  }
  for (const Accent& accent : kAccents) {
    // Accent keys get no target: they work through the shared ControlaAcento alone.
    if (accented) keys.AccentKey(accent).Add<AccentMark>().acento = keys.Accents();
  }
  // In English the bar covers the 4 cells of Ç and the accents too, so 8 + 2 + 3 still makes 13.
  keys.SpaceKey(accented ? 4 : 8).Add<Space>().palavra = target;
  keys.BackspaceKey().Add<Backspace>().palavra = target;

  Enter& enter = keys.EnterKey().Add<Enter>();
  enter.palavra = target;
  enter.callObject = caller;
  enter.feedback = frame.feedback;
}

}  // namespace

void PlainKeyboard(SceneBuilder& scene, const Frame& frame, Text& word, Object& caller) {
  // The types must stand in the order of AddKeyboard's parameters: letters, accents, space,
  // backspace, enter.
  AddKeyboard<InputTecladoLetras, InputTecladoAcentos, InputTecladoEspaco, InputTecladoLimpar,
              InputTecladoEnter>(scene, frame, word, caller);
}

void CursorKeyboard(SceneBuilder& scene, const Frame& frame, TextManager& fields, Object& caller) {
  AddKeyboard<InputTecladoLetrasRef, InputTecladoAcentosRef, InputTecladoEspacoRef,
              InputTecladoLimparRef, InputTecladoEnterRef>(scene, frame, fields, caller);
}

}  // namespace tarovin::kit
