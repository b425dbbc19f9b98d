#pragma once

#include "engine/event.h"

namespace tarovin {

enum class chronometer { ADD, SUBTRACT };

/// Counts seconds of game time up or down and keeps them ready for display. A count down from T
/// shows T to 0 and ends a second after that; a count up goes on until it is stopped.
class Velko_Chronometer : public Component {
 public:
  /// The one created last. Logs when there is none.
  static Ref<Velko_Chronometer> Instance();

  Event<> chronometerStart;
  Event<> chronometerEnd;
  /// What the next second will show.
  int currentTime = 0;
  int minutes = 0;
  int seconds = 0;

  /// Down from the current round's time, or up from 0. A count under way is given up.
  void init(chronometer _chronometer);
  void init(int _time, chronometer _chronometer);
  /// Raises `chronometerEnd`. Disabling the component does this too.
  void stopChronometer();

 protected:
  void OnCreate() override;
  void OnDisable() override { stopChronometer(); }

 private:
  Routine Run(int time, int step);
};

}  // namespace tarovin
