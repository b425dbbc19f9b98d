#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace tarovin {

/// An activity's content in one language, as its JSON document has it. Counters are texts, and
/// pictures only names: the level model gets its pictures from the loader scene.
struct Velko_EstrutAtv {
  struct Respostas {
    std::string resposta;
    bool correto = false;
  };

  struct Missao {
    std::string pergunta;
    std::string imagem;
    std::string flag;
    std::vector<std::string> respostasSprites;
    std::vector<Velko_EstrutAtv::Respostas> Respostas;
  };

  struct Round {
    std::string descricaoDoNivel;
    std::string descricaoDoNivelSprite;
    std::string qntsRepeticoes;
    std::string tempoEmSegundos;
    std::string qntsVidas;
    std::string qntsMissoes;
    std::string tempoEspera;
    std::vector<Missao> Missoes;
  };

  std::vector<Round> Rounds;

  /// Throws a `Fault` that says what is wrong with a document that cannot be read.
  static Velko_EstrutAtv Parse(const std::string& json);
};

/// Fetches and reads an activity's document, with the `ServerRequester` on its own object.
class Velko_EstrutJson : public Component {
 public:
  /// Throws a `Fault` when there is no document to hand to `structure`.
  Routine InitiateActivityContent(std::string activity,
                                  std::function<void(Velko_EstrutAtv)> structure);
};

}  // namespace tarovin
