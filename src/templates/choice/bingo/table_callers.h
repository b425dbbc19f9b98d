#pragma once

#include <string>

#include "core/roles/list_roles.h"
#include "templates/choice/pools.h"

namespace tarovin {

/// Shows a table and hands it what has been drawn so far, whatever the game's state.
class TableCaller : public Component, public ICallObject {
 public:
  Ref<Object> m_table;
  /// The object that carries the pool.
  Ref<Object> m_IElement;

  Routine GetOptions(std::string option) final;

 protected:
  virtual void Fill() = 0;
};

class CallTableString : public TableCaller {
 protected:
  void Fill() override;
};

namespace Game::Bingo {

class CallTableColor : public TableCaller {
 protected:
  void Fill() override;
};

/// Lists the colors' names.
class CallTableColorString : public TableCaller {
 protected:
  void Fill() override;
};

class CallTableSprite : public TableCaller {
 protected:
  void Fill() override;
};

/// Lists the pictures without their names.
class CallTableSpriteString : public TableCaller {
 protected:
  void Fill() override;
};

}  // namespace Game::Bingo
}  // namespace tarovin
