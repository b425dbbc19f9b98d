#pragma once

#include <string>
#include <vector>

#include "core/data_holder.h"
#include "core/director.h"
#include "core/language.h"
#include "core/scenes_transitioner.h"
#include "engine/camera.h"
#include "engine/scroll_view.h"
#include "support/app_test.h"

namespace tarovin {

/// The screens that list what a test makes up, whichever activities are shipped.
class ListingTest : public AppTest {
 protected:
  /// Logs in. The activities from 901 on have names, and some have loader scenes that stay empty.
  void Begin(const std::string& user = "ana", const std::string& language = "ptbr",
             platform::HeadlessOptions screen = {}) {
    Launch(language, std::move(screen));
    LogIn(user);
    for (const char* loader : {"Inicio1_T902", "Inicio1_T903", "Inicio1_902"}) {
      Scenes().Register(loader, [](SceneBuilder&) {});
    }
    ActivityNamesContentHolder::Instance().Setup(R"({"901": "Maçã", "902": "Complete a sequência",
        "903": "Meios de transporte", "904": "Quebra-cabeça do mar", "905": "Quem mora aqui?"})");
  }

  void Open(const std::string& scene) {
    Director().StartGame();
    Holder().Launch(ScenesTransitioner::LoadScene(scene));
    app->Until(scene);
    app->Step();
  }

  /// From now on, requests whose address ends in `path` get this reply.
  void Answer(const std::string& path, const std::string& body, int status = 200) {
    app->platform.intercept = [=](const platform::HttpRequest& request) {
      std::optional<platform::HttpReply> reply;
      if (request.url.ends_with(path)) reply = platform::HttpReply{status, body};
      return reply;
    };
  }

  /// Drags the list by `way` reference pixels and lets it come to rest.
  void Slide(float way) {
    const Vec2 from = ScreenSize() * Vec2{way < 0 ? 0.9f : 0.1f, 0.5f};
    app->Drag(from, from + Vec2{way * ScreenSize().x / kReferenceSize.x, 0});
    app->Wait(2);
  }

  static MapDataHolder& Holder() { return *MapDataHolder::Instance(); }
  /// What scrolls on the screen, and one of its islands or cards.
  static Object& Row() { return *Require<ScrollView>("ScrollView")->content; }
  static Object& Card(int index) { return Row().Child(index); }
};

}  // namespace tarovin
