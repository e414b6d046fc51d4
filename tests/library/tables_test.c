/* A C99 caller that is not position-independent gets its own copies of the exported data at load
 * time. The library must then use those copies. */
#include "pelix.h"
#include "vorn.h"

int main(void) {
  pelix_img grey = {0};
  pelix_tbl_fn_rot_8b[pelix_rot_180] = 0;
  vorn_arecon_pck_16[0] = 0;
  pelix_vqe_cs_init(1024);
  return !(pelix_rot(&grey, pelix_rot_180, &grey) == pelix_err_unsupported &&
           vorn_arecon_get_fn(1, 0, 1, 16, 1) == 0 && lut[200] == 200);
}
