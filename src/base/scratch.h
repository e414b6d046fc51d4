// Scratch memory that an entry point owns for the length of one call.
#pragma once

#include <cstdlib>

#include "base/plane.h"

namespace pelix {

// No block is larger, on either architecture.
inline constexpr int64_t kLargestBlock = INT32_MAX;

// The bytes of `rows` rows: 0 if a factor is negative, and capped just above kLargestBlock, so
// that sums of them cannot overflow.
constexpr int64_t block_bytes(int64_t pitch, int64_t rows) {
  const auto capped = [](int64_t n) { return std::clamp<int64_t>(n, 0, kLargestBlock + 1); };
  return capped(capped(pitch) * capped(rows));
}

// The distance between rows, whichever way they run.
constexpr int64_t pitch_of(int64_t stride) { return stride < 0 ? -stride : stride; }

class Scratch {
 public:
  // At least one byte, since malloc may answer a request for none with null.
  explicit Scratch(int64_t bytes)
      : data_(bytes > kLargestBlock ? nullptr : malloc(size_t(std::max<int64_t>(bytes, 1)))) {}
  ~Scratch() { free(data_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  explicit operator bool() const { return data_ != nullptr; }
  uint8_t* data() const { return static_cast<uint8_t*>(data_); }

 private:
  void* data_;
};

}  // namespace pelix
