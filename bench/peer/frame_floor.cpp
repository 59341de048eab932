// What any program pays on this machine for the saver's wake-ups and its
// pixels, run by scripts/measure-saver beside the saver. It wakes every
// 30 ms (every MS with --every MS) on its display connection and draws
// nothing; with --bare it opens no display and only sleeps in poll; with
// WIDTHxHEIGHT it also puts a box of that size from shared memory on a
// full-screen window at each wake, moving it a few pixels each time, with no
// drawing or colour conversion of its own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// A bounce across the screen in steps of the drifting clock's size.
struct Bounce {
    int x = 0, y = 0, dx = 5, dy = 4;
    void Step(int width, int height) {
        if (x + dx < 0 || x + dx > width) dx = -dx;
        if (y + dy < 0 || y + dy > height) dy = -dy;
        x += dx;
        y += dy;
    }
};

bool ReadSize(const char* text, int* width, int* height) {
    return std::sscanf(text, "%dx%d", width, height) == 2 && *width > 0 && *height > 0;
}

// Sleeps until next, waiting on fd when there is one.
void SleepUntil(std::chrono::steady_clock::time_point next, int fd) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
    int ms = left.count() > 0 ? int(left.count()) : 0;
    if (fd < 0) {
        poll(nullptr, 0, ms);
        return;
    }
    pollfd connection{fd, POLLIN, 0};
    poll(&connection, 1, ms);
}

}  // namespace

int main(int argc, char** argv) {
    int boxWidth = 0, boxHeight = 0, periodMs = 30;
    bool bare = false, usage = false;
    for (int i = 1; i < argc && !usage; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0) {
            bare = true;
        } else if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) {
            usage = std::sscanf(argv[++i], "%d", &periodMs) != 1 || periodMs <= 0;
        } else {
            usage = !ReadSize(argv[i], &boxWidth, &boxHeight);
        }
    }
    if (usage || (bare && boxWidth > 0)) {
        std::fprintf(stderr, "usage: frame_floor [--every MS] [--bare | WIDTHxHEIGHT]\n");
        return 2;
    }
    auto next = std::chrono::steady_clock::now();
    if (bare) {
        for (;;) {
            next += std::chrono::milliseconds(periodMs);
            SleepUntil(next, -1);
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "frame_floor: cannot open the display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    int screenWidth = DisplayWidth(display, screen), screenHeight = DisplayHeight(display, screen);
    Window window = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    if (boxWidth > 0) {
        if (!XShmQueryExtension(display) || boxWidth > screenWidth || boxHeight > screenHeight) {
            std::fprintf(stderr, "frame_floor: no shared memory on this display, or the box is larger than it\n");
            return 1;
        }
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        window = XCreateWindow(display, RootWindow(display, screen), 0, 0, screenWidth, screenHeight, 0,
                               CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
        XMapWindow(display, window);
        gc = XCreateGC(display, window, 0, nullptr);
        image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                nullptr, &segment, boxWidth, boxHeight);
        segment.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * boxHeight, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        XShmAttach(display, &segment);
        XSync(display, False);
        shmctl(segment.shmid, IPC_RMID, nullptr);
    }
    Bounce place;
    for (unsigned frame = 0;; ++frame) {
        next += std::chrono::milliseconds(periodMs);
        SleepUntil(next, ConnectionNumber(display));
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        if (!image) continue;
        std::memset(image->data, int(frame & 0xFF), size_t(image->bytes_per_line) * boxHeight);
        place.Step(screenWidth - boxWidth, screenHeight - boxHeight);
        XShmPutImage(display, window, gc, image, 0, 0, place.x, place.y, boxWidth, boxHeight, False);
        XSync(display, False);
    }
}
