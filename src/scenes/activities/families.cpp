/*
 * Keeps a shared map from template names to scene builders. RegisterFamilies fills it and
 * BuildActivity looks up and runs the builder an activity names, so registration has to come
 * first.
 */
#include "scenes/activities/families.h"

#include <map>

namespace tarovin {
namespace {

using Templates = std::map<std::string, TemplateBuilder>;

}  // namespace

void RegisterTemplate(const std::string& name, TemplateBuilder builder) {
  // A name registered twice keeps only the later builder, without an error.
  ClassState<Templates>()[name] = std::move(builder);
}

void BuildActivity(SceneBuilder& scene, const ActivityEntry& activity) {
  const Templates& templates = ClassState<Templates>();
  const auto found = templates.find(activity.templateName);
  // The end iterator holds no builder to call, so an unregistered name stops here.
  if (found == templates.end()) throw Fault("there is no template \"{}\"", activity.templateName);
  found->second(scene, activity);
}

// The order of these calls matters only if two families register the same name.
void RegisterFamilies() {
  RegisterFoodChainTemplates();
  RegisterLogicTemplates();
  RegisterOptionTemplates();
  RegisterHopscotchTemplates();
  RegisterWritingTemplates();
  RegisterPairTemplates();
  RegisterBingoTemplates();
  RegisterDressUpTemplates();
  RegisterHomesTemplates();
  RegisterStoryTemplates();
  RegisterLyricsTemplates();
  RegisterAssociationTemplates();
  RegisterColorTemplates();
  RegisterPairingTemplates();
  RegisterMemoryTemplates();
  RegisterCuttingTemplates();
  RegisterBuildTemplates();
  RegisterCountingTemplates();
}

}  // namespace tarovin
