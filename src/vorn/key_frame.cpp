// Telling key frames by their start codes and header bits. The bytes are not trusted.
#include <algorithm>

#include "base/row.h"
#include "vorn.h"

namespace pelix {
namespace {

enum class Verdict { key, other, scan_on };

Verdict key_if(bool condition) { return condition ? Verdict::key : Verdict::other; }

// The data from two zero bytes on.
class Header {
 public:
  Header(const uint8_t* bytes, int size) : bytes_(bytes), size_(size) {}

  // A byte beyond the data reads as all ones, which no test takes for a key frame.
  int operator[](int i) const { return i < size_ ? bytes_[i] : 0xFF; }

 private:
  const uint8_t* bytes_;
  int size_;
};

// Asks `judge` at every pair of zero bytes that starts at least `least` bytes, until it decides.
template <class Judge>
bool scan(const uint8_t* data, int size, int least, Judge judge) {
  for (int start = 0; size - start >= least; start += std::min(16, size - start)) {
    const int count = std::min(16, size - start - least + 1);
    const U8x16 either = load(data + start, count) | load(data + start + 1, count);
    unsigned zeros = top_bits(either == 0);
    for (int at = start; zeros != 0 && at < start + count; ++at, zeros >>= 1) {
      if ((zeros & 1) == 0) continue;
      const Verdict verdict = judge(Header(data + at, size - at));
      if (verdict != Verdict::scan_on) return verdict == Verdict::key;
    }
  }
  return false;
}

// The six bits after the zeros, in the H.263 family.
constexpr int kPictureStart = 0x20;
constexpr int kFlvPictureStart = 0x21;

// PTYPE. Its extended form leaves the picture type to later fields.
Verdict judge_ptype(Header b) {
  if ((b[3] & 3) != 2) return Verdict::other;  // marker bits
  if ((b[4] & 0x1C) == 0x1C) return Verdict::scan_on;
  return key_if((b[4] & 2) == 0);
}

Verdict judge_mpeg4(Header b) {
  if (b[2] >> 2 == kPictureStart) return judge_ptype(b);      // the short header
  if (b[2] == 1 && b[3] == 0xB6) return key_if(b[4] < 0x40);  // a VOP, and its coding type
  return Verdict::scan_on;
}

Verdict judge_h263(Header b) {
  if (b[2] >> 2 == kPictureStart) {
    if (const Verdict plain = judge_ptype(b); plain != Verdict::scan_on) return plain;
    const int ufep = (b[4] & 3) << 1 | b[5] >> 7;  // 1 if OPPTYPE comes before MPPTYPE
    return key_if((ufep == 1 ? b[7] & 0x1C : b[5] & 0x70) == 0);
  }
  if (b[2] >> 2 == kFlvPictureStart) {
    // Sizes 0 and 1 put a width and a height, of 8 or 16 bits each, before the picture type.
    const int picture_size = (b[3] & 3) << 1 | b[4] >> 7;
    return key_if((b[picture_size < 2 ? 6 + 2 * picture_size : 4] & 0x60) == 0);
  }
  return Verdict::scan_on;
}

Verdict judge_h264(Header b) {
  constexpr int kSlice = 1;
  constexpr int kIdrSlice = 5;
  const int type = b[3] & 0x1F;
  if (b[2] != 1 || (type != kSlice && type != kIdrSlice)) return Verdict::scan_on;
  return key_if(type == kIdrSlice);
}

bool is_key_frame(int media_type, const uint8_t* data, int size) {
  switch (media_type) {
    case vorn_mt_mpeg4:
      return scan(data, size, 5, judge_mpeg4);
    case vorn_mt_h263:
    case vorn_mt_vid_111:
      return scan(data, size, 7, judge_h263);
    case vorn_mt_h264:
      return scan(data, size, 4, judge_h264);
    case vorn_mt_wmv1:
    case vorn_mt_div3:
      return Header(data, size)[0] < 0x40;
    case vorn_mt_wmv2:
      return Header(data, size)[0] < 0x80;
    default:
      return false;
  }
}

}  // namespace

extern "C" int32_t vorn_is_vkeyfrm(int32_t media_type, const uint8_t* data, int32_t size) {
  return is_key_frame(media_type, data, size) ? 1 : 0;
}

}  // namespace pelix
