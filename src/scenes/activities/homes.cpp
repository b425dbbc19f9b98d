#include "scenes/activities/families.h"
#include "templates/choice/btn_down.h"
#include "templates/other/homes/mission.h"
#include "widgets/answer_displays.h"

namespace tarovin {
namespace {

using namespace OndeMoramos;

constexpr int kPieces = 4;
/// Two cards more than slots: they come from other homes, and the shadow tells them apart.
constexpr int kCards = 6;
/// Side by side, the slots show a whole picture of 800 x 400.
constexpr Vec2 kSlotSize{200, 400};
constexpr Vec2 kCardSize{160, 296};

Object& AddCards(const kit::Frame& frame, Collector& collector) {
  Object& answers = frame.board.Add("Answers", {440, 6});
  auto& cards = answers.Add<AnswersContent>().m_spritesContent;
  for (const auto& place : kit::TileGrid(answers, "Card", kCards, 3, kCardSize, frame.palette,
                                         kit::Tile::Look::Slot, {20, 36})) {
    place.object.Add<Collider>();
    Object& body = kit::MakeTile(place.object, "Body", {}, kCardSize, frame.palette).object;
    auto& card = place.object.Add<SpritesContent>();
    card.m_MyObject = body;
    card.m_spriterRender = kit::Picture(body, "", {}, kCardSize - Vec2{32, 32});
    card.m_Select = place.AddMarker();
    card.m_Collector = collector;
    cards.emplace_back(card);
  }
  return answers;
}

void AddSlots(Object& panel, QuestionContent& row, Collector& collector,
              const kit::Palette& palette) {
  for (const Vec2 at : kit::Grid(kPieces, kPieces, kSlotSize, {})) {
    Object& place = panel.Add("Slot", at + Vec2{0, -136}, kSlotSize);
    const auto hollow = kit::MakeTile(place, "Hollow", {}, kSlotSize - Vec2{12, 12}, palette,
                                      kit::Tile::Look::Slot);
    kit::Icon(hollow.object, "puzzle", {}, 90, palette.main);

    place.Add<Collider>();
    auto& slot = place.Add<QuestionBehaviour>();
    // A pixel wider than its slot, so that no seam shows between two pieces.
    slot.m_renderer = kit::Picture(place, "", {}, kSlotSize + Vec2{1, 2});
    slot.m_Collector = collector;
    row.m_questionBehaviour.emplace_back(slot);
  }
}

/// The shadow of a home, and its picture in four strips to put in order among strips of others.
/// The shadow goes unnamed: which home it is, is for the pupil to see.
void BuildHomes(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  auto& collector = scene.Add("Collector").Add<Collector>();
  AddCards(frame, collector);

  Object& panel = kit::Panel(frame.board, "Question", {-276, 4}, {848, 736}, frame.palette);
  auto& row = panel.Add<QuestionContent>();
  row.m_RenderSilhueta = kit::Picture(panel, "", {0, 214}, {520, 260});
  row.m_RenderSilhueta->flatColor = frame.palette.deep;
  AddSlots(panel, row, collector, frame.palette);

  scene.Add("FillContent").Add<FillContentActivity>().m_QuestionContent = row;
  auto& checker = scene.Add("CheckContent").Add<CheckContent>();
  checker.m_ICollector = collector;
  checker.QuestionContent = row;
  checker.feedback = frame.feedback;
  OnPress<SelectAnswer>(kit::ConfirmFace(scene));
}

}  // namespace

void RegisterHomesTemplates() { RegisterTemplate("homes/strips", BuildHomes); }

}  // namespace tarovin
