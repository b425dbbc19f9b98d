#pragma once

#include <string>

#include "core/roles/template_roles.h"
#include "engine/physics.h"
#include "framework/content/level_model.h"
#include "templates/other/cutting/flying_object.h"

namespace tarovin {

/// Follows the pointer while the game plays. During a swipe that began on "ColisorNinja" it cuts
/// every answer that it crosses, and has the main camera's `IContentVerifier` judge it.
///
/// Its object has a swept trigger, an idle trail as child 0 and a cutting trail as child 1.
class NinjaBlade : public Component {
 protected:
  explicit NinjaBlade(std::string trailLayer) : trailLayer_(std::move(trailLayer)) {}

  virtual void Cut(IContentVerifier& verifier, const Respostas& answer,
                   NinjaObjectEngine& object) = 0;

  void OnStart() override { SetSwiping(false); }
  void OnUpdate() override;
  void OnContact(Collider& other) override;

 private:
  void FollowPointer();
  void SetSwiping(bool swiping);

  std::string trailLayer_;
  bool canShoot_ = false;
  bool wasPlaying_ = false;
};

/// For objects whose answers are marked right or wrong.
class NinjaCutEngine : public NinjaBlade {
 public:
  NinjaCutEngine() : NinjaBlade("foreground") {}

 protected:
  void Cut(IContentVerifier& verifier, const Respostas& answer,
           NinjaObjectEngine& object) override {
    verifier.VerifyContent(answer.GetCorreto(), answer.GetResposta());
    object.InstantiateCut(answer.GetCorreto());
  }
};

/// For objects that are looked up in a list of targets.
class NinjaCutEngineList : public NinjaBlade {
 public:
  NinjaCutEngineList() : NinjaBlade("Foreground") {}

 protected:
  void Cut(IContentVerifier& verifier, const Respostas& answer,
           NinjaObjectEngine& object) override {
    verifier.VerifyContent(answer.resposta);
    object.InstantiateCut();
  }
};

}  // namespace tarovin
