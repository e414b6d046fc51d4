/* A C99 caller that is not position-independent gets its own copies of the exported data at load
 * time. The library must then use those of the writable tables, but no constant one. */
#include "pelix.h"
#include "vorn.h"

/* Globals of a program that happens to use these names. */
const int32_t scale[34] = {0};
const uint8_t tbl_rsz_weight[256] = {0};
const uint8_t pelix_tbl_rsz_weight[256] = {0};

static int shares_writable_tables(void) {
  pelix_img grey = {0};
  pelix_tbl_fn_rot_8b[pelix_rot_180] = 0;
  vorn_arecon_pck_16[0] = 0;
  pelix_vqe_cs_init(1024);
  return pelix_rot(&grey, pelix_rot_180, &grey) == pelix_err_unsupported &&
         vorn_arecon_get_fn(1, 0, 1, 16, 1) == 0 && lut[200] == 200;
}

static int keeps_its_own_constants(void) {
  const uint8_t src[2] = {0, 200};
  uint8_t ramp[8];
  pelix_8b_rsz_up_mode1(src, ramp, 8, 2, 1, 4, 0, 2);

  uint8_t sampled[2];
  const vorn_irsz_param param = {vorn_irsz_fmt_8b, vorn_irsz_mode_band, 2, 1, 2, 1, 2, 1, 2,
                                 sampled};
  vorn_irsz_ctx* ctx = vorn_irsz_create(&param, 0);
  vorn_irsz(ctx, src, 0, 1);
  vorn_irsz_delete(ctx);
  return ramp[1] == 50 && sampled[1] == 100;
}

int main(void) { return !(shares_writable_tables() && keeps_its_own_constants()); }
