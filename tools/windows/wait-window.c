/* Waits up to ten seconds for a visible top-level window of the given title (UTF-8) and
 * ends with 0 once there is one, 1 otherwise: what X cannot tell of the windows inside
 * Wine's virtual desktop. */
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    for (int i = 0; i < 100; ++i) {
        HWND window = FindWindowW(NULL, argv[1]);
        if (window && IsWindowVisible(window)) return 0;
        Sleep(100);
    }
    return 1;
}
