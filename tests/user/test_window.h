// A small window class for the window-system tests: it records every
// message it hears and can be told to paint its client area in a colour.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "win16/gdi/device.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

struct Heard {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    uint32_t time;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &FreshHeadlessHost();
        current = this;
        WNDCLASS c{};
        c.style = CS_DBLCLKS;
        c.lpfnWndProc = &Proc;
        c.lpszClassName = "TestWindow";
        ASSERT_NE(RegisterClass(&c), 0);
    }
    void TearDown() override {
        ResetWindowSystem();
        current = nullptr;
    }

    host::HeadlessHost& Host() { return *host_; }

    HWND Popup(int16_t x, int16_t y, int16_t w, int16_t h, DWORD style = WS_POPUP | WS_VISIBLE, HWND parent = HWND()) {
        return CreateWindow("TestWindow", "", style, x, y, w, h, parent, HMENU(), HINSTANCE(1), nullptr);
    }
    HWND FullScreen() { return Popup(0, 0, 640, 480); }

    // Runs the message loop the saver runs until the virtual clock reaches
    // the given time or a quit comes; true for the quit.
    bool RunUntil(uint32_t ms) {
        // A timer of no window wakes the loop at the end.
        UINT alarm = SetTimer(HWND(), 0, static_cast<UINT>(ms - Host().Now()), [](HWND, UINT, UINT, DWORD) {});
        MSG msg;
        bool quit = false;
        while (Host().Now() < ms && !quit) {
            if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
                quit = msg.message == WM_QUIT;
                if (quit) break;
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            } else {
                WaitMessage();
            }
        }
        KillTimer(HWND(), alarm);
        Drain();
        return quit;
    }

    // Dispatches everything waiting now without moving the clock.
    void Drain() {
        MSG msg;
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    std::vector<UINT> Messages(HWND window) const {
        std::vector<UINT> out;
        for (const Heard& h : heard) {
            if (h.window == window) out.push_back(h.message);
        }
        return out;
    }
    std::vector<Heard> Only(UINT message) const {
        std::vector<Heard> out;
        for (const Heard& h : heard) {
            if (h.message == message) out.push_back(h);
        }
        return out;
    }

    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        WindowTest* t = current;
        if (t->record) t->heard.push_back(Heard{window, message, wParam, lParam, t->Host().Now()});
        auto handler = t->handlers.find(message);
        if (handler != t->handlers.end()) {
            LRESULT result = 0;
            if (handler->second(window, wParam, lParam, &result)) return result;
        }
        if (message == WM_PAINT) {
            auto colour = t->paintColour.find(window.value);
            if (colour != t->paintColour.end()) {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(window, &ps);
                RECT r;
                GetClientRect(window, &r);
                gdi::FillBox(dc, gdi::Box{r.left, r.top, r.right, r.bottom}, colour->second);
                EndPaint(window, &ps);
                return 0;
            }
        }
        return DefWindowProc(window, message, wParam, lParam);
    }

    static inline WindowTest* current = nullptr;
    bool record = true;
    std::vector<Heard> heard;
    // A handler answers a message itself when it returns true.
    std::map<UINT, std::function<bool(HWND, WPARAM, LPARAM, LRESULT*)>> handlers;
    std::map<uint16_t, uint32_t> paintColour;

private:
    host::HeadlessHost* host_ = nullptr;
};
