#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"

namespace tarovin {

class Component;

/// Runs the routines that components have launched, in the order of their launching.
class Scheduler {
 public:
  /// Runs the first step of `routine` at once.
  Ref<Strand> Launch(Component& owner, Routine routine);
  void StopAll(const Component& owner);

  /// Resumes every routine whose wait is over, and forgets those that have ended.
  void ResumeDue();

  /// Real seconds until the first timed wait ends, `limit` at most.
  double SecondsUntilDue(double limit) const;

 private:
  struct Entry {
    Ref<Component> owner;
    Routine routine;
    Strand strand;
  };

  static bool HasEnded(const Entry& entry);
  static bool IsDue(const Strand& strand);
  static void Run(Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace tarovin
