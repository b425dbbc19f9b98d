extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <string>

#include "platform/desktop/video_decoder.h"
#include "platform/native/owned.h"

namespace tarovin::platform {
namespace {

// libav's own functions take the pointer's address in order to clear it; `Owned` passes the
// pointer itself, so these four adapt.
void Close(AVFormatContext* container) { avformat_close_input(&container); }
void FreeCodec(AVCodecContext* codec) { avcodec_free_context(&codec); }
void FreePacket(AVPacket* packet) { av_packet_free(&packet); }
void FreeFrame(AVFrame* frame) { av_frame_free(&frame); }

// Pulls pictures out of the file: `Next` asks the codec for a frame and has `Feed` supply packets
// until one comes out. The picture stays in `frame_`, from which `PictureSize` and `Draw` read, so
// both need a successful `Next` first. `stream_` belongs to `container_`.
class LibavDecoder : public VideoDecoder {
 public:
  bool Open(const std::string& file) {
    AVFormatContext* container = nullptr;
    // The prefix keeps a colon in the path from being read as the name of a protocol.
    if (avformat_open_input(&container, ("file:" + file).c_str(), nullptr, nullptr) < 0) {
      return false;
    }
    container_.reset(container);

    const AVCodec* kind = nullptr;
    const int index = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
    if (index < 0) return false;
    stream_ = container->streams[index];
    codec_.reset(avcodec_alloc_context3(kind));
    return avcodec_parameters_to_context(codec_.get(), stream_->codecpar) >= 0 &&
           avcodec_open2(codec_.get(), kind, nullptr) >= 0;
  }

  std::optional<double> Next() override {
    int result = 0;
    // A codec may want several packets before it gives a picture, for instance when pictures refer
    // to later ones.
    while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) {
      if (!Feed()) return std::nullopt;
    }
    if (result < 0) return std::nullopt;
    // Both counts are in the stream's time base: at 1/1000, 2000 + 40 gives 2.04 seconds.
    return static_cast<double>(frame_->best_effort_timestamp + frame_->pkt_duration) *
           av_q2d(stream_->time_base);
  }

  Vec2 PictureSize() const override {
    return {static_cast<float>(frame_->width), static_cast<float>(frame_->height)};
  }

  void Draw(std::uint8_t* pixels, int width, int height, int stride) override {
    // Reuses the scaler if sizes and format are the same, and otherwise frees it and makes
    // another; hence the release before the reset.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), width, height,
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) return;
    constexpr int kUnchanged = 1 << 16;
    const int* colors = sws_getCoefficients(frame_->colorspace);
    // Video often keeps black at 16 and white at 235; full range on the output side stretches that
    // to 0 to 255.
    sws_setColorspaceDetails(scaler_.get(), colors, frame_->color_range == AVCOL_RANGE_JPEG, colors,
                             /*dstRange=*/1, /*brightness=*/0, kUnchanged, kUnchanged);
    std::uint8_t* const planes[4] = {pixels};
    const int strides[4] = {stride};
    sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
  }

 private:
  /// Gives the codec the stream's next packet, or tells it that there are no more.
  bool Feed() {
    const Owned<AVPacket, FreePacket> packet(av_packet_alloc());
    while (av_read_frame(container_.get(), packet.get()) >= 0) {
      if (packet->stream_index == stream_->index) {
        return avcodec_send_packet(codec_.get(), packet.get()) >= 0;
      }
      av_packet_unref(packet.get());
    }
    // A null packet makes the codec give out the pictures it still holds.
    return avcodec_send_packet(codec_.get(), nullptr) >= 0;
  }

  Owned<AVFormatContext, Close> container_;
  const AVStream* stream_ = nullptr;
  Owned<AVCodecContext, FreeCodec> codec_;
  Owned<AVFrame, FreeFrame> frame_{av_frame_alloc()};
  Owned<SwsContext, sws_freeContext> scaler_;
};

}  // namespace

VideoDecoder* TarovinOpenVideo(const char* file) {
  av_log_set_level(AV_LOG_QUIET);
  auto decoder = std::make_unique<LibavDecoder>();
  return decoder->Open(file) ? decoder.release() : nullptr;
}

}  // namespace tarovin::platform
