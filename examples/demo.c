/* Draws a test card, takes it along the library's main roads, and writes the results side by side:
 * the card, the card transcoded from tiles with a quarter turn, and a thumbnail enlarged again. */
#include <pelix.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorn.h>

enum { CARD_W = 384, CARD_H = 256, TURNED_W = 170, GAP = 16 };
enum { SHEET_W = 2 * CARD_W + TURNED_W + 4 * GAP, SHEET_H = CARD_H + 2 * GAP };

static void check(int status, const char* what) {
  if (status == pelix_ok) return;
  fprintf(stderr, "%s failed with %d\n", what, status);
  exit(EXIT_FAILURE);
}

/* A frame of even size in one block. A t64x32 frame must be made of whole groups of tiles. */
static pelix_img new_frame(pelix_fmt format, int width, int height) {
  const int planes = format == pelix_fmt_bgra8888 ? 1 : format == pelix_fmt_yuv420 ? 3 : 2;
  pelix_img img = {0};
  uint8_t* next = vorn_malloc_align32(4 * width * height);
  check(next != NULL ? pelix_ok : pelix_err_param, "allocation");
  img.format = format;
  for (int i = 0; i < planes; ++i) {
    img.width[i] = i == 0 || format == pelix_fmt_t64x32 ? width : width / 2;
    img.height[i] = i == 0 ? height : height / 2;
    img.stride[i] = planes == 1 ? 4 * width : planes == 2 ? width : img.width[i];
    img.plane[i] = next;
    next += (size_t)img.stride[i] * img.height[i];
  }
  return img;
}

/* Colour bars over a grey ramp, with a ring that shows any change of shape. */
static void draw_card(const pelix_img* card) {
  static const uint32_t bars[] = {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00,
                                  0xFF00FF, 0xFF0000, 0x0000FF, 0x000000};
  for (int y = 0; y < CARD_H; ++y) {
    uint8_t* pixel = card->plane[0] + (size_t)y * card->stride[0];
    for (int x = 0; x < CARD_W; ++x, pixel += 4) {
      const int dx = x - CARD_W / 2;
      const int dy = y - CARD_H / 2;
      uint32_t colour = y < CARD_H * 3 / 4 ? bars[x * 8 / CARD_W] : 0x010101U * (x * 256 / CARD_W);
      if (abs(dx * dx + dy * dy - 100 * 100) < 1200) colour = 0x202020;
      memcpy(pixel, &colour, 4);
    }
  }
}

/* Converts a frame into the sheet at *x, and moves x on. A descriptor can be a window on another.
 */
static void place(const pelix_img* frame, const pelix_img* sheet, int* x) {
  pelix_img window = *sheet;
  window.plane[0] += GAP * sheet->stride[0] + 4 * *x;
  window.width[0] = frame->width[0];
  window.height[0] = frame->height[0];
  check(pelix_csc(frame, &window), "conversion to RGB");
  *x += frame->width[0] + GAP;
}

static void write_bmp(const pelix_img* bgra, const char* path) {
  const int32_t bytes = bgra->stride[0] * bgra->height[0];
  /* A negative height puts the top row first. */
  const int32_t header[13] = {54 + bytes,       0,           54, 40, bgra->width[0],
                              -bgra->height[0], 32 << 16 | 1};
  FILE* file = fopen(path, "wb");
  if (file == NULL || fputs("BM", file) < 0 || fwrite(header, sizeof header, 1, file) != 1 ||
      fwrite(bgra->plane[0], bytes, 1, file) != 1 || fclose(file) != 0) {
    perror(path);
    exit(EXIT_FAILURE);
  }
  printf("wrote %s\n", path);
}

int main(int argc, char** argv) {
  const pelix_img card = new_frame(pelix_fmt_bgra8888, CARD_W, CARD_H);
  const pelix_img yuv = new_frame(pelix_fmt_yuv420, CARD_W, CARD_H);
  const pelix_img tiles = new_frame(pelix_fmt_t64x32, CARD_W, CARD_H);
  const pelix_img turned = new_frame(pelix_fmt_nv12, TURNED_W, CARD_H);
  const pelix_img thumbnail = new_frame(pelix_fmt_yuv420, CARD_W / 4, CARD_H / 4);
  const pelix_img sheet = new_frame(pelix_fmt_bgra8888, SHEET_W, SHEET_H);
  pelix_img enlarged = new_frame(pelix_fmt_yuv420, CARD_W, CARD_H);
  pelix_img working[2] = {0};
  int x = GAP;
  memset(sheet.plane[0], 0x60, (size_t)sheet.stride[0] * SHEET_H);

  draw_card(&card);
  check(pelix_csc(&card, &yuv), "conversion to YUV");
  check(pelix_csc(&yuv, &tiles), "conversion to tiles");
  place(&tiles, &sheet, &x);

  check(pelix_txc_csc_rsz_rot_init(&tiles, &turned, pelix_rot_90r, working, working + 1), "init");
  check(pelix_txc_csc_rsz_rot(&tiles, &turned, pelix_rot_90r, working, working + 1), "transcoding");
  check(pelix_txc_csc_rsz_rot_deinit(pelix_rot_90r, working, working + 1), "deinit");
  place(&turned, &sheet, &x);

  enlarged.rsz_mode = mode1;
  check(pelix_rsz(&yuv, &thumbnail), "shrinking");
  check(pelix_rsz(&thumbnail, &enlarged), "enlarging");
  place(&enlarged, &sheet, &x);

  write_bmp(&sheet, argc > 1 ? argv[1] : "demo.bmp");

  const pelix_img* frames[] = {&card, &yuv, &tiles, &turned, &thumbnail, &enlarged, &sheet};
  for (size_t i = 0; i < sizeof frames / sizeof frames[0]; ++i)
    vorn_mfree_align32(frames[i]->plane[0]);
  return EXIT_SUCCESS;
}
