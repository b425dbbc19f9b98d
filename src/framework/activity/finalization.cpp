/*
 * Closes and sends the activity's record, then builds the end screen from the reply. The user may
 * leave during the waits, so the root is looked up again before anything is shown.
 */
#include "framework/activity/finalization.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/event_list.h"
#include "core/scene_names.h"
#include "engine/scene.h"
#include "framework/activity/end_screen.h"
#include "framework/audio/music.h"
#include "session/result_log.h"

namespace tarovin {

Routine ManagerFinalization::Finalization() {
  // A second call ends here, so the result is sent and the end screen made only once.
  if (std::exchange(started_, true)) co_return;

  const auto log = Require<ILog>("ActivityAttributes");
  log->FinishActivity(true);
  log->SendLog();
  co_await Until([] { return LogHandler::logSent(); });
  // A missing reply becomes a default one, so the end screen still appears.
  const DTOLogResponse reply = LogHandler::responseInfo().value_or(DTOLogResponse{});

  co_await Seconds(manner_.secondsBeforeEndScreen);
  if (!Find(kActivityRoot)) co_return;  // the activity is being left
  MusicPlayer()->TocarFX(SonsFX::Finalizacao);

  const auto chosen = MapDataHolder::Instance();
  // The area's id is read only when an area was chosen without a guide.
  const bool ofArea =
      !manner_.alwaysGuidesEndScreen && !chosen->CurrentGuide && chosen->CurrentArea;
  const std::string host = ofArea ? MascotOf(chosen->CurrentAreaId()) : kGuidesHost;
  Instantiate(LoadPrefab(EndScreenPath(host))).Get<GameFinalizer>()->SetFinalizationCanvas(reply);

  Events().DisableMenu.Raise();
  if (manner_.pausesGame) Director().PauseGame();
}

}  // namespace tarovin
