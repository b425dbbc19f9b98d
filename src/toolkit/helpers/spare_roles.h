#pragma once

#include <string>
#include <vector>

#include "core/roles/role.h"
#include "engine/resources.h"

// The roles that no shipped component plays: looking one up finds nothing until a scene brings one.
namespace tarovin {

/// A menu bar that can be switched. `ControllerMenu` looks for it on "MenuCanvas".
struct IBarraMenu : virtual Role {
  virtual void LigaSair() = 0;
  virtual void DesligaSair() = 0;
  virtual void EnableMenu() = 0;
  virtual void DisableMenu() = 0;
};

// Not in `Interface`, whose names are seen everywhere: the bingo pools' own roles are called alike.
namespace Velko::Collections::Pools {

/// A pool that is drawn from, one element at a time.
template <class T>
struct IElements : virtual Role {
  virtual std::vector<T> GetAllElements() const = 0;
  virtual std::vector<T> GetCurrentElements() const = 0;
  virtual T GetElement() = 0;
  virtual std::vector<T> GetRemovedElements() const = 0;
};
using IElementColor = IElements<Color>;
using IElementSprite = IElements<Sprite>;
using IElementsString = IElements<std::string>;

}  // namespace Velko::Collections::Pools

namespace Velko::Collections::Activity {

template <class F>
struct IFeedBackCorrect : virtual Role {
  virtual F GetFeedBackCorrect() const = 0;
};
template <class F>
struct IFeedBackWrong : virtual Role {
  virtual F GetFeedBackWrong() const = 0;
};
template <class I>
struct IIconLife : virtual Role {
  virtual I GetIconLife() const = 0;
};
template <class I>
struct IIconMission : virtual Role {
  virtual I GetIconMission() const = 0;
};

}  // namespace Velko::Collections::Activity

namespace Velko::Collections::FeedBack {

template <class F>
struct IFeedBackBehaviour : virtual Role {
  virtual void AddFeedBack(F feedBack) = 0;
  virtual std::vector<F> GetFeedBacks() const = 0;
  virtual F GetFeedBack(const std::string& containsInName) const = 0;
};

}  // namespace Velko::Collections::FeedBack

namespace Velko::Collections::Icon::Behaviour {

struct IIconBehaviour : virtual Role {
  virtual void AddIcon(std::shared_ptr<Role> icon) = 0;
  virtual std::vector<std::shared_ptr<Role>> GetIcons() const = 0;
  virtual std::shared_ptr<Role> GetIcon(const std::string& containsInName) const = 0;
};
template <class T>
struct IIconBehaviourInScene : virtual Role {
  virtual void Init(const T& icon) = 0;
  virtual void Update() = 0;
};
template <class T>
struct IIconBehaviourInSceneAccess : virtual Role {
  virtual T GetIconBehaviour() const = 0;
};

}  // namespace Velko::Collections::Icon::Behaviour
}  // namespace tarovin
