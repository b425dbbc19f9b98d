#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/roles/role.h"
#include "engine/resources.h"
#include "toolkit/collections/decimal.h"

/// Declares the three roles of one field: `IGetName` with `GetName`, `ISetName` with `SetName`, and
/// `IName`, which is both.
#define TAROVIN_FIELD_ROLES(Field, Result, Argument) \
  struct IGet##Field : virtual Role {                \
    virtual Result Get##Field() const = 0;           \
  };                                                 \
  struct ISet##Field : virtual Role {                \
    virtual void Set##Field(Argument value) = 0;     \
  };                                                 \
  struct I##Field : virtual IGet##Field, virtual ISet##Field {}

// The fields of the icon, feedback and level records. Pictures and objects are set by name.
namespace tarovin::Velko::Collections {

namespace Fields {
TAROVIN_FIELD_ROLES(Name, std::string, const std::string&);
TAROVIN_FIELD_ROLES(Description, std::string, const std::string&);
TAROVIN_FIELD_ROLES(Amount, int, int);
TAROVIN_FIELD_ROLES(Bit, bool, bool);
TAROVIN_FIELD_ROLES(X, Decimal, const Decimal&);
TAROVIN_FIELD_ROLES(Y, Decimal, const Decimal&);
TAROVIN_FIELD_ROLES(Z, Decimal, const Decimal&);
TAROVIN_FIELD_ROLES(OffSet, Decimal, const Decimal&);
TAROVIN_FIELD_ROLES(Sprite, Sprite, const std::string&);
TAROVIN_FIELD_ROLES(GameObject, Ref<Object>, const std::string&);

/// A name, for the records that have one.
class Named : public virtual IGetName, public virtual ISetName {
 public:
  std::string GetName() const override { return name_; }
  void SetName(const std::string& name) override { name_ = name; }

 private:
  std::string name_;
};
}  // namespace Fields

namespace Icon::Fields {
TAROVIN_FIELD_ROLES(IsVertical, bool, bool);
TAROVIN_FIELD_ROLES(SilhouetteSprite, Sprite, const std::string&);
}  // namespace Icon::Fields

namespace FeedBack::Fields {
TAROVIN_FIELD_ROLES(Time, Decimal, const Decimal&);
}  // namespace FeedBack::Fields

/// Named switches, and named lists of texts, for a template's own use.
using RegisterMap = std::map<std::string, bool>;
using FreeUseMap = std::map<std::string, std::vector<std::string>>;

namespace Activity::Fields {
TAROVIN_FIELD_ROLES(Flag, int, int);
TAROVIN_FIELD_ROLES(IsCorrect, bool, bool);
TAROVIN_FIELD_ROLES(AmountOfLife, int, int);
TAROVIN_FIELD_ROLES(AmountOfMission, int, int);
TAROVIN_FIELD_ROLES(Registers, const RegisterMap&, RegisterMap);
TAROVIN_FIELD_ROLES(FreeUse, const FreeUseMap&, FreeUseMap);

struct IGetDeltaTime : virtual Role {
  virtual Decimal GetMinTime() const = 0;
  virtual Decimal GetMaxTime() const = 0;
};
struct ISetDeltaTime : virtual Role {
  virtual void SetMinTime(const Decimal& seconds) = 0;
  virtual void SetMaxTime(const Decimal& seconds) = 0;
};
struct IDeltaTime : virtual IGetDeltaTime, virtual ISetDeltaTime {};
}  // namespace Activity::Fields

}  // namespace tarovin::Velko::Collections

#undef TAROVIN_FIELD_ROLES
