#pragma once

#include "core/roles/service_roles.h"
#include "engine/component.h"
#include "engine/services.h"

namespace tarovin::Velko::Collections::Managers::Attributes {

struct Inventory {
  int Hits = 0;
  int Misses = 0;
};

struct Time {
  double TotalTime = 0;  ///< Seconds, the paused ones included.
  double PausedTime = 0;
  bool HasFinished = false;
};

/// The measurements of the running activity, on the object "ActivityAttributes".
class ActivityAttributes : public Component, public IActivityAttributes {
 public:
  void AddHits() override { ++m_Inventory.Hits; }
  int GetHits() const override { return m_Inventory.Hits; }
  void AddMisses() override { ++m_Inventory.Misses; }
  int GetMisses() const override { return m_Inventory.Misses; }

  void SetTotalTime() override { m_Time.TotalTime += FrameTime(); }
  void SetPausedTime() override { m_Time.PausedTime += FrameTime(); }
  double GetTotalTime() const override { return m_Time.TotalTime; }
  double GetPausedTime() const override { return m_Time.PausedTime; }
  /// While it is true, neither time grows.
  void SetBool(bool finished) override { m_Time.HasFinished = finished; }

 private:
  double FrameTime() const { return m_Time.HasFinished ? 0 : Clock().realDelta; }

  Inventory m_Inventory;
  Time m_Time;
};

}  // namespace tarovin::Velko::Collections::Managers::Attributes

namespace tarovin {
using Velko::Collections::Managers::Attributes::ActivityAttributes;
}  // namespace tarovin
