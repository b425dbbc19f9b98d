/*
 * Writes wire records as JSON and reads them back, with one recursive template for each direction.
 * Both choose a branch by the type at compile time and reach a record's members through
 * ForEachMember, which the WIRE_RECORD lines below generate. Write builds an ordered document, so
 * members appear in the order listed there. Anything that does not fit throws while reading, and
 * FromJson turns that into an empty result for the whole text, never a half-filled record.
 */
#include "session/wire_json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/fault.h"
#include "engine/strings.h"

namespace tarovin {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

/// A record's members, named as in the source, which is also how they are named on the wire.
#define WIRE_RECORD(Record, ...)                                        \
  template <class Visitor>                                              \
  void ForEachMember(Record& record, Visitor visit) {                   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WIRE_MEMBER, __VA_ARGS__)) \
  }
// Hands the visitor the member's name as text and the member itself, so `Token` becomes
// visit("Token", record.Token).
#define WIRE_MEMBER(member) visit(#member, record.member);

// A member that is absent from its list is neither written nor read, and nothing reports it.
// Renaming one here changes its key on the wire.
WIRE_RECORD(DTOLoginRequest, Username, Password)
WIRE_RECORD(DTOHubLoginRequest, Username, Slug, Password)
WIRE_RECORD(DTOErrorMessage, Message)
WIRE_RECORD(DTOLoginToken, Token)
WIRE_RECORD(DTOLoginResponse, Name, Role, EducationSystemId, Permissions, Idioms, SerieId, Classes)
WIRE_RECORD(DTOClass, Id, Name, SerieId)
WIRE_RECORD(DTOHubTenants, Name, Slug)
WIRE_RECORD(DTOApplicationVersion, Version, Required, Message)
WIRE_RECORD(DTOUpdateScreenLabels, Message, ButtonLabel)
WIRE_RECORD(DTOUpdateContent, Ptbr, En)
WIRE_RECORD(DTOAssetBundleVersion, Version)
WIRE_RECORD(DTOEducationSystemLogoInfo, Version, EducationSystemId, UrlImage)
WIRE_RECORD(DTOActivityContent, ActivityId, ActivityNumber, ActivityName, NecessaryHits, Life, Star)
WIRE_RECORD(DTOAreaContent, AreaId, ActivityContent)
WIRE_RECORD(DTOActivitiesResponse, AreaContent)
WIRE_RECORD(DTOGuideActivityContent, ActivityId, ActivityNumber, ActivityName, NecessaryHits, Life,
            Finished)
WIRE_RECORD(DTOGuideContent, Id, Name, Sequential, GuideCategoryId, ActivityContent)
WIRE_RECORD(DTOGuidesAmount, Teacher, Book, Ondrel)
WIRE_RECORD(DTOLog, GuideId, ActivityId, Hits, Errors, TotalTime, PausedTime)
WIRE_RECORD(DTOJigsawPoints, WonPiece, PreviousPoints, Points, MaxPoints)
WIRE_RECORD(DTOLogResponse, ExpirationGuide, Star, Finished, AttPoints)
WIRE_RECORD(DTOPieceContent, Piece, Position)
WIRE_RECORD(DTOPuzzleResponse, Points, MaxPoints, FinishedPuzzle, PieceContent)
WIRE_RECORD(DTOTeacherWebGLActivityContent, ActivityContent, Token)

#undef WIRE_MEMBER
#undef WIRE_RECORD

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
// Matches when the type is made from that template: true for std::vector<int> with std::vector,
// false for int.
template <template <class...> class Template, class... Arguments>
constexpr bool kIsA<Template<Arguments...>, Template> = true;

// Takes a copy, because ForEachMember wants a record that is not const.
template <class T>
OrderedJson Write(T value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (kIsA<T, std::optional>) {
    // An empty optional is written as null; its key is not left out.
    return value ? Write(*value) : OrderedJson();
  } else if constexpr (kIsA<T, std::vector>) {
    OrderedJson list = OrderedJson::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else {
    // Starts as null and becomes an object when the first key is assigned.
    OrderedJson object;
    ForEachMember(value, [&](const char* key, const auto& member) { object[key] = Write(member); });
    return object;
  }
}

// The one way in which the reading code reports a value that parses but does not fit; the JSON
// library throws its own exceptions for the rest.
void Expect(bool fits) {
  if (!fits) throw Fault("a value has the wrong type");
}

template <class T>
T ReadNumberOrFlag(const Json& json) {
  // A quoted value is parsed as JSON in its own right. Lower case comes first because JSON knows
  // only `true` and `false`: "True" is read as true and "12" as 12, while an empty text throws.
  const Json value = json.is_string() ? Json::parse(ToLower(json.get<std::string>())) : json;
  if constexpr (std::is_same_v<T, bool>) {
    // Takes true and false only; the number 1 is no flag and throws.
    return value.get<bool>();
  } else {
    const auto number = value.get<double>();
    // The range is checked before the cast, since converting a double that the target cannot hold
    // is undefined. For an int, 3000000000 is refused here.
    Expect(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max());
    // Whole numbers may be written with a fraction of zero: 3.0 is read as 3, but 3.5 is refused
    // rather than cut.
    Expect(std::is_floating_point_v<T> || number == std::trunc(number));
    return static_cast<T>(number);
  }
}

// Gives a pointer into `object`, which must outlive it, or null when no key matches.
const Json* FindMember(const Json& object, const std::string& key) {
  // The exact key wins over one in other letter case. It is looked for with `contains` first
  // because indexing a const object with a missing key is undefined.
  if (object.contains(key)) return &object[key];
  const std::string wanted = ToLower(key);
  // Keys are visited in sorted order, so of "id" and "ID" the second is taken for "Id", capitals
  // sorting first.
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    if (ToLower(entry.key()) == wanted) return &entry.value();
  }
  return nullptr;
}

template <class T>
T Read(const Json& json) {
  if constexpr (std::is_arithmetic_v<T>) {
    return ReadNumberOrFlag<T>(json);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return json.get<std::string>();
  } else if constexpr (kIsA<T, std::optional>) {
    // Null as a member's value does not come this far: the record branch skips it and the optional
    // stays empty.
    return Read<typename T::value_type>(json);
  } else if constexpr (kIsA<T, std::shared_ptr>) {
    using Record = typename T::element_type;
    return std::make_shared<Record>(Read<Record>(json));
  } else if constexpr (kIsA<T, std::vector>) {
    Expect(json.is_array());
    T list;
    // Null is not skipped in a list as it is in a record. It fits no element type, so one null
    // element makes the whole text unreadable, and lists of shared records hold no null pointers.
    for (const Json& element : json) list.push_back(Read<typename T::value_type>(element));
    return list;
  } else {
    Expect(json.is_object());
    T record;
    ForEachMember(record, [&]<class Member>(const char* key, Member& member) {
      // A missing key is no error: the member keeps the value that the record was created with.
      const Json* value = FindMember(json, key);
      // Null leaves a text, a list or a record empty, but it is no number and no flag.
      if (value && (!value->is_null() || std::is_arithmetic_v<Member>)) {
        member = Read<Member>(*value);
      }
    });
    return record;
  }
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
  return Write(record).dump();
}

template <class Record>
std::optional<Record> FromJson(const std::string& text) {
  try {
    // The parser also throws for an empty text and for anything that follows the first value.
    return Read<Record>(Json::parse(text));
  } catch (const std::exception&) {
    // Not logged: the parser quotes the text, which may be a token.
    return std::nullopt;
  }
}

// The template bodies are visible only here, so a record that a caller passes to ToJson needs its
// own line or the program does not link. Records nested in it need none.
template std::string ToJson(const DTOLoginRequest&);
template std::string ToJson(const DTOHubLoginRequest&);
template std::string ToJson(const DTOLog&);
template std::string ToJson(const std::vector<DTOPieceContent>&);

// The same holds for reading; here the record is deduced from the return type.
template std::optional<DTOErrorMessage> FromJson(const std::string&);
template std::optional<DTOLoginToken> FromJson(const std::string&);
template std::optional<DTOLoginResponse> FromJson(const std::string&);
template std::optional<std::vector<int>> FromJson(const std::string&);
template std::optional<std::vector<DTOClass>> FromJson(const std::string&);
template std::optional<std::vector<DTOHubTenants>> FromJson(const std::string&);
template std::optional<DTOApplicationVersion> FromJson(const std::string&);
template std::optional<DTOUpdateContent> FromJson(const std::string&);
template std::optional<DTOAssetBundleVersion> FromJson(const std::string&);
template std::optional<DTOEducationSystemLogoInfo> FromJson(const std::string&);
template std::optional<DTOActivitiesResponse> FromJson(const std::string&);
template std::optional<std::vector<Shared<DTOGuideContent>>> FromJson(const std::string&);
template std::optional<DTOGuidesAmount> FromJson(const std::string&);
template std::optional<DTOLogResponse> FromJson(const std::string&);
template std::optional<DTOPuzzleResponse> FromJson(const std::string&);
template std::optional<DTOTeacherWebGLActivityContent> FromJson(const std::string&);

}  // namespace tarovin
