/*
 * Checks that the music player survives a change of scene without being doubled, and that music
 * and effects obey separate settings.
 */
#include "framework/audio/music.h"

#include <gmock/gmock.h>

#include "scenes/kit/persistent.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using Music = SceneTest;

TEST_F(Music, OnePlayerOutlivesTheScenesAndHeedsItsTwoSwitches) {
  // Both scenes add a player, and the second must give way to the one that was kept.
  for (const char* scene : {"First", "Second"}) Show(kit::AddMusic, scene);
  ASSERT_EQ(FindAll<ControleMusicaGlobal>().size(), 1u);
  const AudioSource& effects = *ControleMusicaGlobal::musicManager()->asFX;

  MusicPlayer()->PlayMusica();
  MusicPlayer()->TocarFX(SonsFX::Acerto);
  MusicPlayer()->TocarFXOneShot(5);
  EXPECT_EQ(effects.clip.path, "Effects/right") << "a one-shot does not cut the effect";
  EXPECT_TRUE(effects.IsPlaying());
  MusicPlayer()->PausarFX(SonsFX::Erro);
  EXPECT_FALSE(effects.IsPlaying());

  Settings().SetInt("Music", 1);
  Settings().SetInt("Sound", 0);
  MusicPlayer()->TocarFX(SonsFX::Clique);
  MusicPlayer()->TocarFXOneShot(4);
  for (int i = 0; i < 2; ++i) MusicPlayer()->PlayMusica();
  // The first PlayMusica left no entry because music was still off. Both effects after the switch
  // are silent, and asking twice for the music starts it once.
  EXPECT_THAT(app->platform.played, ElementsAre("Effects/right", "Effects/card", "Music/theme"));
}

}  // namespace
}  // namespace tarovin
