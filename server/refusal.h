#pragma once

namespace tarovin::server {

/// Why a request is turned down. It is thrown where that is decided, and becomes the reply's
/// status and `Message`, in the language that the request names.
struct Refusal {
  int status;
  const char* portuguese;
  const char* english;
  /// Given in both languages to a request that names none, rather than in Portuguese.
  bool inBothUnlessAsked = false;
};

inline constexpr Refusal kMalformedRequest{400, "Pedido inválido.", "The request is not valid."};
inline constexpr Refusal kWrongLogin{400, "Usuário ou senha incorretos.",
                                     "Wrong username or password."};
inline constexpr Refusal kWrongHubLogin{400, "Escola, usuário ou senha incorretos.",
                                        "Wrong school, username or password."};
inline constexpr Refusal kTooManyLogins{400, "Muitas tentativas. Espere um minuto e tente de novo.",
                                        "Too many tries. Wait a minute and try again.", true};
inline constexpr Refusal kUnknownClass{400, "Turma não encontrada.", "No such class."};
inline constexpr Refusal kUnknownActivity{400, "Atividade não encontrada.", "No such activity."};
inline constexpr Refusal kImpossibleLayout{400, "As peças não podem ficar assim.",
                                           "The pieces cannot lie like that."};
inline constexpr Refusal kInvalidToken{401, "Sua sessão expirou. Entre novamente.",
                                       "Your session has expired. Please log in again."};
inline constexpr Refusal kNotAllowed{403, "Você não tem acesso a isto.",
                                     "You do not have access to this."};
inline constexpr Refusal kNotFound{404, "Não encontrado.", "Not found."};

}  // namespace tarovin::server
