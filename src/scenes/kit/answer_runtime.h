#pragma once

#include "scenes/kit/activity_frame.h"

namespace tarovin::kit {

/// What a scene that is run by hooks needs around its manager: the runtime's two components and the
/// two banners. The frame's mascot and hits bar answer its verdicts too.
///
/// Call it before the manager is added, so that the hooks are the manager's.
void AnswerRuntime(SceneBuilder& scene, const Frame& frame);

}  // namespace tarovin::kit
