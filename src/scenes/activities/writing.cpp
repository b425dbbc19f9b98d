#include "engine/controls.h"
#include "scenes/activities/families.h"
#include "scenes/kit/keyboard.h"
#include "templates/choice/bingo/boards.h"
#include "templates/choice/bingo/call_button.h"
#include "templates/choice/writing/blocks.h"
#include "templates/choice/writing/picture_caller.h"
#include "widgets/keyboard/typed_text.h"
#include "widgets/shown_while.h"

namespace tarovin {
namespace {

using kit::kDesk;

/// The activity's frame, with its board where a keyboard leaves room for it.
kit::Frame DeskFrame(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  frame.board.position = kDesk.Center();
  frame.board.size = kDesk.Size();
  return frame;
}

/// The object whose new `T` shows the first question at the start, and later the next ones.
template <class T>
T& AddCaller(SceneBuilder& scene) {
  Object& object = scene.Add("Caller");
  object.Add<InitializateGame>().callObject = object;
  return object.Add<T>();
}

/// A place to write in, which shows the interface text `hintKey` for as long as it is empty.
Text& AddField(Object& parent, Vec2 at, Vec2 size, const kit::TextStyle& style,
               const std::string& hintKey) {
  Object& window = parent.Add("Window", at, size + Vec2{20, 12});
  window.clips = true;
  Text& field = kit::Label(window, "Field", {}, size, style);
  kit::Localized(window, hintKey, {}, size, {.color = theme::kFaintInk, .align = style.align})
      .Owner()
      .Add<ShownWhile>([text = Ref<Text>(field)] { return text->text.empty(); });
  return field;
}

/// A picture, and a sheet on which to write a word for it.
void BuildWord(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = DeskFrame(scene, activity);

  const auto card = kit::MakeTile(frame.board, "Card", {-612, 6}, {400, 384}, frame.palette);
  auto& caller = AddCaller<Game::Bingo::CallObjectEscrita>(scene);
  caller.m_IElement = scene.Add("Elements").Add<ElementWriting>().Owner();
  caller.m_board = card.AddPicture().Owner().Add<Game::Bingo::BoardImage::BoardImage>().Owner();
  caller.m_sprite = kit::Picture(card.object, "Ui/star", {}, {280, 280}).Owner();
  caller.m_sprite->SetActive(false);

  const std::string paper = "Props/Writing/" + activity.options.String("paper", "notepad");
  Object& sheet = kit::Picture(frame.board, paper, {216, 0}, {1200, 400}).Owner();
  kit::Label(sheet, "Heading", {0, 112}, {860, 90}, {.size = 64, .font = Font::Reading}).text =
      activity.Text("heading");
  Text& word =
      AddField(sheet, {0, -48}, {1040, 170}, {.size = 130, .font = Font::Reading}, "WriteHereHint");

  kit::PlainKeyboard(scene, frame, word, caller.Owner());
}

/// What the variants on the cursor keyboard share.
QuestionEscrita& AddQuestion(SceneBuilder& scene, const kit::Frame& frame) {
  auto& question = frame.board.Add<QuestionEscrita>();
  question.m_Manager = scene.Add("TextManager").Add<TextManager>();
  auto& caller = AddCaller<CallObjectEscritaRef>(scene);
  caller.m_IQuestion = frame.board;
  kit::CursorKeyboard(scene, frame, *question.m_Manager, caller.Owner());
  return question;
}

/// One more block, as yet without fields. Its cue is the activity's text under the block's index.
Object& AddBlock(QuestionEscrita& question, const ActivityEntry& activity, Rect cueRoom,
                 const kit::TextStyle& cueStyle) {
  Object& block = question.Owner().Add("Block");
  block.SetActive(false);
  block.Add<BlocoManager>();

  Object& cue = block.Add("Cue", cueRoom.Center(), cueRoom.Size());
  Text& text = kit::Label(cue, "Text", {}, cue.size - Vec2{100, 26}, cueStyle);
  text.text = activity.Text(std::to_string(question.m_blocos.size()));
  text.lineSpacing = 0.9f;
  kit::ReadAloud(cue, text, theme::AreaPalette(activity.area));

  question.m_blocos.emplace_back(block);
  return block;
}

/// A block's next field. The first has the cursor.
Text& AddAnswer(Object& block, Vec2 at, Vec2 size, const kit::Palette& palette) {
  const kit::TextStyle style{
      .size = 68, .color = palette.deep, .font = Font::Reading, .align = Align::Left};
  Text& field = AddField(block, at, size, style, "TapToWriteHint");
  field.lineSpacing = 0.9f;
  auto& fields = block.Get<BlocoManager>()->m_Texts;
  if (fields.empty()) field.text = TypedText::kCursor;
  fields.emplace_back(field);
  return field;
}

/// An open book: a story begins on the left page, and the pupil ends it on the right.
void BuildStory(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = DeskFrame(scene, activity);
  kit::Picture(frame.board, "Props/Writing/book", {}, kDesk.Size());
  auto& question = AddQuestion(scene, frame);
  question.m_Personagens = {kit::Picture(frame.board, "", {-632, 8}, {216, 216})};

  for (int i = 0; i < activity.options.Int("blocks", 1); ++i) {
    Object& block = AddBlock(question, activity, Rect::Around({-262, 10}, {520, 320}),
                             {.size = 48, .font = Font::Reading, .align = Align::Left});
    AddAnswer(block, {398, 4}, {660, 280}, frame.palette).verticalAlign = VerticalAlign::Top;
  }
}

/// A tap on `field` fetches the cursor from `other`, and a pencil shows where it is.
void TakeTurns(Text& field, Text& other, Ref<TextManager> manager, Vec2 pencilPlace) {
  auto& selector = field.Owner().Add<SelectTextInput>();
  selector.m_TextManager = manager;
  selector.m_secondaryText = other;
  field.Owner().Add<Button>().onClick.Add(selector, &SelectTextInput::Ativar);

  Object& block = *field.Owner().Parent()->Parent();
  Object& pencil = kit::Badge(block, "Pencil", "pencil", pencilPlace, 84);
  pencil.Add<ShownWhile>([manager, text = Ref<Text>(field)] { return manager->GetText() == text; });
}

/// Two characters with a speech bubble each. The cue takes the place of the prompt.
void BuildDialogue(SceneBuilder& scene, const ActivityEntry& activity) {
  constexpr Vec2 kSpeaker{-672, 56};  // the first one's places; the second's lie opposite
  constexpr Vec2 kBubble{-4, 102};
  constexpr Vec2 kWords{10, 105};
  constexpr Vec2 kPencil{496, 152};
  constexpr Vec2 kWordsSize{890, 170};

  const auto frame = DeskFrame(scene, activity);
  frame.prompt.text.clear();
  auto& question = AddQuestion(scene, frame);
  for (const float side : {1.0f, -1.0f}) {
    const auto tile =
        kit::MakeTile(frame.board, "Character", kSpeaker * side, {280, 280}, frame.palette);
    question.m_Personagens.emplace_back(tile.AddPicture());
    kit::Picture(frame.board, "Props/Writing/bubble", kBubble * side, {1040, 196}).Owner().scale.x =
        side;
  }

  const Rect promptBar = Rect::Around(Vec2{0, theme::kBarY} - kDesk.Center(), theme::kTitleSize);
  for (int i = 0; i < activity.options.Int("blocks", 1); ++i) {
    Object& block = AddBlock(question, activity, promptBar, {.size = 56});
    Text& first = AddAnswer(block, kWords, kWordsSize, frame.palette);
    Text& second = AddAnswer(block, kWords * Vec2{1, -0.94f}, kWordsSize, frame.palette);
    TakeTurns(first, second, question.m_Manager, kPencil);
    TakeTurns(second, first, question.m_Manager, kPencil * -1);
  }
}

}  // namespace

void RegisterWritingTemplates() {
  RegisterTemplate("writing/word", BuildWord);
  RegisterTemplate("writing/story", BuildStory);
  RegisterTemplate("writing/dialogue", BuildDialogue);
}

}  // namespace tarovin
