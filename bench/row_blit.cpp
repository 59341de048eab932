// The two row blitters on the saver's own images at 1920 x 1080, each beside
// memcpy of the same rows, and the transparent one beside SDL2's colour-keyed
// blit of the same 8-bit picture into the same 8-bit frame buffer, without
// and with run-length acceleration.
//
// OpaqueBlit copies the clock's rectangle from the bottom-up background into
// the top-down frame buffer, as a wipe does; TransparentBlit draws the real
// "clock.bmp" (key 0) there, as a frame does.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_saver.h"
#include "src/image/image.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The rows of a rectangle in two images, bottom-most row first as the
// blitters walk them.
struct RowWalk {
    BYTE* dst;
    const BYTE* src;
    DWORD width;
    DWORD height;
    LONG dstStride;
    LONG srcStride;
};

BYTE* Pixels(BITMAPINFOHEADER* header) {
    return reinterpret_cast<BYTE*>(header) + header->biSize + DibColourCount(header) * sizeof(RGBQUAD);
}

LONG Stride(const BITMAPINFOHEADER* header) {
    return DibStride(static_cast<int16_t>(header->biWidth), static_cast<int16_t>(header->biBitCount));
}

// Where the bottom row of the rectangle at (x, y) of an image of the given
// height starts, and the step one row up the screen.
BYTE* BottomRow(BYTE* bits, const BITMAPINFOHEADER* header, int x, int y, int rows, LONG* step) {
    LONG stride = Stride(header);
    int height = header->biHeight < 0 ? -int(header->biHeight) : int(header->biHeight);
    bool bottomUp = header->biHeight >= 0;
    int row = bottomUp ? height - (y + rows) : y + rows - 1;
    *step = bottomUp ? stride : -stride;
    return bits + ptrdiff_t(row) * stride + x;
}

void MemcpyRows(const RowWalk& walk) {
    BYTE* dst = walk.dst;
    const BYTE* src = walk.src;
    for (DWORD row = 0; row < walk.height; ++row, dst += walk.dstStride, src += walk.srcStride) {
        std::memcpy(dst, src, walk.width);
    }
}

// The clock sprite at the middle of the screen, as the first frame puts it.
struct SpriteScene {
    explicit SpriteScene(benchmark::State& state) : saver(state, kScreenWidth, kScreenHeight) {
        if (!saver.Started()) return;
        sprite = static_cast<BITMAPINFOHEADER*>(GlobalLock(ClockSprite->dib));
        x = (kScreenWidth - ClockSprite->width) / 2;
        y = (kScreenHeight - ClockSprite->height) / 2;
        walk.width = DWORD(ClockSprite->width);
        walk.height = DWORD(ClockSprite->height);
        walk.dst = BottomRow(FrameBuffer.bits, &FrameBuffer.info.bmiHeader, x, y, ClockSprite->height,
                             &walk.dstStride);
        walk.src = BottomRow(Pixels(sprite), sprite, 0, 0, ClockSprite->height, &walk.srcStride);
    }
    ~SpriteScene() {
        if (sprite) GlobalUnlock(ClockSprite->dib);
    }
    bool Ready() const { return sprite != nullptr; }
    BenchSaver saver;
    BITMAPINFOHEADER* sprite = nullptr;
    int x = 0;
    int y = 0;
    RowWalk walk{};
};

void SetBytes(benchmark::State& state, const RowWalk& walk) {
    state.SetBytesProcessed(int64_t(state.iterations()) * walk.width * walk.height);
}

template <class Scene, class Copy>
void MeasureRows(benchmark::State& state, Copy copy) {
    Scene scene(state);
    if (!scene.Ready()) return;
    for (auto _ : state) {
        copy(scene.walk);
        benchmark::ClobberMemory();
    }
    SetBytes(state, scene.walk);
}

void BM_MemcpySpriteRows(benchmark::State& state) { MeasureRows<SpriteScene>(state, MemcpyRows); }
BENCHMARK(BM_MemcpySpriteRows);

void BM_TransparentBlit(benchmark::State& state) {
    MeasureRows<SpriteScene>(state, [](const RowWalk& w) {
        TransparentBlit(w.dst, w.src, w.width, w.height, w.dstStride, w.srcStride, ClockSprite->key);
    });
}
BENCHMARK(BM_TransparentBlit);

// SDL's blit of the same picture with the same colour table on both sides,
// so that it copies indices unmapped, as ours does.
void SdlColourKeyBlit(benchmark::State& state, bool rle) {
    SpriteScene scene(state);
    if (!scene.Ready()) return;
    if (FrameBuffer.info.bmiHeader.biHeight >= 0) {
        state.SkipWithError("SDL surfaces are top-down; the frame buffer is not");
        return;
    }
    int width = ClockSprite->width;
    int height = ClockSprite->height;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(FrameBuffer.bits, kScreenWidth, kScreenHeight, 8,
                                                            int(Stride(&FrameBuffer.info.bmiHeader)),
                                                            SDL_PIXELFORMAT_INDEX8);
    SDL_Palette* palette = SDL_AllocPalette(256);
    if (!picture || !frame || !palette) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = FrameBuffer.info.bmiColors[i];
        colours[i] = SDL_Color{c.rgbRed, c.rgbGreen, c.rgbBlue, 255};
    }
    SDL_SetPaletteColors(palette, colours, 0, 256);
    SDL_SetSurfacePalette(picture, palette);
    SDL_SetSurfacePalette(frame, palette);
    // The picture top-down, as SDL keeps it.
    const BYTE* bottom = scene.walk.src;
    for (int row = 0; row < height; ++row) {
        const BYTE* from = bottom + ptrdiff_t(height - 1 - row) * scene.walk.srcStride;
        std::memcpy(static_cast<BYTE*>(picture->pixels) + ptrdiff_t(row) * picture->pitch, from, size_t(width));
    }
    SDL_SetColorKey(picture, SDL_TRUE, ClockSprite->key);
    SDL_SetSurfaceRLE(picture, rle ? 1 : 0);
    SDL_Rect at{scene.x, scene.y, width, height};
    // The first blit encodes the runs; it is not what a frame costs.
    SDL_BlitSurface(picture, nullptr, frame, &at);
    for (auto _ : state) {
        SDL_Rect to = at;
        SDL_BlitSurface(picture, nullptr, frame, &to);
        benchmark::ClobberMemory();
    }
    SetBytes(state, scene.walk);
    if (rle && !(picture->flags & SDL_RLEACCEL)) state.SkipWithError("SDL did not encode the runs");
    SDL_FreeSurface(picture);
    SDL_FreeSurface(frame);
    SDL_FreePalette(palette);
}

void BM_SdlColourKeyBlit(benchmark::State& state) { SdlColourKeyBlit(state, false); }
BENCHMARK(BM_SdlColourKeyBlit);

void BM_SdlColourKeyBlitRle(benchmark::State& state) { SdlColourKeyBlit(state, true); }
BENCHMARK(BM_SdlColourKeyBlitRle);

// The clock's rectangle of the background into the frame buffer, as a wipe.
struct WipeScene {
    explicit WipeScene(benchmark::State& state) : saver(state, kScreenWidth, kScreenHeight) {
        if (!saver.Started()) return;
        background = static_cast<BITMAPINFOHEADER*>(GlobalLock(Background->dib));
        int width = ClockSprite->width;
        int height = ClockSprite->height;
        int x = (kScreenWidth - width) / 2;
        int y = (kScreenHeight - height) / 2;
        walk.width = DWORD(width);
        walk.height = DWORD(height);
        walk.dst = BottomRow(FrameBuffer.bits, &FrameBuffer.info.bmiHeader, x, y, height, &walk.dstStride);
        walk.src = BottomRow(Pixels(background), background, x, y, height, &walk.srcStride);
    }
    ~WipeScene() {
        if (background) GlobalUnlock(Background->dib);
    }
    bool Ready() const { return background != nullptr; }
    BenchSaver saver;
    BITMAPINFOHEADER* background = nullptr;
    RowWalk walk{};
};

void BM_MemcpyWipeRows(benchmark::State& state) { MeasureRows<WipeScene>(state, MemcpyRows); }
BENCHMARK(BM_MemcpyWipeRows);

void BM_OpaqueBlit(benchmark::State& state) {
    MeasureRows<WipeScene>(state, [](const RowWalk& w) {
        OpaqueBlit(w.dst, w.src, w.width, w.height, w.dstStride, w.srcStride);
    });
}
BENCHMARK(BM_OpaqueBlit);

}  // namespace

BENCHMARK_MAIN();
