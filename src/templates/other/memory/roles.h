#pragma once

#include <optional>
#include <string>

#include "core/roles/role.h"
#include "engine/resources.h"

// What the pieces of the memory game know of each other.
namespace tarovin {

/// The object that carries the builder, the filler, the starter, the selection and the checker.
inline constexpr const char* kMemoryGameManager = "MemoryGameManager";

/// What makes a pair.
enum class MGEnumOption {
  simple,    ///< The two copies of one mission's card. Their key is its flag.
  compound,  ///< The cards of two missions. Their key is the first answer.
};

struct MGCard {
  std::string name;
  std::string value;  ///< The key that it shares with its partner.
  Sprite cardBack;
  Sprite cardFront;
  Ref<Object> cardTransform;
};

struct IBuildMemoryGame : virtual Role {
  virtual void BuildMemoryGame(MGEnumOption option) = 0;
};

struct IFillMGContent : virtual Role {
  virtual void FillMGContent(MGEnumOption option) = 0;
};

struct IMemoryCard : virtual Role {
  virtual MGCard& card() = 0;
};

struct ITurnAnimations : virtual Role {
  /// Turns the card over and lets it be pressed.
  virtual void TurnAnimation() = 0;
  /// Turns it over unless the pupil has turned it up.
  virtual void TurnAnimationShow() = 0;
};

/// The attempt that is being made.
struct IMGCardSelection : virtual Role {
  /// Whether the cards take presses.
  virtual bool& isClickedCards() = 0;
  virtual std::optional<MGCard>& firstRef() = 0;
  virtual std::optional<MGCard>& secondRef() = 0;
  virtual void AddCardSelection(const MGCard& card) = 0;
  virtual void ClearCardSelection() = 0;
};

struct IStartCountdown : virtual Role {
  virtual Routine StartCountdown() = 0;
};

struct ICorrectAnimation : virtual Role {
  virtual Routine CorrectAnimation() = 0;
};

struct IMGShowCards : virtual Role {
  virtual void ShowCards() = 0;
};

}  // namespace tarovin
