#pragma once

#include "engine/scene.h"

namespace tarovin {

/// Sees to it that a pupil's new layout reaches the backend.
class JigsawDataHandler : public Component {
 public:
  /// Bound to the controls that leave the jigsaw.
  void HandleData();
};

/// On the carrier "DataSender", which outlives the screen: it sends the pieces that have moved,
/// and then removes its object.
class JigsawDataSender : public Component {
 protected:
  void OnCreate() override { Launch(UpdateJigsawData()); }

 private:
  Routine UpdateJigsawData();
};

}  // namespace tarovin
