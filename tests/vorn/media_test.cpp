// Media types and key frames.
#include <sstream>

#include "support/checks.h"
#include "vorn.h"

namespace test {
namespace {

uint32_t fcc(const std::string& text) {
  uint32_t word = 0;
  memcpy(&word, text.data(), 4);
  return word;
}

TEST(MediaType, CodesAndTags) {
  const std::pair<std::string, int> codes[] = {
      {"DIVXdivxDIV4div4DX50dx50xvidXVIDmp4vMP4Vm4s2M4S2FMP4", 102},
      {"x264X264H264h264avc1AVC1avcC", 104},
      {"hvc1hvcCqmhC", 120},
      {"wmv1WMV1", 105},
      {"wmv2WMV2", 106},
      {"wmv3WMV3", 107},
      {"wvc1WVC1vc-1", 118},
      {"h263H263s263d263", 103},
      {"DIV3div3", 110},
      {"MP43mp43", 117},
      {"VP80", 119},
      {"RV10", 113},
      {"RV20", 114},
      {"RV30", 115},
      {"RV40", 116},
      {"mp4aaac ", 306},
      {"sqcpdqcp", 311},
      {"samr", 309},
      {"sawb", 310},
      {"evrc", 321},
      {"sipr", 331},
      {"cook", 332},
      {"TX3Gtx3gSBTLsbtl", 3006},
      {"QSSA", 3008},
      {"QASS", 3007},
      {"QSRT", 3000},
      {"Avc11cva", 3199}};
  const std::pair<uint32_t, int> tags[] = {
      {0x55, 305},    {0x50, 304},   {0xFF, 306},  {0x2000, 307}, {0x2001, 308}, {1, 300},
      {6, 301},       {7, 302},      {0x160, 312}, {0x161, 312},  {0x162, 313},  {0x163, 314},
      {0x2674F, 323}, {0xF1AC, 322}, {0, 3199},    {8, 3199},     {0x164, 3199}};
  const auto check = [](uint32_t code, int type) {
    EXPECT_EQ(vorn_fcc2mt(code), type) << std::hex << code;
    EXPECT_EQ(vorn_fcc2mt_vid(code), type < 300 ? type : 299);
    EXPECT_EQ(vorn_fcc2mt_aud(code), type >= 300 && type < 500 ? type : 499);
    EXPECT_EQ(vorn_fcc2mt_sub(code), type >= 3000 ? type : 3199);
    EXPECT_EQ(vorn_fcc2mt_drm(code), code == fcc("DIVX") || code == fcc("divx") ? 1100 : 1299);
  };
  for (const auto& [texts, type] : codes) {
    for (size_t i = 0; i < texts.size(); i += 4) check(fcc(texts.substr(i)), type);
  }
  for (const auto& [tag, type] : tags) check(tag, type);
}

// The verdict on `lead` bytes of filler followed by the first `count` of `bytes`.
int verdict(int type, int lead, const std::vector<uint8_t>& bytes, int count) {
  const Plane data(lead + count);
  for (int i = 0; i < lead; ++i) data.data[i] = i % 2 == 0 ? 0xEE : 0;
  std::copy_n(bytes.begin(), count, data.data + lead);
  return vorn_is_vkeyfrm(type, data.data, data.width);
}

TEST(KeyFrame, HeadersAtAnyOffsetAndCutShort) {
  // Each key frame is as short as it can be.
  const struct {
    int type;
    const char* hex;
    int key;
  } cases[] = {{102, "00 00 01 B6 3F", 1},
               {102, "00 00 01 B6 40 00 00 01 B6 00", 0},
               {102, "00 00 80 02 00", 1},
               {102, "00 00 80 02 02", 0},
               {102, "00 00 80 01 00 00 01 B6 00", 0},
               {102, "00 00 80 02 1C 00 00 01 B6 00", 1},
               {103, "00 00 80 02 00 00 00", 1},
               {103, "00 00 80 02 1C 80 00 00", 1},
               {103, "00 00 80 02 1C 80 00 04", 0},
               {103, "00 00 80 02 1C 00 00", 1},
               {103, "00 00 80 02 1C 10 00", 0},
               {111, "00 00 84 FD 00 60 60", 1},
               {111, "00 00 84 01 20 00 00", 0},
               {103, "00 00 84 00 60 60 9F", 1},
               {103, "00 00 84 00 00 00 20", 0},
               {103, "00 00 84 00 E0 60 60 60 9F", 1},
               {103, "00 00 84 00 80 00 00 00 40", 0},
               {104, "00 00 00 01 65", 1},
               {104, "00 00 01 67 42 00 00 01 68 CE 00 00 01 25", 1},
               {104, "00 00 01 41 00 00 01 65", 0},
               {105, "3F", 1},
               {110, "40", 0},
               {106, "7F", 1},
               {106, "80", 0},
               {107, "00 00 01 65", 0}};
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes;
    std::istringstream text(c.hex);
    for (int byte = 0; text >> std::hex >> byte;) bytes.push_back(uint8_t(byte));
    const auto size = int(bytes.size());
    for (int lead = 0; lead < (size == 1 ? 1 : 36); ++lead) {
      for (int count = 0; count <= size; ++count) {
        ASSERT_EQ(verdict(c.type, lead, bytes, count), count == size ? c.key : 0)
            << c.hex << ": " << count << " bytes after " << lead;
      }
    }
    EXPECT_EQ(vorn_is_vkeyfrm(c.type, nullptr, INT32_MIN), 0);
  }
}

TEST(KeyFrame, RandomStreamsAreNotOverread) {
  constexpr uint8_t kLikely[] = {0, 0, 0, 0, 1, 2, 0x1C, 0x80, 0x84, 0xB6};
  for (int i = 0; i < 3000; ++i) {
    const Plane data(i % 40);
    std::generate_n(data.data, data.width, [&] { return kLikely[random_in(0, 9)]; });
    for (const int type : {102, 103, 104})
      ASSERT_EQ(vorn_is_vkeyfrm(type, data.data, data.width) & ~1, 0);
  }
}

}  // namespace
}  // namespace test
