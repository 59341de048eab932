// The hands of one frame on the 8-bit frame buffer: the geometry, the pens
// and brushes, and the polygon fill.
#include <benchmark/benchmark.h>

#include <vector>

#include "src/clock/clock.h"
#include "src/settings/settings.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/testing.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

struct Frame {
    Frame() {
        FreshHeadlessHost();
        RGBQUAD colours[256] = {};
        colours[127] = RGBQUAD{27, 217, 255, 0};
        colours[255] = RGBQUAD{255, 255, 255, 0};
        for (int i = 1; i < 127; ++i) colours[i] = RGBQUAD{BYTE(i * 2), BYTE(i), BYTE(255 - i), 0};
        bitmap = gdi::CreateIndexBitmap(1024, -768, colours, 256, nullptr);
        dc = CreateCompatibleDC(HDC());
        SelectObject(dc, bitmap);
        Settings.AlarmOn = 1;
        Settings.AlarmAngle = 217;
    }
    ~Frame() { ResetWindowSystem(); }
    HBITMAP bitmap;
    HDC dc;
};

// What each drawn frame adds over the face: five hands, eight polygons, sixteen
// objects made and deleted.
void BM_DrawClockHands(benchmark::State& state) {
    Frame frame;
    int16_t second = 0;
    for (auto _ : state) {
        DrawClockHands(frame.dc, 512, 384, 10, 9, second);
        second = int16_t((second + 1) % 60);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawClockHands);

// The fill alone: the same eight polygons, pens and brushes selected once.
void BM_FillFramePolygons(benchmark::State& state) {
    Frame frame;
    std::vector<gdi::PolygonCall> calls;
    gdi::RecordPolygons(&calls);
    DrawClockHands(frame.dc, 512, 384, 10, 9, 41);
    gdi::RecordPolygons(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
    HGDIOBJ oldPen = SelectObject(frame.dc, pen);
    HGDIOBJ oldBrush = SelectObject(frame.dc, brush);
    for (auto _ : state) {
        for (const gdi::PolygonCall& c : calls) {
            Polygon(frame.dc, c.points.data(), int16_t(c.points.size()));
        }
    }
    SelectObject(frame.dc, oldPen);
    SelectObject(frame.dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillFramePolygons);

}  // namespace

BENCHMARK_MAIN();
