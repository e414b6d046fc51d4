// Guarded planes and frames. A plane begins or ends at an inaccessible page, and starts out as
// noise, row padding included. Comparing it with a copy shows any byte that should not have
// changed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "pelix.h"
#include "support/picture.h"

namespace test {

// From a fixed seed: every test runs in a process of its own and sees the same sequence each time.
int random_in(int low, int high);

// Rows in someone else's memory.
struct View {
  uint8_t* data;
  int stride;
  int width;
  int height;
  int unit;

  uint8_t* row(int y) const { return data + ptrdiff_t{y} * stride; }
  View with_stride(int bytes) const { return {data, bytes, width, height, unit}; }
  View rounded_to(int bytes) const { return with_stride(stride & -bytes); }

  Picture read() const;
  void write(const Picture& picture) const;  // of any size, from the top-left corner
};

enum class Spacing {
  tight,     // no padding, at the start of a page
  dense,     // no padding, at either guard page
  downward,  // any padding, and room for it after the last row too
  any        // any padding and alignment, and sometimes a negative stride
};

class Plane : public View {
 public:
  Plane(Size size, int unit, Spacing spacing = Spacing::any);
  explicit Plane(const Picture& picture, Spacing spacing = Spacing::any);
  explicit Plane(int bytes) : Plane({bytes, 1}, 1, Spacing::dense) {}
  Plane(const Plane& other);
  Plane& operator=(const Plane&) = delete;

  // Empty if all bytes are equal, else where they first differ.
  std::string difference(const Plane& expected) const;

 private:
  void map(bool at_start);

  size_t bytes_ = 0;
  uint8_t* first_ = nullptr;
  std::shared_ptr<void> mapping_;
};

// A descriptor and its planes. Chroma is rounded up, and a tiled plane is one row of whole tiles.
struct Frame : pelix_img {
  Frame(int format, Size size, Spacing spacing = Spacing::any);
  Frame(int format, const std::vector<Plane>& planes);
  Frame(const Frame& other);
  Frame& operator=(const Frame&) = delete;

  const Plane& operator[](int i) const { return planes.at(i); }
  int count() const { return int(planes.size()); }
  Size size(int i = 0) const { return {width[i], height[i]}; }
  std::string difference(const Frame& expected) const;

  std::vector<Plane> planes;
};

struct NamedFormat {
  int code;
  const char* name;
};

const std::vector<NamedFormat>& all_formats();

}  // namespace test
