/*
 * Runs one count at a time as a routine that publishes minutes and seconds once a second, between
 * a start and an end event. A new count replaces the old one without raising its end event.
 */
#include "toolkit/mission/chronometer.h"

#include "engine/services.h"
#include "framework/activity/mission.h"

namespace tarovin {

void Velko_Chronometer::OnCreate() { ClassState<Ref<Velko_Chronometer>>() = *this; }

Ref<Velko_Chronometer> Velko_Chronometer::Instance() {
  auto instance = ClassState<Ref<Velko_Chronometer>>();
  if (!instance) LogInfo("Instance NUll");
  return instance;
}

void Velko_Chronometer::init(chronometer _chronometer) {
  const bool up = _chronometer == chronometer::ADD;
  init(up ? 0 : Velko_Mission::instance()->round->GetTempoSeg(), _chronometer);
}

void Velko_Chronometer::init(int _time, chronometer _chronometer) {
  StopRoutines();
  Launch(Run(_time, _chronometer == chronometer::ADD ? 1 : -1));
}

void Velko_Chronometer::stopChronometer() {
  StopRoutines();
  chronometerEnd.Raise();
}

Routine Velko_Chronometer::Run(int time, int step) {
  chronometerStart.Raise();
  // Each second is due by the start, so that the frames' remainders do not add up.
  double due = Clock().now;
  // The field already holds the next value while a second is shown: from 65 the display reads 1
  // and 5 while currentTime is 64. A count down leaves the loop at -1.
  for (currentTime = time; currentTime >= 0;) {
    minutes = currentTime / 60;
    seconds = currentTime % 60;
    currentTime += step;
    co_await Seconds(++due - Clock().now);
  }
  chronometerEnd.Raise();
}

}  // namespace tarovin
