#pragma once

#include <string>

#include "engine/scene.h"

// The objects that outlive the scene that brings them. A second copy of any of them does no harm.
namespace tarovin::kit {

/// A canvas of its own, for something that is to be kept through scene loads.
Object& LastingCanvas(SceneBuilder& scene, const std::string& name, int depth);

/// "MaskCanvas", with the scene transitioner.
void AddMask(SceneBuilder& scene);

/// "DataHolder", with the selection, the permissions and the languages.
void AddDataHolder(SceneBuilder& scene);

/// Sees to it that there is a player of music and effects.
void AddMusic(SceneBuilder& scene);

}  // namespace tarovin::kit
