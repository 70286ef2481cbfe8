// Renders SVGs through SDL2_image (nanosvg, the game's own SVG renderer) onto one PNG sheet.
// Build: cc preview.c -o /tmp/preview $(sdl2-config --cflags --libs) -lSDL2_image
// Use:   /tmp/preview out.png COLUMNS CELL_W CELL_H BACKGROUND_RRGGBB file.svg...
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  if (argc < 7) { fprintf(stderr, "usage\n"); return 2; }
  const char* out = argv[1]; int cols = atoi(argv[2]); int cw = atoi(argv[3]); int ch = atoi(argv[4]);
  unsigned bg = strtoul(argv[5], 0, 16);
  int n = argc - 6; int rows = (n + cols - 1) / cols; int pad = 6;
  SDL_Init(0); IMG_Init(IMG_INIT_PNG);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cw + pad) + pad, rows * (ch + pad) + pad, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, NULL, SDL_MapRGBA(sheet->format, bg >> 16, (bg >> 8) & 255, bg & 255, 255));
  for (int i = 0; i < n; i++) {
    SDL_RWops* rw = SDL_RWFromFile(argv[6 + i], "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, cw, ch) : NULL;
    if (rw) SDL_RWclose(rw);
    if (!s) { fprintf(stderr, "fail %s: %s\n", argv[6 + i], IMG_GetError()); continue; }
    SDL_Rect r = { pad + (i % cols) * (cw + pad), pad + (i / cols) * (ch + pad), s->w, s->h };
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(s, NULL, sheet, &r);
    SDL_FreeSurface(s);
  }
  IMG_SavePNG(sheet, out);
  return 0;
}
