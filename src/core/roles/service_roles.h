#pragma once

#include "core/roles/template_roles.h"

// The roles through which templates reach the framework.
namespace tarovin {

/// Shows a verdict for `time` seconds and then calls `reset`, which may be empty.
struct IFeedBack : virtual Role {
  virtual Routine feebBackCorrect(float time, Ref<IReset> reset) = 0;
  virtual Routine feebBackWrong(float time, Ref<IReset> reset) = 0;
};

/// Refills the board after a pause and starts play. Found on "NextMission".
struct INextMission : virtual Role {
  virtual Routine nextMission(Ref<IFillContent> first, Ref<IFillContent> second) = 0;
  virtual Routine nextMission(Ref<IFillContent> fillContent) = 0;
};

/// Posts the result and shows the end screen. Found on "NextMission".
struct IFinalization : virtual Role {
  virtual Routine Finalization() = 0;
};

/// Grows the hits bar. Found on "HitsCounter".
struct IHitsIncrementer : virtual Role {
  virtual Routine IncrementHits() = 0;
};

namespace Velko::Collections::Fields {

struct IBoolSetter : virtual Role {
  virtual void SetBool(bool value) = 0;
};

}  // namespace Velko::Collections::Fields

// Found on "ActivityAttributes".
namespace Velko::Collections::Managers::Attributes {

struct IInventoryAttributes : virtual Role {
  virtual void AddHits() = 0;
  virtual int GetHits() const = 0;
  virtual void AddMisses() = 0;
  virtual int GetMisses() const = 0;
};

/// The setters add this frame's real time.
struct ITimeAttributes : virtual Fields::IBoolSetter {
  virtual void SetTotalTime() = 0;
  virtual void SetPausedTime() = 0;
  virtual double GetTotalTime() const = 0;
  virtual double GetPausedTime() const = 0;
};

struct IActivityAttributes : virtual ITimeAttributes, virtual IInventoryAttributes {};

/// The result record of the running activity.
struct ILog : virtual Role {
  virtual void FinishActivity(bool _finished) = 0;
  virtual void InitiateActivity() = 0;
  virtual void SendLog() = 0;
};

}  // namespace Velko::Collections::Managers::Attributes

using Velko::Collections::Managers::Attributes::IActivityAttributes;
using Velko::Collections::Managers::Attributes::ILog;

}  // namespace tarovin
