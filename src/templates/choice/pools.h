#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/director.h"
#include "core/roles/template_roles.h"
#include "core/shuffle.h"
#include "framework/activity/mission.h"

// Pools hold the answers of one mission and give them out one at a time, without repeats. Bingo
// draws from them, and so do some of the choose-the-option fillers.
namespace tarovin {

/// The role of a pool of `T`. Unless `List` says otherwise, its lists are handed out themselves.
template <class T, class List = std::vector<T>&>
struct IElements : virtual Role {
  using Element = T;
  using ElementList = List;

  virtual List GetAllElements() = 0;
  /// Those not drawn yet.
  virtual List GetCurrentElements() = 0;
  /// Those drawn, in the order of drawing.
  virtual List GetRemovedElements() = 0;
  /// Draws one; nothing when the pool is empty.
  virtual std::optional<T> GetElement() = 0;
};

using IElementsString = IElements<std::string>;
using IElementColor = IElements<Color>;
using IElementColorString = IElements<ColorWithString>;
using IElementSpriteString = IElements<SpriteWithString>;

/// A pool of pictures hands out copies of its lists.
struct IElementSprite : IElements<Sprite, std::vector<Sprite>> {
  /// The drawn list itself, for a reader that adds to it.
  virtual std::vector<Sprite>& GetCurrentRemovedElements() = 0;
  /// The current mission's question picture, or none. A bingo pool also empties its list of all
  /// elements then.
  virtual Sprite GetQuestion() = 0;
};

/// What all pools share. One is built once, when it is created, from the mission current then, and
/// opens play. Build it before any component that reads it on creation.
template <class PoolRole>
class Pool : public Component, public PoolRole {
 public:
  using Element = typename PoolRole::Element;
  using ElementList = typename PoolRole::ElementList;

  ElementList GetAllElements() override { return m_Elements; }
  ElementList GetCurrentElements() override { return m_ElementsList; }
  ElementList GetRemovedElements() override { return m_RemovedElements; }

  std::optional<Element> GetElement() override {
    if (m_ElementsList.empty()) return std::nullopt;
    const int index = NextIndex();
    Element drawn = std::move(m_ElementsList[index]);
    m_ElementsList.erase(m_ElementsList.begin() + index);
    m_RemovedElements.push_back(drawn);
    return drawn;
  }

  /// Builds all the lists anew from the current mission, as at creation. A pool that follows the
  /// missions in a way of its own has a `GetMission` of its own, called on its own class.
  void GetMission() { Refill(); }

 protected:
  /// All the elements. Throws a `Fault` for a mission that does not hold them.
  virtual std::vector<Element> Build(Missao& mission) = 0;
  /// Which of the remaining elements is drawn next.
  virtual int NextIndex() { return RandomInt(0, Count(m_ElementsList)); }
  virtual bool OpensPlay() const { return true; }

  void OnCreate() override { Refill(); }
  /// Builds the lists from the current mission, and opens play if this pool does.
  void Refill() {
    if (OpensPlay()) Director().StartGame();
    m_ElementsList = m_Elements = Build(CurrentMission());
    m_RemovedElements.clear();
  }
  /// Takes the list of all elements from the mission current by now. The draws go on as they were.
  void Reread() { m_Elements = Build(CurrentMission()); }

  std::vector<Element> m_Elements;
  std::vector<Element> m_ElementsList;
  std::vector<Element> m_RemovedElements;
};

/// Shuffles the mission's own answers and gives their texts.
std::vector<std::string> ShuffledAnswers(Missao& mission);
/// The texts of its first answers, as many as the number that is its question.
std::vector<std::string> CountedAnswers(const Missao& mission);

/// Every answer. One of the form "recorded;called" is drawn as its second part and listed among the
/// drawn as its first.
class ElementsString : public Pool<IElementsString> {
 public:
  std::optional<std::string> GetElement() override;

 protected:
  std::vector<std::string> Build(Missao& mission) override { return ShuffledAnswers(mission); }
};

/// The first letter of every answer.
class InitialLetterStringElementsBehaviour : public ElementsString {
 protected:
  std::vector<std::string> Build(Missao& mission) override;
};

// In the pools below, "counted" means as many as the number that is the mission's question.

/// The counted answers in their authored order. It leaves the game state alone, and `FillContent`
/// moves it on to the current mission.
class ElementLetterString : public Pool<IElementsString>, public IFillContent {
 public:
  void FillContent() override { Reread(); }

 protected:
  std::vector<std::string> Build(Missao& mission) override { return CountedAnswers(mission); }
  bool OpensPlay() const override { return false; }
};

/// Marks a pool that only the teacher's screen has.
struct ElementStringOnlyTeacher : Component {};

namespace Game::Bingo {

/// The colors of the counted answers ("255,128,0/orange"), picked at random.
class ElementsColor : public Pool<IElementColor> {
 protected:
  std::vector<Color> Build(Missao& mission) override;
};

/// Every answer's color with its name.
class ElementsColorString : public Pool<IElementColorString> {
 protected:
  std::vector<ColorWithString> Build(Missao& mission) override;
};

/// The counted answer pictures, picked at random; none when the mission has none.
class ElementsSprite : public Pool<IElementSprite> {
 public:
  std::vector<Sprite>& GetCurrentRemovedElements() override { return m_RemovedElements; }
  Sprite GetQuestion() override;

 protected:
  std::vector<Sprite> Build(Missao& mission) override;
};

/// The counted answer pictures, which are footprints, in their authored order. A footprint is drawn
/// as itself but listed among the drawn as the animal that left it.
class ElementsSpritePegada : public ElementsSprite {
 public:
  /// Entry i is the partner of remaining footprint i.
  std::vector<Sprite> m_ElementsListAnimals;

  std::optional<Sprite> GetElement() override;

 protected:
  std::vector<Sprite> Build(Missao& mission) override;
  int NextIndex() override { return lastIndex_ = ElementsSprite::NextIndex(); }

 private:
  int lastIndex_ = 0;
};

/// The counted answers, picture and text. They are shuffled once and drawn in that order.
class ElementsSpriteString : public Pool<IElementSpriteString> {
 protected:
  std::vector<SpriteWithString> Build(Missao& mission) override;
  int NextIndex() override { return 0; }
};

}  // namespace Game::Bingo
}  // namespace tarovin
