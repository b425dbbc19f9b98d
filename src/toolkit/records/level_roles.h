#pragma once

#include "core/wire_records.h"
#include "toolkit/records/field_roles.h"

/// Declares the three roles of a list of one kind of record: `IAnswerAccessList` gives a new list
/// of read-only views, `ISetAnswerList` takes the records, and `IAnswerList` is both.
#define TAROVIN_LIST_ROLES(Kind)                                              \
  inline namespace AccessInterfaces {                                         \
  struct I##Kind##AccessList : virtual Role {                                 \
    virtual std::vector<Shared<I##Kind##Access>> Get##Kind##List() const = 0; \
  };                                                                          \
  }                                                                           \
  inline namespace NotUse {                                                   \
  struct ISet##Kind##List : virtual Role {                                    \
    virtual void Set##Kind##List(std::vector<Shared<I##Kind>> list) = 0;      \
  };                                                                          \
  }                                                                           \
  struct I##Kind##List : virtual I##Kind##AccessList, virtual ISet##Kind##List {}

// Each kind of level record has a read-only view, a role with its setters, and one that is both.
// The setters are kept apart, in `NotUse`, because a template should only read.
namespace tarovin::Velko::Collections::Activity {

namespace Common = Collections::Fields;

// clang-format off
inline namespace AccessInterfaces {
struct IAnswerAccess
    : virtual Common::IGetName, virtual Common::IGetDescription, virtual Fields::IGetIsCorrect,
      virtual Fields::IGetFlag, virtual Common::IGetSprite, virtual Common::IGetGameObject {};
}  // namespace AccessInterfaces
inline namespace NotUse {
struct ISetAnswer
    : virtual Common::ISetName, virtual Common::ISetDescription, virtual Fields::ISetIsCorrect,
      virtual Fields::ISetFlag, virtual Common::ISetSprite, virtual Common::ISetGameObject {};
}  // namespace NotUse
struct IAnswer : virtual IAnswerAccess, virtual ISetAnswer {};
TAROVIN_LIST_ROLES(Answer);

inline namespace AccessInterfaces {
struct IMissionAccess
    : virtual Common::IGetName, virtual Common::IGetDescription, virtual Fields::IGetFlag,
      virtual Common::IGetSprite, virtual IAnswerAccessList, virtual Fields::IGetRegisters,
      virtual Fields::IGetFreeUse {};
}  // namespace AccessInterfaces
inline namespace NotUse {
struct ISetMission
    : virtual Common::ISetName, virtual Common::ISetDescription, virtual Fields::ISetFlag,
      virtual Common::ISetSprite, virtual ISetAnswerList, virtual Fields::ISetRegisters,
      virtual Fields::ISetFreeUse {};
}  // namespace NotUse
struct IMission : virtual IMissionAccess, virtual ISetMission {};
TAROVIN_LIST_ROLES(Mission);

inline namespace AccessInterfaces {
struct ILevelAccess
    : virtual Common::IGetName, virtual Common::IGetDescription, virtual Common::IGetSprite,
      virtual Fields::IGetFlag, virtual Fields::IGetAmountOfLife,
      virtual Fields::IGetAmountOfMission, virtual Fields::IGetDeltaTime,
      virtual IMissionAccessList, virtual Fields::IGetFreeUse, virtual Fields::IGetRegisters {};
}  // namespace AccessInterfaces
inline namespace NotUse {
struct ISetLevel
    : virtual Common::ISetName, virtual Common::ISetDescription, virtual Common::ISetSprite,
      virtual Fields::ISetFlag, virtual Fields::ISetAmountOfLife,
      virtual Fields::ISetAmountOfMission, virtual Fields::ISetDeltaTime,
      virtual ISetMissionList, virtual Fields::ISetFreeUse, virtual Fields::ISetRegisters {};
}  // namespace NotUse
struct ILevel : virtual ILevelAccess, virtual ISetLevel {};
TAROVIN_LIST_ROLES(Level);

inline namespace AccessInterfaces {
struct IActivityAccess
    : virtual Common::IGetName, virtual Common::IGetDescription, virtual ILevelAccessList {};
}  // namespace AccessInterfaces
inline namespace NotUse {
struct ISetActivity
    : virtual Common::ISetName, virtual Common::ISetDescription, virtual ISetLevelList {};
}  // namespace NotUse
struct IActivity : virtual IActivityAccess, virtual ISetActivity {};
TAROVIN_LIST_ROLES(Activity);
// clang-format on

}  // namespace tarovin::Velko::Collections::Activity

#undef TAROVIN_LIST_ROLES
