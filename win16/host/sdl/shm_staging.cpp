/*
 * Carries rectangles of pixels to an X11 window through one shared-memory segment used as a bump
 * buffer. Rows reserves space after the rectangles already queued, the caller writes its pixels
 * there, and Put asks the server to read them. Finish waits for those reads and rewinds the
 * buffer. The connection is set up when a window is first seen, the segment grows on demand, and a
 * failure of either makes Rows return null for that window until Release or a change of window.
 */
#include "win16/host/sdl/shm_staging.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xproto.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shmproto.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "win16/host/sdl/x11_window.h"

namespace sdl_host {

// The image made in Grow keeps a pointer to segment, so this object must stay at one address while
// the image lives; moving the unique_ptr that owns it does not move it.
struct ShmStaging::Server {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    int shmOpcode = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
};

namespace {

// The drifting clock's box at 3x is 1.2 million pixels.
constexpr size_t kMaxPixels = size_t(2) << 20;

// The attach's answer, taken while it is awaited; any other error goes to
// the handler that was there before.
int shmOpcode = 0;
bool attachRefused = false;
XErrorHandler previousHandler = nullptr;

// XSync in Grow can also deliver errors of earlier requests, so only one matching both the
// extension's opcode and the attach request is swallowed.
int NoteAttachError(Display* display, XErrorEvent* error) {
    if (error->request_code == shmOpcode && error->minor_code == X_ShmAttach) {
        attachRefused = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

constexpr int kOurByteOrder = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;

}  // namespace

ShmStaging::ShmStaging() = default;

// Only our end goes: the server drops its own with the connection, and the
// connection may already be closed.
ShmStaging::~ShmStaging() {
    if (server_ && server_->image) {
        server_->image->data = nullptr;
        XDestroyImage(server_->image);
        shmdt(server_->segment.shmaddr);
    }
}

// Fills a local Server and hands it to server_ only on success, so a failed try leaves server_
// empty. The depth and mask checks let 0x00RRGGBB values go out unconverted.
bool ShmStaging::Open(SDL_Window* window) {
    auto server = std::make_unique<Server>();
    if (!X11Of(window, &server->display, &server->window)) {
        return false;
    }
    int event = 0, error = 0;
    if (!XShmQueryExtension(server->display) ||
        !XQueryExtension(server->display, "MIT-SHM", &server->shmOpcode, &event, &error)) {
        return false;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(server->display, server->window, &attributes) || attributes.depth != 24 ||
        attributes.visual->red_mask != 0xFF0000 || attributes.visual->green_mask != 0xFF00 ||
        attributes.visual->blue_mask != 0xFF) {
        return false;
    }
    server->visual = attributes.visual;
    server->gc = XCreateGC(server->display, server->window, 0, nullptr);
    server_ = std::move(server);
    return true;
}

bool ShmStaging::Grow(size_t pixels) {
    Finish();
    DropImage();
    Server& s = *server_;
    // One row of all the pixels; each put describes its own rectangle.
    XImage* image = XShmCreateImage(s.display, s.visual, 24, ZPixmap, nullptr, &s.segment,
                                    static_cast<unsigned>(pixels), 1);
    if (!image) {
        return false;
    }
    // Rows hands out native uint32_t pixels and the sizes here count four bytes each, so another
    // layout cannot be used.
    if (image->bits_per_pixel != 32 || image->byte_order != kOurByteOrder) {
        XDestroyImage(image);
        return false;
    }
    s.segment.shmid = shmget(IPC_PRIVATE, pixels * 4, IPC_CREAT | 0600);
    if (s.segment.shmid < 0) {
        XDestroyImage(image);
        return false;
    }
    void* mapped = shmat(s.segment.shmid, nullptr, 0);
    if (mapped == reinterpret_cast<void*>(-1)) {
        shmctl(s.segment.shmid, IPC_RMID, nullptr);
        XDestroyImage(image);
        return false;
    }
    // Attached, it is already marked for removal (private_segments.cpp):
    // it goes with the last detach, whatever way the program ends.
    s.segment.shmaddr = image->data = static_cast<char*>(mapped);
    s.segment.readOnly = False;
    // A server elsewhere, in another namespace or of another user cannot
    // attach it.
    shmOpcode = s.shmOpcode;
    attachRefused = false;
    previousHandler = XSetErrorHandler(NoteAttachError);
    XShmAttach(s.display, &s.segment);
    // XShmAttach only queues the request; a refusal reaches NoteAttachError during this round
    // trip, before the old handler is put back.
    XSync(s.display, False);
    XSetErrorHandler(previousHandler);
    if (attachRefused) {
        image->data = nullptr;
        XDestroyImage(image);
        shmdt(mapped);
        return false;
    }
    s.image = image;
    capacity_ = pixels;
    return true;
}

// The pixels belong to the segment, so data is cleared before the image is destroyed and shmdt
// unmaps them.
void ShmStaging::DropImage() {
    if (!server_ || !server_->image) {
        return;
    }
    XShmDetach(server_->display, &server_->segment);
    server_->image->data = nullptr;
    XDestroyImage(server_->image);
    server_->image = nullptr;
    shmdt(server_->segment.shmaddr);
    capacity_ = 0;
    used_ = 0;
}

uint32_t* ShmStaging::Rows(SDL_Window* window, int width, int height) {
    size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (width <= 0 || height <= 0 || pixels > kMaxPixels) {
        return nullptr;
    }
    if (window != window_) {
        Release();
        window_ = window;
        refused_ = !Open(window);
    }
    if (refused_) {
        return nullptr;
    }
    // With capacity 1000 and 700 used, a request for 400 waits here and then starts again at 0; a
    // request for 300 would still fit behind the others.
    if (used_ + pixels > capacity_) {
        Finish();
    }
    if (pixels > capacity_ && !Grow(pixels)) {
        refused_ = true;
        return nullptr;
    }
    last_ = used_;
    used_ += pixels;
    return reinterpret_cast<uint32_t*>(server_->segment.shmaddr) + last_;
}

// Needs a preceding Rows call that succeeded, with the same width and height.
void ShmStaging::Put(int x, int y, int width, int height) {
    Server& s = *server_;
    // The image describes this rectangle alone, where its rows begin.
    s.image->data = s.segment.shmaddr + last_ * 4;
    s.image->width = width;
    s.image->height = height;
    s.image->bytes_per_line = width * 4;
    // XShmPutImage derives the offset in the segment from data minus shmaddr: last_ = 700 gives
    // byte 2800. False asks for no completion event, which is why Finish uses XSync.
    XShmPutImage(s.display, s.window, s.gc, s.image, 0, 0, x, y, static_cast<unsigned>(width),
                 static_cast<unsigned>(height), False);
    s.image->data = s.segment.shmaddr;
    pending_ = true;
}

void ShmStaging::Finish() {
    if (pending_) {
        XSync(server_->display, False);
        pending_ = false;
    }
    used_ = 0;
}

void ShmStaging::Release() {
    if (server_) {
        Finish();
        DropImage();
        if (server_->gc) {
            XFreeGC(server_->display, server_->gc);
        }
        server_.reset();
    }
    window_ = nullptr;
    refused_ = false;
}

}  // namespace sdl_host
