// The library's demands on the caller's stack: its depth, and on i386 its alignment.
#include "support/checks.h"
#include "vorn.h"

namespace test {
namespace {

// Calls entry(a, b, c) with the stack pointer at `top`. Arguments are words on either architecture.
[[gnu::noinline]] void call_on(uint8_t* top, void* entry, const void* a, const void* b,
                               const void* c) {
#ifdef __i386__
  const void* arguments[] = {a, b, c, nullptr};
  top -= sizeof arguments;
  memcpy(top, arguments, sizeof arguments);
  asm volatile("xchg %%esp, %%esi; call *%%eax; mov %%esi, %%esp"
               : "+a"(entry), "+S"(top)
               :
               : "ecx", "edx", "memory", "cc");
#else
  asm volatile("xchg %%rsp, %%rbx; call *%%rax; mov %%rbx, %%rsp"
               : "+a"(entry), "+b"(top), "+D"(a), "+S"(b), "+d"(c)
               :
               : "rcx", "r8", "r9", "r10", "r11", "memory", "cc");
#endif
}

// Runs an entry on a stack of 32 KiB that ends at a guard page, at each alignment a caller may
// have. Too deep a stack, or a vector spilled to a misaligned one, crashes.
template <class Function>
void check_entry(Function* function, const void* a, const void* b, const void* c = nullptr) {
  static const Plane stack({32 * 1024, 1}, 1, Spacing::tight);
  void* entry = reinterpret_cast<void*>(function);
  for (int offset = 0; offset < 16; offset += sizeof(void*) == 4 ? 4 : 16) {
    call_on(stack.data + stack.width - offset, entry, a, b, c);
  }
}

const void* word(intptr_t value) {
  return reinterpret_cast<const void*>(value);  // NOLINT(performance-no-int-to-ptr)
}

TEST(Stack, EveryEntryRunsIn32KibAtAnyAlignment) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers enlarge every frame";
#endif
  constexpr Size kSize = {70, 36};
  for (const NamedFormat from : all_formats()) {
    const Frame src(from.code, kSize, Spacing::dense);
    check_entry(pelix_dbf8x8_yuv, &src, word(from.code == pelix_fmt_yuv420 ? 5 : 16));
    for (const NamedFormat to : all_formats()) {
      const Frame square(to.code, {70, 70}, Spacing::dense);
      for (auto* entry : {pelix_csc, pelix_csc_dither}) check_entry(entry, &src, &square);
      for (int rot = 0; rot < 4; ++rot) check_entry(pelix_csc_rot, &src, word(rot), &square);

      for (const Size size : {Size{35, 18}, {50, 30}, {200, 20}, {20, 200}}) {
        const Frame dst(to.code, size, Spacing::dense);
        for (auto* entry : {pelix_rsz, pelix_rsz_csc}) check_entry(entry, &src, &dst);
        for (int rot = 1; rot < 4; ++rot) check_entry(pelix_rsz_rot, &src, word(rot), &dst);
      }
    }
  }

  const Frame nv12(pelix_fmt_nv12, kSize, Spacing::dense);
  for (const Size size : {Size{30, 16}, {16, 8}}) {
    const Frame dst(pelix_fmt_nv12, size, Spacing::dense);
    ASSERT_EQ(pelix_rsz_8b_down_special(&nv12, &dst), pelix_ok);
    check_entry(pelix_rsz_8b_down_special, &nv12, &dst);
  }

  const Plane pixels(kSize, 4, Spacing::dense);
  const Plane out(kSize, 4, Spacing::dense);
  for (const int format : {20, 21, 23, 25, 29}) {
    const vorn_irsz_param param = {format,  vorn_irsz_mode_frame, 70, 36, 70, 0, 50, 30, 50,
                                   out.data};
    vorn_irsz_ctx* ctx = vorn_irsz_create(&param, nullptr);
    check_entry(vorn_irsz, ctx, pixels.data);
    vorn_irsz_delete(ctx);
  }
}

}  // namespace
}  // namespace test
