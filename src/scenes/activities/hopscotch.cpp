#include <cmath>

#include "scenes/activities/families.h"
#include "templates/choice/btn_down.h"
#include "templates/choice/hopscotch/board.h"
#include "templates/choice/hopscotch/swap_controls.h"
#include "templates/choice/option/boards.h"
#include "templates/choice/option/tables.h"
#include "templates/choice/pools.h"
#include "widgets/answer_displays.h"
#include "widgets/shown_while.h"

namespace tarovin {
namespace {

using namespace Game::ChooseOptions;
using namespace AssociationAmarelinha;
using AssociationGames::AssociationSelectionManager;

constexpr float kSide = 172;
/// The squares of the court drawn on the pavement, in the order of hopping, in sides from its
/// middle: one foot on 1, 2, 3 and 6, two feet on the pairs, the upper square first.
constexpr std::array<Vec2, 10> kHops{{{-3.3f, 0},
                                      {-2.3f, 0},
                                      {-1.3f, 0},
                                      {-0.3f, 0.5f},
                                      {-0.3f, -0.5f},
                                      {0.7f, 0},
                                      {1.7f, 0.5f},
                                      {1.7f, -0.5f},
                                      {2.7f, 0.5f},
                                      {2.7f, -0.5f}}};
/// The chalks of the court's squares, in turn.
constexpr std::array kChalks{Color::Hex(0xFFE27A), Color::Hex(0xFF9EC4), Color::Hex(0x8FDBFF),
                             Color::Hex(0xA8F0A0), Color::Hex(0xFFB787)};

/// Makes `object` show a number that a `Control` moves. It is ringed while it is selected.
template <class Control>
Text& AddNumber(Object& object, Ref<SelectionRecord> record, float radius) {
  Text& number = kit::WriteOn(object, {.size = 84, .color = kWhite});
  number.sortingOrder = 1;  // over its ring, whose dark inside keeps a gray number legible
  object.Add<Collider>();
  object.Add<Control>();

  Object& ring = object.Add("Ring", {}, object.size + Vec2{8, 8});
  Box& line = ring.Add<Box>(Lerp(theme::kInk, kBlack, 0.7f), radius);
  line.borderWidth = 16;
  line.border = theme::kAccent;
  ring.Add<ShownWhile>([record, self = Ref<Object>(object)] {
    return record->GetEnum() != SelectedType::None && record->GetGameObject() == self;
  });
  return number;
}

/// Two squares side by side do not say which comes first, so arrows show the way.
void AddArrows(Object& hopscotch) {
  for (int i = 1; i < Count(kHops); ++i) {
    const Vec2 hop = kHops[i] - kHops[i - 1];
    kit::Picture(hopscotch, "Props/Hopscotch/arrow", (kHops[i] - hop / 2) * kSide, {64, 64})
        .Owner()
        .rotation = std::atan2(hop.y, hop.x) * 180 / kPi;
  }
}

void AddHopscotch(Object& board, Ref<SelectionRecord> record) {
  Object& pavement = kit::Picture(board, "Props/Hopscotch/pavement", {0, 122}, {1400, 500}).Owner();
  Object& hopscotch = pavement.Add("Answers");
  auto& table = hopscotch.Add<TableString>();
  Object& squares = hopscotch.Add("AnswersText");

  for (int i = 0; i < Count(kHops); ++i) {
    const Vec2 at = kHops[i] * kSide;
    const Color chalk = kChalks[i % kChalks.size()];
    Object& square = squares.Add("Square", at, {kSide, kSide});
    const Ref<Text> number = AddNumber<QuestionSelectionManager>(square, record, 20);
    table.m_TextRender.push_back(number);
    Object& gap = kit::Picture(square, "Props/Hopscotch/gap", {}, {104, 104}).Owner();
    gap.Get<Image>()->color = chalk;
    gap.Add<ShownWhile>([number] { return number->text.empty(); });
  }
  AddArrows(hopscotch);
}

/// The first number on a sign, and the missing ones on pebbles beside it.
void AddPebbles(const kit::Frame& frame, Ref<SelectionRecord> record) {
  constexpr float kRowY = -260;
  const auto sign = kit::MakeTile(frame.board, "Question", {-530, kRowY}, {290, 208}, frame.palette,
                                  kit::Tile::Look::Sign);
  kit::Localized(sign.object, "HopscotchStart", {0, 54}, {260, 60}, {.size = 48, .color = kWhite});
  sign.object.Add<BoardTextRenderer>().m_render =
      kit::Label(sign.object, "First", {0, -32}, {260, 110}, {.size = 104, .color = kWhite});

  Object& tray = kit::Tray(frame.board, "Options", {172, kRowY}, {1056, 220});
  for (const Vec2 at : kit::Grid(5, 5, {176, 176}, {28, 0})) {
    Object& pebble = tray.Add("Option", at, {176, 176});
    pebble.Add<Image>(LoadSprite("Props/Hopscotch/pebble"));
    pebble.Add<SelectAmarelinha>();
    AddNumber<AnswerSelectionManager>(pebble, record, 92);
  }
}

void BuildOrder(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  auto& record = scene.Add("SelectionManager").Add<AssociationSelectionManager>();
  AddHopscotch(frame.board, record);
  AddPebbles(frame, record);
  OnPress<SelectAnswer>(kit::ConfirmFace(scene));

  scene.Add("Elements").Add<ElementLetterString>();
  scene.Add("Collector").Add<SelectionReset>();
  scene.Add("FillContent").Add<FillAmarelinha>();
  scene.Add("CheckContent").Add<CheckContentAmarelinha>().feedback = frame.feedback;
}

}  // namespace

void RegisterHopscotchTemplates() { RegisterTemplate("hopscotch/order", BuildOrder); }

}  // namespace tarovin
