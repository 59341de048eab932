// Inside the SDL host only: rectangles put on an X11 window from a
// shared-memory image of our own, each rectangle's rows one after another.
// SDL's window surface keeps the window's rows a page or more apart; at a
// scale of 2 or more it is only a way through to the server, and a frame's
// rows written and read there cost us and the server a page walk each.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace sdl_host {

class ShmStaging {
public:
    ShmStaging();
    ShmStaging(const ShmStaging&) = delete;
    ShmStaging& operator=(const ShmStaging&) = delete;
    ~ShmStaging();

    // Room for width x height pixels (0x00RRGGBB, rows of width) to put on
    // the window, after what was put since the last Finish. Null when it
    // cannot be had: not X11, no shared memory with the server, a visual
    // other than 24-bit true colour, or more pixels than the drifting
    // clock's box at 3x (a whole large screen goes through SDL, so that
    // this memory stays small); the caller then goes through SDL.
    uint32_t* Rows(SDL_Window* window, int width, int height);
    // Puts the rows Rows gave last at (x, y) of the window.
    void Put(int x, int y, int width, int height);
    // Waits until the server has read everything put, so that the room may
    // be written again.
    void Finish();
    // Gives the image and the segment back; before the window goes.
    void Release();

private:
    struct Server;  // the window's X connection, its GC, the image and the segment

    bool Open(SDL_Window* window);
    bool Grow(size_t pixels);
    void DropImage();

    SDL_Window* window_ = nullptr;
    bool refused_ = false;  // this window cannot be served: SDL puts for it
    std::unique_ptr<Server> server_;
    size_t capacity_ = 0;  // pixels
    size_t used_ = 0;      // pixels put since the last Finish
    size_t last_ = 0;      // where the rows Rows gave last begin
    bool pending_ = false;
};

}  // namespace sdl_host
