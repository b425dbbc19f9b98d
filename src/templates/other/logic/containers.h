#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "engine/object.h"

namespace tarovin::Game::FoodChain {

/// Frees every item of a tray and hides its highlights.
struct IClearSelect : virtual Role {
  virtual void ClearSelect() = 0;
};

}  // namespace tarovin::Game::FoodChain

namespace tarovin::Game::LogicSprite {

inline constexpr const char* kTray = "ConjuntoResponse";
inline constexpr const char* kGrid = "ConjuntoAnswer";

/// The children of a layout: the slots of a tray or the cells of a grid.
using Places = std::vector<std::reference_wrapper<Object>>;

/// Those of the container on the object `container`. Throws a `Fault` while it has no layout.
Places PlacesOf(const char* container);
/// The different texts of the items on the tray, in ascending order.
std::vector<std::string> TrayTexts();
/// Whether a cell was filled in advance.
bool IsGiven(const Object& cell);
/// Whether every cell of the grid keeps its rule.
bool AllCellsPass();

/// Fires the animator trigger "win" or "wrong" of every place.
struct IContainer : virtual Role {
  virtual void WinContainer() = 0;
  virtual void ErrorContainer() = 0;
};

/// Fills and empties the places of whichever layout was chosen for the round.
class SpriteContainer : public Component,
                        public ISetSpriteList,
                        public ISetStringList,
                        public IFillContent,
                        public IGameObject,
                        public IReset,
                        public IAnyObjects<std::string>,
                        public IContainer {
 public:
  /// The layout in use.
  Ref<Object> m_ObjectArrayResponse;

  /// Shows that layout and uses it from now on.
  void SetGameObject(Ref<Object> layout) override;
  Ref<Object> GetGameObject() const override { return m_ObjectArrayResponse; }
  /// Collects the layout's places. It is called once, before the first deal.
  void FillContent() override;

  /// A list that is longer than the layout is a `Fault`.
  void SetSpriteList(const std::vector<SpriteWithString>& list) override;
  void SetStringList(const std::vector<std::string>& list) override;
  /// Empties every place and lets it take presses.
  void Reset() override;

  void ObjectOn(std::string /*text*/) override {}
  void ObjectOff(std::string /*text*/) override {}
  void WinContainer() override { Trigger("win"); }
  void ErrorContainer() override { Trigger("wrong"); }

 protected:
  std::vector<Ref<Object>> places_;

 private:
  void RequireRoomFor(int items) const;
  void Trigger(const std::string& trigger) const;
};

/// On "ConjuntoResponse": the tray.
class SpriteResponseContainer : public SpriteContainer, public FoodChain::IClearSelect {
 public:
  /// Mark the slots with that text as used, or as free. Either way they lose their highlight.
  void ObjectOn(std::string text) override { MarkAll(text, true); }
  void ObjectOff(std::string text) override { MarkAll(text, false); }
  void ClearSelect() override;
  /// Also frees every slot.
  void Reset() override;

 private:
  void MarkAll(const std::string& text, bool used) const;
};

/// On "ConjuntoAnswer": the grid.
class SpriteAnswerContainer : public SpriteContainer, public ISetSpriteWithString {
 public:
  /// Fixes a given in a random cell of the next band: cells 0 to 2, then 3 to 8, 9 to 14 and so on.
  /// A draw beyond the last cell places nothing.
  void SetSpriteWithString(const SpriteWithString& item) override;
  /// Also goes back to the first band.
  void Reset() override;

 private:
  struct Band {
    int min = 0;
    int max = 3;
  };

  Band band_;
};

}  // namespace tarovin::Game::LogicSprite
