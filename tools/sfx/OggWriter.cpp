/*
 * Encodes a whole sample buffer to an Ogg Vorbis file in one call. Samples enter the Vorbis
 * analysis state in blocks and come out as packets, which the Ogg stream packs into pages that
 * WritePage puts on disk. The three header packets must go in before any audio, and the
 * zero-length write must come last, followed by one more drain and a flush. A failed write is
 * remembered in one flag and reported at the end.
 */
#include "tools/sfx/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace sfx {

namespace {

// Frames handed to the encoder per call: big enough to keep its overhead small.
constexpr size_t kBlockFrames = 4096;

// The encoder's state, cleared in the reverse order of its setup whatever way we leave.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // These two record how far setup got, so that when the encoder refuses its settings the
  // destructor clears only the info and comment structures.
  bool analysing = false;
  bool streaming = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streaming) ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

bool WritePage(FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
             static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) ==
             static_cast<size_t>(page.body_len);
}

}  // namespace

bool WriteOgg(const std::string& path, const Buffer& samples, int channels, float quality,
              int serial, std::string& error) {
  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, channels, kSampleRate, quality) != 0) {
    error = "the Vorbis encoder refused " + std::to_string(channels) +
            " channels at this rate and quality";
    return false;
  }
  vorbis_comment_add_tag(&enc.comment, "ENCODER", "hush_sfx");
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  enc.analysing = true;
  ogg_stream_init(&enc.stream, serial);
  enc.streaming = true;

  // The file is opened only once the encoder has accepted the settings, so a refused quality does
  // not truncate an existing file.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  bool ok = true;
  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &commentPacket);
  ogg_stream_packetin(&enc.stream, &codebooks);
  ogg_page page;
  // The headers end on a page of their own, so audio starts on a fresh page.
  while (ogg_stream_flush(&enc.stream, &page) != 0) ok = ok && WritePage(file.get(), page);

  const size_t frames = samples.size() / static_cast<size_t>(channels);
  // Runs after each submitted block and once more after the end mark. Blocks, packets and pages
  // each need their own loop because one call can yield none or several. After a failed write, ok
  // short-circuits WritePage while the loops still empty the encoder.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
      vorbis_analysis(&enc.block, nullptr);
      vorbis_bitrate_addblock(&enc.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
        ogg_stream_packetin(&enc.stream, &packet);
        while (ogg_stream_pageout(&enc.stream, &page) != 0) ok = ok && WritePage(file.get(), page);
      }
    }
  };
  for (size_t at = 0; at < frames; at += kBlockFrames) {
    const size_t n = std::min(kBlockFrames, frames - at);
    float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = samples[(at + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
    }
    vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
  drain();
  while (ogg_stream_flush(&enc.stream, &page) != 0) ok = ok && WritePage(file.get(), page);
  // Closing can fail when the last buffered bytes are flushed, so release() takes the file from
  // the unique_ptr and the result is checked here without a second close.
  if (std::fclose(file.release()) != 0) ok = false;
  if (!ok) error = "cannot write " + path;
  return ok;
}

}  // namespace sfx
