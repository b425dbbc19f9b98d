#pragma once

#include <cstdint>

#include "engine/scene.h"

// Limits on the device's own clock, which goes on under a popup. A template arms one and then
// watches for its end.
namespace tarovin {

/// Counts the whole seconds that the clock passes, so a limit of 2 may end after just over one.
class TempoLimite : public Component {
 public:
  bool acabou = false;

  explicit TempoLimite(int segs = 0) { setAmbosTempo(segs); }

  /// Sets the limit and arms it.
  void setAmbosTempo(int segs) { tempoLimite_ = tempoLimiteAux_ = segs; }
  void setTempo(int segs) { tempoLimite_ = segs; }
  int getTempo() const { return tempoLimite_; }
  /// Any value but 0 arms it; its end disarms it.
  void setTempoAux(int segs) { tempoLimiteAux_ = segs; }
  int getTempoAux() const { return tempoLimiteAux_; }

  int mostrarTempo() const { return static_cast<int>(tempoUpdate_ - tempoIni_); }
  bool estouroTempo() const { return mostrarTempo() >= tempoLimite_; }

 protected:
  void OnUpdate() override {
    if (tempoLimiteAux_ == 0 && !rolarTempo_) return;
    tempoUpdate_ = static_cast<std::int64_t>(Platform().clock.LocalSeconds());
    if (!std::exchange(rolarTempo_, true)) tempoIni_ = tempoUpdate_;
    if (!estouroTempo()) return;
    tempoLimiteAux_ = 0;
    rolarTempo_ = false;
    acabou = true;
  }

 private:
  std::int64_t tempoIni_ = 0;
  std::int64_t tempoUpdate_ = 0;
  int tempoLimite_ = 0;
  int tempoLimiteAux_ = 0;
  bool rolarTempo_ = false;
};

/// Counts milliseconds, from the first frame after a request.
class TempoLimiteDouble : public Component {
 public:
  explicit TempoLimiteDouble(double seconds = 0) { setTempo(seconds); }

  /// A request of 0 never starts.
  void setTempo(double seconds) {
    acabou_ = false;
    tempoPedido_ = seconds * 1000;
  }
  bool getAcabou() const { return acabou_; }
  void setAcabou(bool acabou) { acabou_ = acabou; }

  /// Whether a request waits to start.
  bool boolComecar() const { return tempoPedido_ != tempoInicial_ && !iniciarContagem_; }
  bool boolContando() const { return iniciarContagem_; }
  bool boolAcabou() const { return tempoPedido_ <= tempoCorrente_ - tempoInicial_; }

  void resetar() {
    tempoInicial_ = tempoPedido_ = tempoCorrente_ = 0;
    iniciarContagem_ = acabou_ = false;
  }

 protected:
  void OnUpdate() override {
    if (!boolComecar() && !boolContando()) return;
    tempoCorrente_ = Platform().clock.LocalSeconds() * 1000;
    if (!std::exchange(iniciarContagem_, true)) tempoInicial_ = tempoCorrente_;
    if (!boolAcabou()) return;
    resetar();
    acabou_ = true;
  }

 private:
  double tempoInicial_ = 0;
  double tempoPedido_ = 0;
  double tempoCorrente_ = 0;
  bool iniciarContagem_ = false;
  bool acabou_ = false;
};

}  // namespace tarovin
