#pragma once

#include <cstddef>
#include <string>

#include "server/demo_server.h"

namespace tarovin::server {

/// Reads one request at a time from the bytes of a connection as they arrive, and holds it to the
/// limits before httplib sees any of it. What it hands on is plain: a chunked body is joined and
/// given a length, and a Range header that asks for more than one part is dropped, so that the
/// whole file is sent once.
class RequestReader {
 public:
  enum class Progress { More, Ready, Refused };

  explicit RequestReader(const Limits& limits) : limits_(limits) {}

  /// Takes from the front of `input` what belongs to the request. With `Ready` the request is
  /// whole and what follows it stays in `input`; with `Refused` the connection is to be closed.
  Progress Read(std::string& input);

  /// The status of a refusal.
  int Status() const { return status_; }
  /// True once, when the head is whole and the client waits for a go-ahead before its body.
  bool TakeContinue();
  /// The request as httplib is to read it. Starts the next one.
  std::string TakeRequest();

 private:
  enum class Phase { Head, Body, ChunkSize, ChunkData, Trailer, Done };

  Progress Refuse(int status);
  Progress ReadHead(std::string& input);
  Progress ReadHeaders(std::string_view head);
  Progress ReadChunks(std::string& input);

  Limits limits_;
  Phase phase_ = Phase::Head;
  int status_ = 0;
  std::size_t scanned_ = 0;    ///< Of the head: how far its line ends are judged.
  std::size_t remaining_ = 0;  ///< Bytes still due of the body or the chunk.
  std::size_t trailer_ = 0;
  bool continue_ = false;
  std::string head_;
  std::string body_;
};

/// Whether the value of a Host header names this machine's loopback, with or without a port.
bool IsLoopbackHost(std::string_view host);

}  // namespace tarovin::server
