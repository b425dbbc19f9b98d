/*
 * Fetches an activity's JSON document and turns it into plain records. `Parse` goes down from
 * rounds to missions to answers, with `List` applying one reader function at each level. An
 * optional member that is missing or null becomes an empty value, while a missing list or
 * question, or a value of the wrong type, ends the reading with a `Fault`.
 */
#include "framework/content/document.h"

#include <nlohmann/json.hpp>

#include "core/language.h"
#include "session/server_requester.h"

namespace tarovin {
namespace {

using nlohmann::json;

/// A member that may be missing or null.
template <class T>
T Optional(const json& record, const char* key) {
  const auto found = record.find(key);
  try {
    // `get` throws the library's own exception on a mismatch, such as a number where a text is
    // expected; it is turned into a `Fault` that names the member.
    return found == record.end() || found->is_null() ? T{} : found->get<T>();
  } catch (const json::type_error&) {
    throw Fault("\"{}\" in the document has the wrong type", key);
  }
}

// Null is refused here as a wrong type, unlike in `Optional`. The result refers into `record` and
// is valid only as long as that is.
const json& Required(const json& record, const char* key, json::value_t type) {
  const auto found = record.find(key);
  if (found == record.end()) throw Fault("the document lacks \"{}\"", key);
  if (found->type() != type) throw Fault("\"{}\" in the document has the wrong type", key);
  return *found;
}

template <class Read>
auto List(const json& record, const char* key, Read read) {
  // `decltype` only asks which type `read` returns; `read` is not called on `record`.
  std::vector<decltype(read(record))> list;
  for (const json& element : Required(record, key, json::value_t::array)) {
    if (!element.is_object()) throw Fault("\"{}\" in the document holds something else", key);
    list.push_back(read(element));
  }
  return list;
}

Velko_EstrutAtv::Respostas ReadAnswer(const json& answer) {
  return {Optional<std::string>(answer, "resposta"), Optional<bool>(answer, "correto")};
}

Velko_EstrutAtv::Missao ReadMission(const json& mission) {
  return {Required(mission, "pergunta", json::value_t::string).get<std::string>(),
          Optional<std::string>(mission, "imagem"), Optional<std::string>(mission, "flag"),
          Optional<std::vector<std::string>>(mission, "respostasSprites"),
          List(mission, "Respostas", ReadAnswer)};
}

Velko_EstrutAtv::Round ReadRound(const json& round) {
  const auto text = [&](const char* key) { return Optional<std::string>(round, key); };
  return {text("descricaoDoNivel"), text("descricaoDoNivelSprite"),
          text("qntsRepeticoes"),   text("tempoEmSegundos"),
          text("qntsVidas"),        text("qntsMissoes"),
          text("tempoEspera"),      List(round, "Missoes", ReadMission)};
}

}  // namespace

Velko_EstrutAtv Velko_EstrutAtv::Parse(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value. That is not an object either, so
  // the next check catches both cases.
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw Fault("the document is not a JSON object");
  return {List(document, "Rounds", ReadRound)};
}

Routine Velko_EstrutJson::InitiateActivityContent(std::string activity,
                                                  std::function<void(Velko_EstrutAtv)> structure) {
  // Lives in the coroutine's frame, so the callback can fill it while this routine is suspended.
  // It stays empty if nothing was fetched.
  TextAsset held;
  co_await Owner().Get<ServerRequester>()->LoadActivityAssetBundle(
      activity, [&held](TextAsset asset) { held = std::move(asset); });
  if (!held) throw Fault("the content of activity {} could not be fetched", activity);
  // Runs before the routine ends, so whoever awaits the routine has the records afterwards.
  structure(Velko_EstrutAtv::Parse(*held));
}

}  // namespace tarovin
