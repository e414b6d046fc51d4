// The exported passes that enlarge by the mode1 rule, and its table of weight steps.
#include "x86/enlarge_exports.h"

// Exports the enlarging passes that hand mode1 to their axes, along with the table of steps under
// a second name. The alias is no copy: scale and ramp_steps are one array. It needs its target
// defined in this same file under the plain symbol ramp_steps, and the two lengths must agree.
[[gnu::alias("ramp_steps")]] extern const int32_t scale[34];

namespace pelix {

// From entry 2 on, the values stay near 64 / index but follow no single rounding: entry 6 is 11
// for 10.67, entry 14 is 4 for 4.57. A formula would change some of them.
const int32_t ramp_steps[34] = {0, 0, 32, 21, 16, 13, 11, 9, 8, 7, 6, 6, 5, 5, 4, 4, 4,
                                3, 3, 3,  3,  3,  3,  2,  2, 2, 2, 2, 2, 2, 2, 2, 2, 1};

// As with the default rule, the rot width passes leave tmp unturned.
PELIX_UP(pelix_8b_rsz_up_mode1, mode1, Bytes<1>)
PELIX_UP(pelix_8b8b_rsz_up_mode1, mode1, Bytes<2>)
PELIX_UP(pelix_8b8b8b_rsz_up_mode1, mode1, Bytes<3>)
PELIX_UP(pelix_8b8b8b8b_rsz_up_mode1, mode1, Bytes<4>)
PELIX_UP(pelix_5b6b5b_rsz_up_mode1, mode1, Words565)
PELIX_UP(pelix_8b_rsz_rot_90l_up_mode1, mode1, Bytes<1>)
PELIX_UP(pelix_8b_rsz_rot_90r_up_mode1, mode1, Bytes<1>)
PELIX_UP(pelix_8b_rsz_rot_180_up_mode1, mode1, Bytes<1>)
PELIX_UP(pelix_8b8b_rsz_rot_90l_up_mode1, mode1, Bytes<2>)
PELIX_UP(pelix_8b8b_rsz_rot_90r_up_mode1, mode1, Bytes<2>)
PELIX_UP(pelix_8b8b_rsz_rot_180_up_mode1, mode1, Bytes<2>)
PELIX_UP(pelix_nv12t_rsz_up_mode1, mode1, TiledBytes)
PELIX_UP_C(pelix_nv12t_rsz_up_c_mode1, mode1)

PELIX_UP_H(pelix_8b_rsz_up_h_mode1, mode1, Bytes<1>)
PELIX_UP_H(pelix_8b8b_rsz_up_h_mode1, mode1, Bytes<2>)
PELIX_UP_H(pelix_5b6b5b_rsz_up_h_mode1, mode1, Words565)
PELIX_UP_H(pelix_8b_rsz_rot_90l_up_h_mode1, mode1, Bytes<1, pelix_rot_90l>)
PELIX_UP_H(pelix_8b_rsz_rot_90r_up_h_mode1, mode1, Bytes<1, pelix_rot_90r>)
PELIX_UP_H(pelix_8b_rsz_rot_180_up_h_mode1, mode1, Bytes<1, pelix_rot_180>)
PELIX_UP_H(pelix_8b8b_rsz_rot_90l_up_h_mode1, mode1, Bytes<2, pelix_rot_90l>)
PELIX_UP_H(pelix_8b8b_rsz_rot_90r_up_h_mode1, mode1, Bytes<2, pelix_rot_90r>)
PELIX_UP_H(pelix_8b8b_rsz_rot_180_up_h_mode1, mode1, Bytes<2, pelix_rot_180>)

}  // namespace pelix
