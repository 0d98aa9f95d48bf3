/* What tools/windows/check-installer.sh asks of Windows inside Wine, which X cannot tell:
 *   run <command line>         starts it as winget does (CreateProcess) and ends with its
 *                              exit code once it has ended
 *   texts <title>              prints the texts of a visible window of that title (or
 *                              with a page's subcaption) and of
 *                              its controls (UTF-8, one a line), or fails if there is none
 *   click <title> <id>         presses the button of that control ID in such a window,
 *                              waiting up to ten seconds for it
 *   parent <program.exe>       prints the process ID of a running program's parent
 *   pid <program.exe>          prints the process ID of a running program */
#include <windows.h>
#include <tlhelp32.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static void print(const wchar_t* text) {
    char line[16384];
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, line, sizeof line, NULL, NULL);
    if (length > 1) {
        /* One line a text: a label's own line breaks become spaces. */
        for (char* c = line; *c; ++c)
            if (*c == '\r' || *c == '\n') *c = ' ';
        printf("%s\n", line);
    }
}

struct titled { const wchar_t* title; HWND found; };

/* The title, or the title and a page's subcaption after ":" or blanks, as NSIS shows them. */
static BOOL CALLBACK match_title(HWND window, LPARAM data) {
    struct titled* want = (struct titled*)data;
    wchar_t title[512];
    if (!IsWindowVisible(window) || GetWindowTextW(window, title, 512) == 0) return TRUE;
    wchar_t* colon = wcschr(title, L':');
    if (colon) *colon = 0;
    for (size_t end = wcslen(title); end > 0 && title[end - 1] == L' '; --end) title[end - 1] = 0;
    if (wcscmp(title, want->title) == 0) {
        want->found = window;
        return FALSE;
    }
    return TRUE;
}

static HWND find_window(const wchar_t* title, int tries) {
    for (int i = 0; i < tries; ++i) {
        struct titled want = {title, NULL};
        EnumWindows(match_title, (LPARAM)&want);
        if (want.found) return want.found;
        Sleep(100);
    }
    return NULL;
}

static BOOL CALLBACK print_control(HWND control, LPARAM unused) {
    (void)unused;
    if (IsWindowVisible(control)) {
        /* WM_GETTEXT itself: GetWindowText does not ask another process's edit fields. */
        wchar_t text[4096] = {0};
        DWORD_PTR length = 0;
        if (SendMessageTimeoutW(control, WM_GETTEXT, 4096, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, &length) && length > 0)
            print(text);
    }
    return TRUE;
}

struct search { int id; HWND found; };

static BOOL CALLBACK find_control(HWND control, LPARAM data) {
    struct search* search = (struct search*)data;
    if (GetDlgCtrlID(control) == search->id && IsWindowVisible(control) && IsWindowEnabled(control)) {
        search->found = control;
        return FALSE;
    }
    return TRUE;
}

static int process(const wchar_t* name, int want_parent) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {.dwSize = sizeof entry};
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, name) == 0) {
            printf("%lu\n", want_parent ? entry.th32ParentProcessID : entry.th32ProcessID);
            CloseHandle(snapshot);
            return 0;
        }
    }
    CloseHandle(snapshot);
    return 1;
}

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && wcscmp(argv[1], L"run") == 0) {
        STARTUPINFOW startup = {.cb = sizeof startup};
        PROCESS_INFORMATION started;
        if (!CreateProcessW(NULL, argv[2], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &started)) {
            fprintf(stderr, "CreateProcess failed: error %lu\n", GetLastError());
            return 125;
        }
        WaitForSingleObject(started.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(started.hProcess, &code);
        return (int)code;
    }
    if (argc == 3 && wcscmp(argv[1], L"texts") == 0) {
        HWND window = find_window(argv[2], 1);
        if (!window) return 1;
        print_control(window, 0);
        EnumChildWindows(window, print_control, 0);
        return 0;
    }
    if (argc == 4 && wcscmp(argv[1], L"click") == 0) {
        HWND window = find_window(argv[2], 100);
        struct search search = {_wtoi(argv[3]), NULL};
        for (int i = 0; window && !search.found && i < 100; ++i) {
            EnumChildWindows(window, find_control, (LPARAM)&search);
            if (!search.found) Sleep(100);
        }
        if (!search.found) return 1;
        PostMessageW(search.found, BM_CLICK, 0, 0);
        return 0;
    }
    if (argc == 3 && wcscmp(argv[1], L"parent") == 0) return process(argv[2], 1);
    if (argc == 3 && wcscmp(argv[1], L"pid") == 0) return process(argv[2], 0);
    fputs("usage: installer-probe run|texts|click|parent|pid ...\n", stderr);
    return 2;
}
