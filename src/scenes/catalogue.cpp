/*
 * Reads the built-in catalogue into a list of activities, and finds one by its number or by the
 * name of its scene. Each activity's pictures wait as JSON text in a map beside the list, under
 * the same number, until `ActivityEntry::Pictures` parses them and loads the sprites for the
 * current language. `Options` wraps the free-form part of a catalogue line, and its typed getters
 * share `Get`, which supplies the fallback. `ItemSprite` turns the short references found in those
 * options into sprites.
 */
#include "scenes/catalogue.h"

#include <nlohmann/json.hpp>

#include "core/language.h"
#include "core/scene_names.h"

namespace tarovin {
namespace {

using nlohmann::json;

struct BuiltCatalogue {
  BuiltCatalogue() {
    // Only "options" may be left out of a line: `at` throws for any other missing key, which ends
    // the reading of the whole catalogue.
    for (json& line : json::parse(Platform().files.ReadBuiltIn("catalogue.json"))) {
      entries.push_back({line.at("number"), line.at("area"), line.at("template"),
                         line.at("necessaryHits"),
                         Options(std::make_shared<json>(line.value("options", json::object())))});
      // As text: it is a small fraction of the size, and one activity at a time is played.
      pictures[entries.back().number] = line.at("pictures").dump();
    }
  }

  std::vector<ActivityEntry> entries;
  std::map<int, std::string> pictures;
};

// A JSON null gives an empty sprite, so an answer without a picture still keeps its place in the
// list.
Sprite SpriteOf(const json& picture) {
  if (picture.is_null()) return {};
  Sprite sprite = LoadSprite(picture.at("path"));
  sprite.name = picture.at("name");
  return sprite;
}

}  // namespace

template <class T>
T Options::Get(const std::string& key, T fallback) const {
  // A key that is present with a null value does not count as missing: the conversion throws and
  // the fallback is not used.
  return Has(key) ? values_->at(key).get<T>() : fallback;
}

// A default-constructed `Options` has no values and answers false here, which is what lets `Get`
// dereference the pointer.
bool Options::Has(const std::string& key) const { return values_ && values_->contains(key); }
int Options::Int(const std::string& key, int fallback) const { return Get(key, fallback); }
float Options::Float(const std::string& key, float fallback) const { return Get(key, fallback); }
bool Options::Bool(const std::string& key) const { return Get(key, false); }

std::string Options::String(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

std::vector<std::string> Options::Strings(const std::string& key) const {
  return Get<std::vector<std::string>>(key, {});
}

std::vector<Options> Options::List(const std::string& key) const {
  std::vector<Options> list;
  // `Get` hands out a copy of the array, so moving its elements away leaves the shared values as
  // they were.
  for (json& values : Get<std::vector<json>>(key, {})) {
    list.emplace_back(std::make_shared<json>(std::move(values)));
  }
  return list;
}

Sprite Options::Picture() const {
  return Has("picture") ? ItemSprite(String("picture")) : Sprite{};
}

std::vector<Sprite> Options::Pictures() const {
  std::vector<Sprite> sprites;
  for (const std::string& reference : Strings("pictures")) sprites.push_back(ItemSprite(reference));
  return sprites;
}

std::string ActivityEntry::TextKey(const std::string& key) const {
  return ActivityDigits(number) + "." + key;
}

std::string ActivityEntry::Text(const std::string& key) const {
  return InterfaceContentHolder::Instance().GetValue(TextKey(key));
}

std::vector<SpriteForLevel> ActivityEntry::Pictures() const {
  // Parses and loads anew at each call, so keep the result if it is needed twice.
  const json byLanguage = json::parse(ClassState<BuiltCatalogue>().pictures.at(number));
  std::vector<SpriteForLevel> levels;
  for (const json& round : byLanguage.at(LanguageCode::Get())) {
    levels.push_back({SpriteOf(round.at("level"))});
    for (const json& mission : round.at("missions")) {
      SpriteForMission pictures{SpriteOf(mission.at("question"))};
      for (const json& answer : mission.at("answers"))
        pictures.respostas.push_back(SpriteOf(answer));
      levels.back().listOfMissions.emplace_back(std::move(pictures));
    }
  }
  return levels;
}

const std::vector<ActivityEntry>& Catalogue() { return ClassState<BuiltCatalogue>().entries; }

const ActivityEntry* ActivityNumbered(int number) {
  for (const ActivityEntry& entry : Catalogue()) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

const ActivityEntry* ActivityOfScene(const std::string& scene) {
  // The number is what follows the last underscore: "Game_T12" gives 12. A tail that is no number
  // gives null.
  const auto number = TryParseInt(Replace(Split(scene, '_').back(), "T", ""));
  return number ? ActivityNumbered(*number) : nullptr;
}

Sprite ItemSprite(const std::string& reference) {
  // "sol=sun*3" loads "Items/sun-x3" and names it "sol". Without "=", front and back are the same
  // part, so "sun*3" keeps that as its name.
  const auto parts = Split(reference, '=');
  Sprite sprite = LoadSprite("Items/" + Replace(parts.back(), "*", "-x"));
  if (!sprite) throw Fault("there is no item picture \"{}\"", parts.back());
  sprite.name = parts.front();
  return sprite;
}

}  // namespace tarovin
