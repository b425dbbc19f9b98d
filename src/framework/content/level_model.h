#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/value_records.h"
#include "core/wire_records.h"
#include "engine/resources.h"
#include "engine/strings.h"

namespace tarovin {

/// The levels of the running activity: what every template reads. It sits on the activity root.
/// Levels that the scene does not author are built from the activity's document on first request.
class Velko_EstruturaNiveis : public Component {
 public:
  /// One answer. Here and below, the getters turn each "{BR}" into a line break.
  struct Respostas {
    std::string resposta;
    bool correto = false;

    std::string GetResposta() const { return Replace(resposta, "{BR}", "\n"); }
    bool GetCorreto() const { return correto; }

    /// The text as it is stored, markers and all, for a template that rewrites it.
    std::string& Resposta() { return resposta; }
    void Correto(bool right) { correto = right; }
  };

  /// One question with its answers. Its lists are handed out themselves, not as copies: whoever
  /// shuffles one reorders the mission for every later reader.
  struct Missao {
    std::string pergunta;
    Sprite imagem;
    int flag = 0;
    std::vector<Prefab> respostaPrefab;
    /// Picture i belongs to answer i.
    std::vector<Sprite> respostasSprites;
    std::vector<Respostas> respostas;

    std::string GetPergunta() const { return Replace(pergunta, "{BR}", "\n"); }
    const Sprite& GetPerguntaSpr() const { return imagem; }
    int GetFlag() const { return flag; }
    std::vector<Prefab>& GetrespostaPrefab() { return respostaPrefab; }
    void SetRespostasPrefabs(std::vector<Prefab> prefabs) { respostaPrefab = std::move(prefabs); }
    std::vector<Sprite>& GetRespostasSprs() { return respostasSprites; }
    std::vector<Respostas>& GetRespostas() { return respostas; }

    /// The answers' texts, in their present order.
    std::vector<std::string> AnswerTexts() const;
    /// Each answer picture with its answer's text. Throws a `Fault` when one has no text.
    std::vector<SpriteWithString> IllustratedAnswers() const;
  };

  struct Round {
    std::string descricaoDoNivel;
    bool lostLive = false;
    bool notClick = false;
    Sprite descricaoDoNivelSprite;
    int qntsRepeticoes = 0;
    int tempoEmSegundos = 0;
    int qntsVidas = 0;
    /// How many missions are played: the activity's `NecessaryHits`.
    int qntsMissoes = 0;
    int tempoEspera = 0;
    std::vector<Shared<Missao>> missoes;

    std::string GetDescricaoDoNivel() const { return Replace(descricaoDoNivel, "{BR}", "\n"); }
    const Sprite& GetDescricaoDoNivelSprite() const { return descricaoDoNivelSprite; }
    int GetRepeticoes() const { return qntsRepeticoes; }
    int GetTempoSeg() const { return tempoEmSegundos; }
    int GetVidas() const { return qntsVidas; }
    void SetVidas(int lives) { qntsVidas = lives; }
    int GetMissoes() const { return qntsMissoes; }
    void SetMissoes(int count) { qntsMissoes = count; }
    int GetTempoEspera() const { return tempoEspera; }
    bool GetlostLive() const { return lostLive; }
    bool GetnotClick() const { return notClick; }
    /// All of them, in the document's order.
    std::vector<Shared<Missao>>& GetListMissoes() { return missoes; }

    /// `qntsMissoes` different missions in random order. Throws a `Fault` when there are too few.
    std::vector<Shared<Missao>> getMyMissoes() const;
  };

  /// Where a scene wants its rows of life and mission icons.
  struct Icones {
    Prefab iconeVida;
    Vec2 iconeVidaPos;
    float iconeVidaOffset = 0;
    bool vidaVertical = false;
    bool vidaDireita = false;
    Prefab iconeMissao;
    Vec2 iconeMissaoPos;
    float iconeMissaoOffset = 0;
    bool missaoVertical = false;
    bool missaoDireita = false;
    bool JogoEmCanvas = false;

    const Prefab& GetGObj_IconeVida() const { return iconeVida; }
    Vec2 GetVec2_IconeVida() const { return iconeVidaPos; }
    float GetOffSet_IconeVida() const { return iconeVidaOffset; }
    bool GetBool_VidaVertical() const { return vidaVertical; }
    bool GetBool_VidaDireita() const { return vidaDireita; }

    const Prefab& GetGObj_IconeMissao() const { return iconeMissao; }
    Vec2 GetVec2_IconeMissao() const { return iconeMissaoPos; }
    float GetOffSet_IconeMissao() const { return iconeMissaoOffset; }
    bool GetBool_MissaoVertical() const { return missaoVertical; }
    bool GetBool_MissaoDireita() const { return missaoDireita; }

    bool IsCanvas() const { return JogoEmCanvas; }
  };

  std::vector<Shared<Round>> niveis;
  Icones icone;

  /// Hands the level at that index to `round`. Throws a `Fault` when it cannot be built.
  Routine GetNivel(int nivel, std::function<void(Shared<Round>)> round);

  std::vector<Shared<Round>>& GetStructNivel() { return niveis; }
  const Icones& GetStructIcone() const { return icone; }
  int GetCurrentLevel() const { return currentLevel_; }

  /// The objects "CanvasVelko" and "VelkoPanel". A missing one is warned of.
  static Ref<Object> MyCanvas();
  static Ref<Object> MyCanvasPanel();

 private:
  int currentLevel_ = 0;
};

using Round = Velko_EstruturaNiveis::Round;
using Missao = Velko_EstruturaNiveis::Missao;
using Respostas = Velko_EstruturaNiveis::Respostas;

/// Tags an answer object with its answer.
struct Velko_AddMeInObject : Component {
  Respostas myResponse;

  Velko_AddMeInObject() = default;
  explicit Velko_AddMeInObject(Respostas response) : myResponse(std::move(response)) {}
};

}  // namespace tarovin
