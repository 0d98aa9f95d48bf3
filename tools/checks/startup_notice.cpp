// Starts a program with a startup-notification ID (DESKTOP_STARTUP_ID), as a launcher does for
// a desktop entry with StartupNotify=true, and waits for the program's "remove" message that
// ends the launch feedback; the program is then stopped.
//   startup_notice ID PROGRAM [ARGS...]
// prints the message received and exits 0, or exits 1 after 30 s without it.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_notice ID PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    // The messages go to the root window in 20-byte pieces: a first, then the rest.
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, PropertyChangeMask);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    XSync(display, False);

    const pid_t child = fork();
    if (child == 0) {
        setenv("DESKTOP_STARTUP_ID", argv[1], 1);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const std::string wanted = std::string("remove: ID=") + argv[1];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string message;
    bool received = false;
    while (!received && std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            usleep(10000);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage) continue;
        const Atom kind = event.xclient.message_type;
        if (kind == begin) message.clear();
        else if (kind != more) continue;
        const char* piece = event.xclient.data.b;
        const void* end = std::memchr(piece, '\0', 20);
        message.append(piece, end ? static_cast<const char*>(end) - piece : 20);
        if (end) {
            std::printf("%s\n", message.c_str());
            received = message == wanted;
            message.clear();
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return received ? 0 : 1;
}
