// Starts a program, times it from the start to the first paint of its mapped top-level
// window whose title begins with a given text, then asks the window to close (as a window
// manager would) and reports the process's peak resident memory.
//   first_paint TITLE PROGRAM [ARGS...]
// prints "<milliseconds> <peak KiB> <exit status> <1 if _NET_WM_ICON is set, else 0> <title>".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string WindowTitle(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

bool HasIcon(Display* display, Window window) {
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, icon, 0, 2, False, AnyPropertyType, &type, &format, &count,
                                          &after, &data) == Success && data && count == 2;
    if (data) XFree(data);
    return found;
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Windows come and go under us: a D-Bus autolaunch makes a 10x10 InputOnly window, on which
// XDamageCreate fails with BadMatch, and a short-lived window may be gone before we ask about
// it. Xlib's default handler would end this process and leave the program it started behind.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Waits for the next X event; false once the program has ended without painting (or after a
// minute), so a program that fails to start cannot hang the benchmark.
bool NextEvent(Display* display, pid_t child, XEvent& event, bool& ended) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (XPending(display) == 0) {
        ended = waitpid(child, nullptr, WNOHANG) == child;
        if (ended || std::chrono::steady_clock::now() > deadline) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    XNextEvent(display, &event);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_paint TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XSetErrorHandler(IgnoreError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) return 2;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    // Damage is watched from creation on, so a paint that comes right after mapping is seen.
    Window target = 0;
    double milliseconds = -1;
    while (milliseconds < 0) {
        XEvent event;
        bool ended = false;
        if (!NextEvent(display, child, event, ended)) {
            std::fprintf(stderr, "first_paint: %s %s before its first paint\n", argv[2], ended ? "ended" : "hung");
            if (!ended) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
            }
            return 1;
        }
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            const Window w = event.xmap.window;
            if (WindowTitle(display, w).rfind(title, 0) == 0) target = w;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (target != 0 && damage->drawable == target) {
                milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
            XDamageSubtract(display, damage->damage, None, None);
        }
    }
    usleep(300'000);  // let the first paint settle before the close request
    const std::string shownTitle = WindowTitle(display, target);
    const bool icon = HasIcon(display, target);
    AskToClose(display, target);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %ld %d %d %s\n", milliseconds, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                icon ? 1 : 0, shownTitle.c_str());
    XCloseDisplay(display);
    return 0;
}
