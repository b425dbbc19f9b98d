#pragma once

#include "core/roles/service_roles.h"
#include "core/singleton.h"

// An answer flow that runs through the event hub, for templates that have no `Judge`. The fixed
// sequences live here; a template's manager plugs its own steps in between.
namespace tarovin {

/// Runs the start-up and the sequences of a right and of a wrong answer. Both answers pause the
/// game, and it is for the manager's hooks to start it again.
class NeltoActivityConfiguration : public Singleton<NeltoActivityConfiguration> {
 public:
  /// The two start-up hooks, and then the set-up of the banners.
  void startUp() { Launch(StartUpSequence()); }

  /// Effect, first hook, banner, hit; then the finalization, or else the second hook.
  Routine updateCorrect();
  /// Effect, first hook, miss, banner, second hook.
  Routine updateError();

  /// How far that verdict's banner slides.
  static float _fbD(bool _isCorrect);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  static Routine StartUpSequence();
  static Routine ShowBanner(bool right);

  Ref<IFinalization> managerFinalization_;
};

/// Turns a verdict that is raised on `_evento_verificaAcerto` into one of those two sequences.
class NeltoChecksConfiguration : public Singleton<NeltoChecksConfiguration> {
 public:
  Routine verificarAcerto(bool _acertou);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct INeltoExtensionActivityConfiguration : virtual Role {
  virtual Routine startUpInitial() = 0;
  virtual Routine startUpEnd() = 0;
  virtual Routine updateCorrectInitial() = 0;
  virtual Routine updateCorrectEnd() = 0;
  virtual Routine updateWrongInitial() = 0;
  virtual Routine updateWrongEnd() = 0;
};

/// The base of a template's manager: its six routines are the hooks while it is enabled. Of several
/// managers, the one enabled last takes part. A manager calls `startUp` in its `OnStart`.
class NeltoExtensionActivityConfiguration : public Component,
                                            public INeltoExtensionActivityConfiguration {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarovin
