#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace tarovin::platform {

/// A picture from outside, as the bytes of a PNG file, or why it is none.
struct DecodedPicture {
  std::string png;    ///< Empty when the bytes hold no picture that is taken.
  std::string error;  ///< Empty when `png` holds the picture.
};

/// The longest that a picture may take to decode, whatever time its request has left.
inline constexpr std::chrono::seconds kLongestPictureDecoding{3};

/// The picture in `file`, taken only in the formats that a logo or photo comes in (PNG, JPEG, GIF
/// and WebP) and only with at most `kLongestPictureSide` pixels each way. A larger one is refused
/// as soon as its header is read, before any of its pixels is allocated. The bytes are handed to
/// the decoder a small piece at a time, and `stop`, asked before each, can end the work there:
/// a small file may still cost much time, such as a progressive JPEG of a great many scans. Of
/// an animation, only the first frame is read.
DecodedPicture AnyPictureAsPng(const std::string& file, const std::function<bool()>& stop = {});

/// `AnyPictureAsPng` on a thread of its own, so that the app's frames go on while it decodes, until
/// `deadline` or for `kLongestPictureDecoding`, whichever comes first; then it ends as a picture
/// that took too long, without waiting for the decoder. Destroying it stops the decoding soon
/// after, without waiting either.
class PictureDecoding {
 public:
  using Clock = std::chrono::steady_clock;

  PictureDecoding(std::string bytes, Clock::time_point deadline);
  ~PictureDecoding() { *abandoned_ = true; }
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;

  /// Never blocks. Gives the picture, once, when the decoding has ended or its time is up.
  std::optional<DecodedPicture> Take();
  bool IsDone() const;
  void Wait() const { result_.wait_until(deadline_); }

 private:
  Clock::time_point deadline_;
  std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
  std::future<DecodedPicture> result_;
};

}  // namespace tarovin::platform
