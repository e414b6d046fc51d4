// From four-character codes and audio format tags to media types.
#include <span>

#include "vorn.h"

namespace {

// A tag, or four characters with the first in the lowest byte.
struct Code {
  uint32_t word = 0;

  constexpr Code() = default;
  // Implicit, so the tables can list numbers and texts side by side. The two cannot clash: four
  // printable characters give at least 0x20202020, and the largest tag here is 0x2674F.
  constexpr Code(int tag) : word(uint32_t(tag)) {}
  // Takes exactly four characters and the closing null, so a shorter code is padded, as in "aac ".
  // The text "avc1" becomes 0x31637661.
  constexpr Code(const char (&text)[5]) {
    for (int i = 0; i < 4; ++i) word |= uint32_t(text[i]) << 8 * i;
  }
};

struct Entry {
  vorn_mt type;
  // vorn_mt_mpeg4 fills all 13 places, so one more code there needs a longer array.
  Code codes[13];  // the rest are 0, which names nothing
};

constexpr Entry kVideo[] = {
    {vorn_mt_mpeg4,
     {"DIVX", "divx", "DIV4", "div4", "DX50", "dx50", "xvid", "XVID", "mp4v", "MP4V", "m4s2",
      "M4S2", "FMP4"}},
    {vorn_mt_h264, {"x264", "X264", "H264", "h264", "avc1", "AVC1", "avcC"}},
    {vorn_mt_hevc, {"hvc1", "hvcC", "qmhC"}},
    {vorn_mt_wmv1, {"wmv1", "WMV1"}},
    {vorn_mt_wmv2, {"wmv2", "WMV2"}},
    {vorn_mt_wmv3, {"wmv3", "WMV3"}},
    {vorn_mt_vc1, {"wvc1", "WVC1", "vc-1"}},
    {vorn_mt_h263, {"h263", "H263", "s263", "d263"}},
    {vorn_mt_div3, {"DIV3", "div3"}},
    {vorn_mt_mp43, {"MP43", "mp43"}},
    {vorn_mt_vp8, {"VP80"}},
    {vorn_mt_rv10, {"RV10"}},
    {vorn_mt_rv20, {"RV20"}},
    {vorn_mt_rv30, {"RV30"}},
    {vorn_mt_rv40, {"RV40"}},
};

constexpr Entry kAudio[] = {
    {vorn_mt_mp3, {0x55}},
    {vorn_mt_mpega, {0x50}},
    {vorn_mt_aac, {0xFF, "mp4a", "aac "}},
    {vorn_mt_ac3, {0x2000}},
    {vorn_mt_dts, {0x2001}},
    {vorn_mt_pcm, {1}},
    {vorn_mt_qcelp, {"sqcp", "dqcp"}},
    {vorn_mt_amrnb, {"samr"}},
    {vorn_mt_amrwb, {"sawb"}},
    {vorn_mt_alaw, {6}},
    {vorn_mt_mulaw, {7}},
    {vorn_mt_wma, {0x160, 0x161}},
    {vorn_mt_wmapro, {0x162}},
    {vorn_mt_wmalossless, {0x163}},
    {vorn_mt_evrc, {"evrc"}},
    {vorn_mt_sipr, {"sipr"}},
    {vorn_mt_cook, {"cook"}},
    {vorn_mt_aud_323, {0x2674F}},
    {vorn_mt_flac, {0xF1AC}},
};

constexpr Entry kSubtitles[] = {
    {vorn_mt_sub_tx3g, {"TX3G", "tx3g", "SBTL", "sbtl"}},
    {vorn_mt_sub_3008, {"QSSA"}},
    {vorn_mt_sub_3007, {"QASS"}},
    {vorn_mt_sub_srt, {"QSRT"}},
};

// Both codes are also in kVideo, under vorn_mt_mpeg4, so this table is searched on its own and
// vorn_fcc2mt leaves it out.
constexpr Entry kDrm[] = {{vorn_mt_drm_divx, {"DIVX", "divx"}}};

int32_t find(std::span<const Entry> table, uint32_t word, int32_t otherwise) {
  for (const Entry& entry : table) {
    for (const Code code : entry.codes) {
      // An entry's codes are packed to the front, so the first 0 ends it. A word of 0 therefore
      // matches nothing and gives `otherwise`.
      if (code.word == 0) break;
      if (code.word == word) return entry.type;
    }
  }
  return otherwise;
}

}  // namespace

extern "C" int32_t vorn_fcc2mt_vid(uint32_t code) {
  return find(kVideo, code, vorn_mt_vid_unknown);
}
extern "C" int32_t vorn_fcc2mt_aud(uint32_t code) {
  return find(kAudio, code, vorn_mt_aud_unknown);
}
extern "C" int32_t vorn_fcc2mt_drm(uint32_t code) { return find(kDrm, code, vorn_mt_drm_none); }

extern "C" int32_t vorn_fcc2mt_sub(uint32_t code) {
  return find(kSubtitles, code, vorn_mt_sub_unknown);
}

extern "C" int32_t vorn_fcc2mt(uint32_t code) {
  // The inner searches run first and serve as the fallback, so an audio match wins over video, and
  // video over subtitles. A code in none of the three tables gives vorn_mt_sub_unknown.
  return find(kAudio, code, find(kVideo, code, vorn_fcc2mt_sub(code)));
}
