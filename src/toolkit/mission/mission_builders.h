#pragma once

#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/text.h"
#include "framework/activity/mission.h"
#include "toolkit/glyphs/pooled_words.h"

namespace tarovin {

/// The mission flow for a template that builds its board by code: it takes the place of
/// `Velko_Mission` on the activity root and turns the current mission into objects. The slots and
/// the question need "VelkoPanel" with a child "answers". Once the round is over, the operations
/// named "build" make nothing and leave their list as it is.
class Velko_MissionBuilders : public Velko_Mission {
 public:
  using Objects = std::vector<Ref<Object>>;

  /// The template of one answer, and that of the background of one answer slot.
  Prefab objectMission;
  Prefab objectBackgroundMission;

  /// Replaces the question object, which has a child "Image" and a child "Text" where the mission
  /// has a picture and a text.
  void initQuestion();
  static Ref<Object> getQuestionFather();
  static Ref<Text> getQuestionText() { return getQuestionFather()->FindChild("Text")->Get<Text>(); }
  static Ref<Image> getQuestionImage() {
    return getQuestionFather()->FindChild("Image")->Get<Image>();
  }

  static Ref<Object> getAnswersFather();
  /// Gives every slot a transparent background named "clicked".
  void initButtonBackground() const;

  /// Refills the list with a copy of `objectMission` for each answer, tagged with it.
  Objects& buildGameObjects(Objects& objects) const;
  Objects buildGameObjects() const;
  /// The same with a new `objectMission`.
  Objects& buildGameObject(Objects& objects, Prefab prefab);
  Objects buildGameObject_newRefObjMission(Prefab prefab);
  /// Refills the list with a tagged rectangle for each answer picture. When there are more
  /// pictures than answers it falls back on `buildGameObjects`.
  Objects& buildGameObjectsWithSprites(Objects& objects, bool withImage, bool withString) const;
  /// Dresses existing objects: each gets its answer, its picture, and the answer's text, which one
  /// with other children than a "Text" reads as its color.
  Objects& buildGameObjectsPrefabs(Objects& objects) const;

  /// Tags that are on no object.
  std::vector<std::unique_ptr<Velko_AddMeInObject>> buildAddMeInObject() const;
  std::vector<Respostas> buildAnswers() const;
  /// Tags object k with answer k.
  Objects& swapAnswers(Objects& objects) const;

  /// Pairs each reference with the answer text of the mission object of the same index.
  static std::vector<ObjectsOfAlphaNumeric> getAlphaReferences(const Objects& missionObjects,
                                                               const Objects& references);
  /// Destroys the objects and empties the list at once; the routine waits until they are gone.
  static Routine clearGameObjects(Objects& objects);
};

/// Names its buttons after the current mission's answers, since checkers compare names.
class RenameButtons : public Component {
 public:
  std::vector<Ref<Object>> btns;

 protected:
  void OnStart() override;
};

}  // namespace tarovin
