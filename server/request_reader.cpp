/*
 * Turns the raw bytes of a connection into one checked request at a time, through a small state
 * machine. `Read` moves from the head to either a body of known length or a series of chunks, and
 * can stop at any byte and go on when more input comes. The head is rebuilt in `head_` without the
 * fields that frame the body, and `TakeRequest` adds a single length that matches what was read. A
 * refusal stores its status and is final for the reader.
 */
#include "server/request_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tarovin::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
/// A chunk's size in hexadecimal, with room for an extension such as ";name=value".
constexpr std::size_t kChunkLineBytes = 256;

bool SameWord(std::string_view a, std::string_view b) {
  // Given both ends, `equal` also compares the lengths, so a prefix does not match. The casts
  // matter because `tolower` is undefined for a negative `char`.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trimmed(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// Yields at least one part, even for empty text, so `front()` on the result is valid. Neighbouring
// separators give an empty part: "a..b" becomes "a", "" and "b". The parts are views and live no
// longer than the text.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.push_back(text);
  return parts;
}

/// A whole number in `text` and nothing else.
template <class Number>
std::optional<Number> NumberIn(std::string_view text, int base = 10) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number, base);
  // `from_chars` stops at the first character that does not fit, so "12a" is caught by the end
  // pointer and a number too large by the error code. A signed type would accept "-5"; callers
  // that want digits alone ask `IsDigits` first.
  if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return number;
}

bool IsDigits(std::string_view text, std::size_t most) {
  return !text.empty() && text.size() <= most &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLoopbackAddress(std::string_view name) {
  const auto parts = Split(name, ".");
  if (parts.size() != 4) return false;
  for (std::string_view part : parts) {
    // `IsDigits` runs first, so the optional is sure to hold a value when it is dereferenced.
    if (!IsDigits(part, 3) || *NumberIn<int>(part) > 255) return false;
  }
  return parts[0] == "127";
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  // The colons inside a bracketed IPv6 address are not the port's, so the search starts at the
  // bracket: "[::1]:8080" splits at index 5, "localhost:8080" at 9. A colon with no digits after
  // it is rejected.
  const std::size_t bracket = host.starts_with('[') ? host.find(']') : std::string_view::npos;
  const std::size_t colon = host.find(':', bracket == std::string_view::npos ? 0 : bracket);
  const std::string_view name = host.substr(0, colon);
  if (colon != std::string_view::npos && !IsDigits(host.substr(colon + 1), 5)) return false;
  return SameWord(name, "localhost") || name == "[::1]" || IsLoopbackAddress(name);
}

RequestReader::Progress RequestReader::Read(std::string& input) {
  if (status_ != 0) return Progress::Refused;
  if (phase_ == Phase::Head) {
    const Progress progress = ReadHead(input);
    // `More` from `ReadHead` means either that bytes are missing or that the head is done; the
    // phase tells which. In the second case the body is read in this same call, and a request
    // without one is ready at once.
    if (progress != Progress::More || phase_ == Phase::Head) return progress;
  }
  if (phase_ == Phase::Body) {
    const std::size_t taken = std::min(remaining_, input.size());
    body_.append(input, 0, taken);
    input.erase(0, taken);
    remaining_ -= taken;
    if (remaining_ == 0) phase_ = Phase::Done;
  } else if (phase_ != Phase::Done) {
    if (const Progress progress = ReadChunks(input); progress == Progress::Refused) return progress;
  }
  return phase_ == Phase::Done ? Progress::Ready : Progress::More;
}

bool RequestReader::TakeContinue() { return std::exchange(continue_, false); }

// To be called after `Ready`. `head_` ends with a complete line but no blank one, so the length
// and the blank line can follow directly. A chunked body of 5 bytes leaves here with
// "Content-Length: 5". The reader is then replaced by a new one with the same limits.
std::string RequestReader::TakeRequest() {
  std::string request = std::move(head_);
  request.append("Content-Length: ").append(std::to_string(body_.size())).append("\r\n\r\n");
  request.append(body_);
  *this = RequestReader(limits_);
  return request;
}

RequestReader::Progress RequestReader::Refuse(int status) {
  status_ = status;
  return Progress::Refused;
}

RequestReader::Progress RequestReader::ReadHead(std::string& input) {
  // An empty line may come before a request, and some clients send one after a body; its CR and
  // LF may come apart.
  if (scanned_ == 0) {
    while (input.starts_with(kLineEnd)) input.erase(0, kLineEnd.size());
    if (input == "\r") return Progress::More;
  }
  // The longest line allowed and its CR LF just fill this view. If it is full and holds no CR LF,
  // the line is too long, and that is known before the rest of the head arrives.
  const std::string_view start = std::string_view(input).substr(0, limits_.requestLine + 2);
  const std::size_t lineEnd = start.find(kLineEnd);
  if (lineEnd == std::string_view::npos ? start.size() == limits_.requestLine + 2
                                        : lineEnd > limits_.requestLine) {
    return Refuse(414);
  }
  // httplib ends a line at a bare LF: so that it reads the same fields as this reader, a line ends
  // only at CR LF, and a CR or LF alone is refused wherever it stands.
  std::optional<std::size_t> end;
  // `scanned_` survives between calls, so a head that comes in small pieces is not scanned again
  // from its start. Stopping at a final CR leaves the index on it, to be judged with its
  // successor.
  for (; !end && scanned_ < input.size(); ++scanned_) {
    const char byte = input[scanned_];
    if (byte == '\r' && scanned_ + 1 == input.size()) break;  // Its LF has yet to come.
    if (byte == '\r' && input[scanned_ + 1] != '\n') return Refuse(400);
    if (byte != '\n') continue;
    if (scanned_ == 0 || input[scanned_ - 1] != '\r') return Refuse(400);
    // The index is on the LF of the blank line. In "A\r\n\r\n" that is 4, and the head ends at 1,
    // before the four closing bytes.
    if (scanned_ >= 3 && input.compare(scanned_ - 3, 2, kLineEnd) == 0) end = scanned_ - 3;
  }
  // This bounds the buffer while the end has not come; the next check catches an oversized head
  // that arrived whole.
  if (!end) return input.size() > limits_.headBytes ? Refuse(431) : Progress::More;
  if (*end + 4 > limits_.headBytes) return Refuse(431);
  const std::string head = input.substr(0, *end);
  input.erase(0, *end + 4);
  return ReadHeaders(head);
}

RequestReader::Progress RequestReader::ReadHeaders(std::string_view head) {
  const std::vector<std::string_view> lines = Split(head, kLineEnd);
  const std::vector<std::string_view> words = Split(lines.front(), " ");
  // The split is at single spaces, so a doubled space makes an empty fourth word and is refused.
  if (words.size() != 3 || words[0].empty() || words[1].empty()) return Refuse(400);
  if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0") return Refuse(505);
  if (lines.size() - 1 > limits_.headerCount) return Refuse(431);

  std::optional<std::string_view> host;
  std::optional<std::size_t> length;
  bool chunked = false;
  bool expectsContinue = false;
  head_.assign(lines.front()).append(kLineEnd);
  // Fields that reach the bottom of the loop are copied as they stand; those that `continue` are
  // left out or rewritten.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t colon = line.find(':');
    // A name with white space in it, or a line that continues the one before, is refused.
    if (colon == 0 || colon == std::string_view::npos ||
        line.substr(0, colon).find_first_of(" \t") != std::string_view::npos) {
      return Refuse(400);
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameWord(name, "Host")) {
      if (host) return Refuse(400);
      host = value;
    } else if (SameWord(name, "Content-Length")) {
      // A repeated length is refused even if it is the same. Eighteen digits fit a 64-bit
      // `size_t`, so the conversion does not overflow.
      if (length || !IsDigits(value, 18)) return Refuse(400);
      length = NumberIn<std::size_t>(value);
      continue;
    } else if (SameWord(name, "Transfer-Encoding")) {
      if (!SameWord(value, "chunked")) return Refuse(501);
      if (chunked) return Refuse(400);
      chunked = true;
      continue;
    } else if (SameWord(name, "Expect")) {
      if (!SameWord(value, "100-continue")) return Refuse(417);
      expectsContinue = true;
      continue;
    } else if (SameWord(name, "Content-Encoding")) {
      // httplib would inflate the body without bound; no client of ours compresses one.
      if (!SameWord(value, "identity")) return Refuse(415);
      continue;
    } else if (SameWord(name, "Accept-Encoding")) {
      // Offered the choice, httplib compresses with brotli at its slowest setting.
      if (value.find("gzip") != std::string_view::npos) head_.append("Accept-Encoding: gzip\r\n");
      continue;
    } else if (SameWord(name, "Range") && value.find(',') != std::string_view::npos) {
      continue;
    }
    head_.append(line).append(kLineEnd);
  }

  // Whatever a page on another name reaches through its own DNS is turned away here.
  if (!host) return Refuse(400);
  if (!IsLoopbackHost(*host)) return Refuse(403);
  // Two statements of where the body ends could disagree, so neither is preferred.
  if (chunked && length) return Refuse(400);
  if (length.value_or(0) > limits_.bodyBytes) return Refuse(413);
  remaining_ = length.value_or(0);
  phase_ = chunked ? Phase::ChunkSize : Phase::Body;
  // With no body to come there is nothing to wait for, and the go-ahead is not offered.
  continue_ = expectsContinue && (chunked || remaining_ > 0);
  return Progress::More;
}

// Loops through size line, data and closing CR LF until input runs out. For
// "5\r\nhello\r\n0\r\n\r\n" it appends "hello", meets size 0, enters the trailer and ends at the
// empty line.
RequestReader::Progress RequestReader::ReadChunks(std::string& input) {
  for (;;) {
    if (phase_ == Phase::ChunkData) {
      const std::size_t taken = std::min(remaining_, input.size());
      body_.append(input, 0, taken);
      input.erase(0, taken);
      remaining_ -= taken;
      // The phase stays `ChunkData` until the chunk's CR LF is here; the next call then takes 0
      // bytes and comes straight back to this check.
      if (remaining_ > 0 || input.size() < kLineEnd.size()) return Progress::More;
      if (!input.starts_with(kLineEnd)) return Refuse(400);
      input.erase(0, kLineEnd.size());
      phase_ = Phase::ChunkSize;
      continue;
    }

    const std::size_t end = input.find(kLineEnd);
    if (phase_ == Phase::ChunkSize) {
      if (end == std::string::npos) {
        return input.size() > kChunkLineBytes ? Refuse(400) : Progress::More;
      }
      const std::string_view line = std::string_view(input).substr(0, end);
      // "1a;name=value" gives 26. A "0x" prefix or a number too large gives nothing, hence 400.
      const auto size = NumberIn<std::size_t>(Trimmed(line.substr(0, line.find(';'))), 16);
      if (!size || end > kChunkLineBytes) return Refuse(400);
      // Every chunk passes this check, so the body never exceeds the limit and the subtraction
      // cannot wrap, as adding a huge size could.
      if (*size > limits_.bodyBytes - body_.size()) return Refuse(413);
      input.erase(0, end + kLineEnd.size());
      remaining_ = *size;
      phase_ = *size == 0 ? Phase::Trailer : Phase::ChunkData;
      continue;
    }

    // The trailer's fields are read past and dropped.
    if (end == std::string::npos) {
      return trailer_ + input.size() > limits_.headBytes ? Refuse(431) : Progress::More;
    }
    // Sums the lines already dropped, so that many short fields count against the limit as one
    // long field does.
    trailer_ += end + kLineEnd.size();
    if (trailer_ > limits_.headBytes) return Refuse(431);
    input.erase(0, end + kLineEnd.size());
    if (end == 0) {
      phase_ = Phase::Done;
      return Progress::Ready;
    }
  }
}

}  // namespace tarovin::server
