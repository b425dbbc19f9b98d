/*
 * Turns the current mission into a question object and a list of answer objects. Each answer
 * object carries a tag with its answer, which later steps read back or replace. The question is
 * one shared object that is replaced with each call, while the answer objects are kept in the
 * caller's list. Refilling that list only drops its references, so destroying the earlier objects
 * is a separate step.
 */
#include "toolkit/mission/mission_builders.h"

#include "toolkit/helpers/ui_setup.h"

namespace tarovin {
namespace {

using Objects = Velko_MissionBuilders::Objects;
using namespace Velko_GM;

constexpr Vec2 kQuestionTextSize{1000, 50};

Routine LetRemovalsEnd() { co_await Seconds(0.1); }

// Gives the question a type of its own, so that its entry in ClassState is not shared with another
// Ref<Object>.
struct Question {
  Ref<Object> object;
};

}  // namespace

void Velko_MissionBuilders::initQuestion() {
  Ref<Object>& question = ClassState<Question>().object;
  if (question) question->Destroy();

  const Missao& mission = getCurrentMission();
  const std::string text = mission.GetPergunta();
  question = NewObject(text.empty() ? mission.imagem.name : text);
  if (getStructure()->icone.IsCanvas()) {
    question->size = kDefaultRectangle;
    SetParent(*question, *Velko_EstruturaNiveis::MyCanvasPanel());
  } else {
    // Its children are measured in pixels in the world too.
    question->scale /= kPixelsPerUnit;
  }

  if (mission.imagem) {
    _setImage(*_instantiateWithComponent<Image>("Image", question).Get<Image>(), mission.imagem);
  }
  if (!text.empty()) {
    Object& label = _instantiateWithComponent<Text>("Text", question);
    _setText(*_setRectTransform(label, kQuestionTextSize, {1, 1}).Get<Text>(), text);
  }
}

Ref<Object> Velko_MissionBuilders::getQuestionFather() { return ClassState<Question>().object; }

Ref<Object> Velko_MissionBuilders::getAnswersFather() {
  return Velko_EstruturaNiveis::MyCanvasPanel()->FindChild("answers");
}

void Velko_MissionBuilders::initButtonBackground() const {
  if (!objectBackgroundMission) return;
  for (Object& slot : getAnswersFather()->Children()) {
    Object& background = Instantiate(objectBackgroundMission, slot);
    background.name = "clicked";
    background.Get<Renderer>()->color = kWhite.WithAlpha(0);
  }
}

Objects& Velko_MissionBuilders::buildGameObjects(Objects& objects) const {
  if (_endOfRound()) return objects;
  objects.clear();
  for (const Respostas& answer : getCurrentMission().respostas) {
    objects.emplace_back(Instantiate(objectMission))->Add<Velko_AddMeInObject>(answer);
  }
  return objects;
}

Objects Velko_MissionBuilders::buildGameObjects() const {
  Objects objects;
  return buildGameObjects(objects);
}

Objects& Velko_MissionBuilders::buildGameObject(Objects& objects, Prefab prefab) {
  // The prefab stays set for later builds, even when the round is over and nothing is built now.
  objectMission = std::move(prefab);
  return buildGameObjects(objects);
}

Objects Velko_MissionBuilders::buildGameObject_newRefObjMission(Prefab prefab) {
  objectMission = std::move(prefab);
  return buildGameObjects();
}

Objects& Velko_MissionBuilders::buildGameObjectsWithSprites(Objects& objects, bool withImage,
                                                            bool withString) const {
  if (_endOfRound()) return objects;
  const Missao& mission = getCurrentMission();
  // Past this line each picture has an answer of the same index, so the loop can index both lists.
  // Two pictures for three answers make two objects; four pictures for three answers make three
  // copies of objectMission instead.
  if (mission.respostasSprites.size() > mission.respostas.size()) return buildGameObjects(objects);

  objects.clear();
  for (int k = 0; k < Count(mission.respostasSprites); ++k) {
    Object& object = _instantiateWithComponent<Velko_AddMeInObject>(fmt::format("Answer_{}", k));
    object.layer = "UI";
    object.Get<Velko_AddMeInObject>()->myResponse = mission.respostas[k];
    if (withImage) object.Add<Image>(mission.respostasSprites[k]);
    if (withString) {
      _setText(*_instantiateWithComponent<Text>("Text", object).Get<Text>(),
               mission.respostas[k].GetResposta());
    }
    objects.emplace_back(object);
  }
  return objects;
}

Objects& Velko_MissionBuilders::buildGameObjectsPrefabs(Objects& objects) const {
  if (_endOfRound()) return objects;
  const Missao& mission = getCurrentMission();
  for (int k = 0; k < Count(mission.respostas); ++k) {
    // The caller's list must hold an object with an Image and a tag for each answer.
    const Object& object = *At(objects, k);
    const Respostas& answer = mission.respostas[k];
    Image& image = *object.Get<Image>();
    object.Get<Velko_AddMeInObject>()->myResponse = answer;
    if (const auto label = object.FindChild("Text")) {
      label->Get<Text>()->text = answer.GetResposta();
      label->Get<Text>()->sortingOrder = image.sortingOrder + 1;
    } else if (object.ChildCount() > 0) {
      // Children but no "Text" mark an object that shows its answer as a color. An object without
      // children gets neither text nor color.
      image.color = ColorExtension::stringToColor(answer.GetResposta());
    }
    image.sprite = At(mission.respostasSprites, k);
  }
  return objects;
}

// The caller owns the tags. There are none once the round is over, since buildAnswers is then
// empty.
std::vector<std::unique_ptr<Velko_AddMeInObject>> Velko_MissionBuilders::buildAddMeInObject()
    const {
  std::vector<std::unique_ptr<Velko_AddMeInObject>> tags;
  for (const Respostas& answer : buildAnswers()) {
    tags.push_back(std::make_unique<Velko_AddMeInObject>(answer));
  }
  return tags;
}

std::vector<Respostas> Velko_MissionBuilders::buildAnswers() const {
  return _endOfRound() ? std::vector<Respostas>() : getCurrentMission().respostas;
}

// Deals the answers out in list order, so shuffling the list first changes which object gets
// which. Unlike the build operations it does not look for the end of the round, so call it while a
// mission is current.
Objects& Velko_MissionBuilders::swapAnswers(Objects& objects) const {
  for (int k = 0; k < Count(objects); ++k) {
    objects[k]->Get<Velko_AddMeInObject>()->myResponse = At(getCurrentMission().respostas, k);
  }
  return objects;
}

std::vector<ObjectsOfAlphaNumeric> Velko_MissionBuilders::getAlphaReferences(
    const Objects& missionObjects, const Objects& references) {
  std::vector<ObjectsOfAlphaNumeric> records;
  for (int k = 0; k < Count(missionObjects); ++k) {
    const Respostas& answer = missionObjects[k]->Get<Velko_AddMeInObject>()->myResponse;
    records.push_back({At(references, k), answer.GetResposta()});
  }
  return records;
}

Routine Velko_MissionBuilders::clearGameObjects(Objects& objects) {
  // The list is emptied before the first Destroy. As this function is not itself a coroutine, both
  // happen during the call, and only the wait is left to the returned routine.
  for (const auto& object : std::exchange(objects, {})) {
    if (object) object->Destroy();
  }
  return LetRemovalsEnd();
}

void RenameButtons::OnStart() {
  // The names are those of the mission that is current when the component starts; a later mission
  // does not change them.
  for (int i = 0; i < Count(btns); ++i) btns[i]->name = At(CurrentMission().respostas, i).resposta;
}

}  // namespace tarovin
