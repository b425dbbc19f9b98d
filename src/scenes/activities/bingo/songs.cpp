/*
 * Builds the two screens of the song bingos. On the caller's screen each line of the song has two
 * texts: a hidden one that the song board holds, with markers in it, and a visible one. At every
 * late update `Lyrics` copies the first into the second without the markers, and adds a pill for
 * each word newly marked as called. The variants share these builders and differ in their pools
 * and card font size.
 */
#include <set>

#include "framework/activity/mission.h"
#include "scenes/activities/bingo/screens.h"
#include "templates/choice/bingo/song.h"

namespace tarovin::bingo {
namespace {

/// The markers before a word of the lyrics.
constexpr char kWaiting = '_';
constexpr char kCalled = '*';

/// Shows a song's hidden, marked-up lines without their markers. A called word lies on a pill, and
/// the latest on a golden one.
class Lyrics : public Component {
 public:
  struct Line {
    Ref<Text> source;
    Ref<Text> shown;
    /// Which of its words have their pill, by where they start.
    std::set<std::size_t> called;
  };

  std::vector<Line> lines;

 protected:
  void OnLateUpdate() override {
    for (Line& line : lines) Show(line);
  }

 private:
  void Show(Line& line) {
    std::string& plain = line.shown->text;
    std::vector<std::size_t> fresh;
    plain.clear();
    for (const char character : line.source->text) {
      // Starts are counted in the plain text, so markers do not shift them: in "_ab *cd" the
      // called word starts at 3. The set accepts a start once, so rebuilding the line adds no
      // second pill.
      if (character == kCalled && line.called.insert(plain.size()).second) {
        fresh.push_back(plain.size());
      }
      if (character != kCalled && character != kWaiting) plain += character;
    }
    // Pills wait until the line is whole, because placing one measures the full text and looks for
    // the word's end.
    for (const std::size_t start : fresh) AddPill(*line.shown, start);
  }

  void AddPill(const Text& line, std::size_t start) {
    const float left = line.WidthOf(line.text.substr(0, start));
    const float right = line.WidthOf(line.text.substr(0, WordEnd(line.text, start)));
    const Vec2 at = line.Owner().position + Vec2{(left + right - line.WidthOf(line.text)) / 2, 0};
    const Vec2 size{right - left + 12, line.ShownFontSize() * 1.35f};

    // All lines share one latest pill, so a call in one line tones down a pill in another. Before
    // the first call there is none.
    if (latest_) {
      latest_->fill = Lerp(theme::kGo.soft, theme::kGo.main, 0.3f);
      latest_->borderWidth = 0;
    }
    latest_ = Owner().Add("Pill", at, size).Add<Box>(theme::kAccent, 18);
    latest_->borderWidth = 4;
    latest_->border = theme::kInk;
  }

  Ref<Box> latest_;
};

template <class SongPool>
void CallSong(CallerScreen& screen) {
  constexpr Vec2 kSheet{1200, 600};
  Object& object = screen.stage.Add("Board");
  screen.pool.Add<SongPool>().m_Texts = object;
  auto& board = object.Add<BoardStringSong>();
  board.m_current = kWaiting;
  board.m_swap = kCalled;

  auto& lyrics = object.Add<Lyrics>();
  const int lines = Count(Split(CurrentMission().GetPergunta(), ';'));
  const float fontSize = screen.options.Float("textSize", 76);
  const Vec2 size{kSheet.x, kSheet.y / static_cast<float>(lines)};
  for (const Vec2 at : kit::Grid(lines, 1, size, {})) {
    Text& source = object.Add("Source").Add<Text>();
    source.Owner().SetActive(false);
    Text& shown = kit::Label(object, "Line", at, size, {.size = fontSize, .font = Font::Reading});
    shown.Owner().depth = 1;
    shown.lineSpacing = 2;  // no room for a second line: a long one shrinks, and the rest with it
    SameSizeAs(object, shown);
    board.m_Text.emplace_back(source);
    lyrics.lines.push_back({source, shown});
  }

  // This caller takes the end object as `m_spriter`, while the overload with a board sets
  // `m_sprite`, so both fields are set by hand.
  auto& caller = screen.AddCaller<CallObjectsSong>();
  caller.m_board = object;
  caller.m_spriter = screen.end;
}

template <class CardPool, int kFontSize>
void SongCard(CardScreen& screen) {
  screen.pool.Add<CardPool>();
  screen.AddTextCells(kFontSize);
  screen.AddFiller<FillStringSongs>();
}

}  // namespace

void RegisterSongVariants() {
  Register("song", CallSong<ElementsStringSong>, SongCard<ElementsString, 80>);
  Register("number-song", CallSong<NumberSongStringElementBehaviour>,
           SongCard<NumberSongIntegerElementBehaviour, 170>);
}

}  // namespace tarovin::bingo
