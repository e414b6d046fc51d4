// A picture as a plain value, for the reference rules to compute with.
#pragma once

#include <cstdint>
#include <vector>

namespace test {

struct Size {
  int width;
  int height;
};

struct Picture {
  int width = 0;
  int height = 0;
  int channels = 1;
  std::vector<uint8_t> samples;

  // at() checks its bounds, so a rule that reads outside a picture fails the test.
  int at(int x, int y, int c = 0) const { return samples.at(index(x, y, c)); }
  uint8_t& at(int x, int y, int c = 0) { return samples.at(index(x, y, c)); }
  Size size() const { return {width, height}; }

  bool operator==(const Picture&) const = default;

 private:
  size_t index(int x, int y, int c) const {
    if (x < 0 || x >= width || y < 0) return SIZE_MAX;
    return (size_t(y) * width + x) * channels + c;
  }
};

// The picture whose samples are sample(x, y, c).
template <class Sample>
Picture draw(Size size, int channels, Sample sample) {
  Picture picture{size.width, size.height, channels, {}};
  picture.samples.reserve(size_t(size.width) * size.height * channels);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      for (int c = 0; c < channels; ++c) picture.samples.push_back(uint8_t(sample(x, y, c)));
    }
  }
  return picture;
}

}  // namespace test
