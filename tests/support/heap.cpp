// The test program defines malloc and free, so the library's calls arrive here.
#include "support/heap.h"

#ifdef __SANITIZE_ADDRESS__
#define REAL(name) __interceptor_##name
#else
#define REAL(name) __libc_##name
#endif

extern "C" void* REAL(malloc)(size_t size);
extern "C" void REAL(free)(void* ptr);

namespace {

constexpr int kMostRequests = 16;

bool watching = false;
int refused_from = 0;
int count = 0;
int unfreed = 0;
size_t requests[kMostRequests];

}  // namespace

// These run before the sanitizers are ready.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void* malloc(size_t size) {
  if (watching && count < kMostRequests) {
    requests[count] = size;
    if (count++ >= refused_from) return nullptr;
    ++unfreed;
  }
  return REAL(malloc)(size);
}

extern "C" __attribute__((no_sanitize("address", "undefined"))) void free(void* ptr) {
  if (watching && ptr != nullptr) --unfreed;
  REAL(free)(ptr);
}

test::HeapUse test::watch_heap(const std::function<void()>& call, int refuse_from) {
  count = unfreed = 0;
  refused_from = refuse_from;
  watching = true;
  call();
  watching = false;
  return {{requests, requests + count}, unfreed};
}
