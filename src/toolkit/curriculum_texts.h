#pragma once

#include <string>

#include "core/language.h"

// Two more text tables, for a bundle that brings what the activities teach.
namespace tarovin {

/// By activity number.
class LearningObjectives : public MessageHolder<LearningObjectives, int> {
 public:
  void SetupLearningObjectives(const TextAsset& asset) { Setup(asset); }
};

class ActivityDescriptors : public MessageHolder<ActivityDescriptors, std::string> {
 public:
  void SetupDescriptors(const TextAsset& asset) { Setup(asset); }
};

}  // namespace tarovin
