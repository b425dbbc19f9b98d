/*
 * Plays the splash video and waits for its end or a touch, whichever comes first, then stops the
 * player and shows the loading objects.
 */
#include "shell/start/intro.h"

#include "engine/input.h"
#include "engine/services.h"

namespace tarovin {

void PlayVinheta::LoadSceneFromSerial(platform::Video* player) {
  if (player) player->Stop();
  loadingCircle->SetActive(true);
  bundleLoader->SetActive(true);
}

Routine PlayVinheta::HandheldPlay() {
  co_await NextFrame();
  platform::Video& player = Platform().video;
  player.Play("HandheldSplash.mp4");
  co_await Until([&player] { return !player.IsPlaying() || Pointer().wentDown; });
  LoadSceneFromSerial(&player);
}

}  // namespace tarovin
