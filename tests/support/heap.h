// Watching the library's use of malloc and free, and making malloc fail.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace test {

struct HeapUse {
  std::vector<size_t> requests;  // refused ones too
  int unfreed = 0;
};

// Runs `call`, refusing its requests from number `refuse_from` on, counted from 0.
HeapUse watch_heap(const std::function<void()>& call, int refuse_from = 1000);

}  // namespace test
