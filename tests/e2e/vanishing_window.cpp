// Stands in for a framework that takes its window back at once (as
// XScreenSaver does on a quick "next"), RUNS times:
//   vanishing_window RUNS MAX_MS SIGNAL TINDO
// Each run maps a new window, starts TINDO -window-id on it, destroys the
// window after a random 0 to MAX_MS ms (staying connected, as a framework
// does), sends SIGNAL (a number, 0 for none) right after, and prints
//   run N after D ms: exit S | signal S in E ms; stderr: TEXT
// E being how long the program took to end after the window went, TEXT
// what it wrote to standard error, newlines as " / ".
// A program still there 5 s after the window went is killed and reported
// as "hung".
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

namespace {

Window MapWindow(Display* display) {
    int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = WhitePixel(display, screen);
    attributes.override_redirect = True;
    Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0, 320, 240, 0, CopyFromParent, InputOutput,
                                  CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.window == window) {
            return window;
        }
    }
}

pid_t Start(const char* tindo, Window window, int* errorPipe) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        std::perror("vanishing_window: pipe");
        std::exit(1);
    }
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", window);
    pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], 2);
        execl(tindo, tindo, "-window-id", id, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    *errorPipe = ends[0];
    return child;
}

// What the program writes to standard error until it closes it, or 5 s.
std::string ReadErrors(int fd, bool* closed) {
    std::string text;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    *closed = false;
    for (;;) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
        pollfd end{fd, POLLIN, 0};
        if (left <= 0 || poll(&end, 1, left) <= 0) {
            return text;
        }
        char bytes[256];
        ssize_t got = read(fd, bytes, sizeof bytes);
        if (got <= 0) {
            *closed = true;
            return text;
        }
        for (ssize_t i = 0; i < got; ++i) {
            text += bytes[i] == '\n' ? std::string(" / ") : std::string(1, bytes[i]);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: vanishing_window RUNS MAX_MS SIGNAL TINDO\n");
        return 2;
    }
    int runs = std::atoi(argv[1]);
    int maxMs = std::atoi(argv[2]);
    int signalNumber = std::atoi(argv[3]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "vanishing_window: no display\n");
        return 1;
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delays(0, maxMs * 1000);
    for (int run = 1; run <= runs; ++run) {
        Window window = MapWindow(display);
        int errors = -1;
        int delayUs = delays(random);
        pid_t child = Start(argv[4], window, &errors);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        XDestroyWindow(display, window);
        XSync(display, False);
        auto gone = std::chrono::steady_clock::now();
        if (signalNumber > 0) {
            kill(child, signalNumber);
        }
        bool closed = false;
        std::string text = ReadErrors(errors, &closed);
        close(errors);
        int status = 0;
        pid_t ended = 0;
        for (int wait = 0; wait < 2500 && (ended = waitpid(child, &status, WNOHANG)) == 0; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (ended == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::printf("run %d after %d ms: hung; stderr: %s\n", run, delayUs / 1000, text.c_str());
            std::fflush(stdout);
            continue;
        }
        long took = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - gone).count());
        std::printf("run %d after %d ms: %s %d in %ld ms; stderr: %s\n", run, delayUs / 1000,
                    WIFSIGNALED(status) ? "signal" : "exit", WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                    took, text.c_str());
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
