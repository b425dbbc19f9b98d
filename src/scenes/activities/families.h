#pragma once

#include <functional>
#include <string>

#include "scenes/kit/activity_frame.h"

// The template families. Each function registers the game scenes of one family's variants under the
// names that the catalogue uses.
namespace tarovin {

using TemplateBuilder = std::function<void(SceneBuilder&, const ActivityEntry&)>;
void RegisterTemplate(const std::string& name, TemplateBuilder builder);

/// Builds the game scene of `activity` with its template.
void BuildActivity(SceneBuilder& scene, const ActivityEntry& activity);

void RegisterFamilies();

void RegisterBingoTemplates();
void RegisterFoodChainTemplates();
void RegisterLogicTemplates();
void RegisterOptionTemplates();
void RegisterHopscotchTemplates();
void RegisterWritingTemplates();
void RegisterPairTemplates();
void RegisterDressUpTemplates();
void RegisterHomesTemplates();
void RegisterStoryTemplates();
void RegisterLyricsTemplates();
void RegisterAssociationTemplates();
void RegisterColorTemplates();
void RegisterPairingTemplates();
void RegisterMemoryTemplates();
void RegisterCuttingTemplates();
void RegisterBuildTemplates();
void RegisterCountingTemplates();

}  // namespace tarovin
