// Starts a program on the X display and reports how long it took until its first top-level
// window was mapped and until that window was first painted, then, after the program has sat
// idle for a while, its resident memory. Output: "<ms mapped> <ms painted> <VmRSS kB>".
// The map is seen as an X event; the paint as pixels of a middle row that are no longer the
// black of the root window (the X server must be started with -br).
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool exited(pid_t pid, int waitMs)
{
    for (int waited = 0; waited <= waitMs; waited += 10) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        usleep(10000);
    }
    return false;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    if (!exited(pid, 5000)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <idle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const int idleMs = std::atoi(argv[1]);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }

    // the first ordinary (not override-redirect) top-level window the program maps
    double shown = -1;
    xcb_window_t mappedWindow = 0;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (shown < 0 && nowMs() - start < 60000) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect && shown < 0) {
                shown = nowMs() - start;
                mappedWindow = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
            }
            free(e);
        }
        if (shown >= 0)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before showing a window\n", argv[2]);
            return 1;
        }
        poll(&pfd, 1, 50);
    }
    if (shown < 0) {
        std::fprintf(stderr, "%s showed no window\n", argv[2]);
        stop(pid);
        return 1;
    }

    // painted: a row through the middle of the window no longer shows the black root
    const xcb_window_t window = mappedWindow;
    double painted = -1;
    while (painted < 0 && nowMs() - start < 60000) {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        if (!g)
            break;
        const uint16_t w = g->width, y = g->height / 2;
        free(g);
        xcb_get_image_reply_t* img = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, y, w, 1, ~0u), nullptr);
        if (img) {
            const uint8_t* p = xcb_get_image_data(img);
            const int n = xcb_get_image_data_length(img);
            for (int i = 0; i < n; ++i)
                if (p[i] != 0) {
                    painted = nowMs() - start;
                    break;
                }
            free(img);
        }
        if (painted < 0)
            usleep(1000);
    }

    usleep(static_cast<useconds_t>(idleMs) * 1000);
    const long rss = residentKb(pid);
    stop(pid);
    xcb_disconnect(c);
    std::printf("%.1f %.1f %ld\n", shown, painted, rss);
    return 0;
}
