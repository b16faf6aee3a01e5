// nocturne-firstframe [--timeout SECONDS] [--out FILE] [--shot PPM] COMMAND [ARG]...
// Starts COMMAND and times, from its exec, the first frame its window shows
// that is not blank (see Grab::blank), by reading the window's pixels
// from the X server over and over (shared memory, so one read of a
// 1920 x 1080 window takes a few milliseconds). Prints
//   pid PID
//   first frame MS ms WxH (read every MS ms, N reads)
// and leaves COMMAND running for the caller to measure and end. COMMAND's own
// output goes to FILE (default /dev/null); the frame counted is written to
// PPM when asked.
// nocturne-firstframe --still MS --pid PID [--timeout SECONDS]
// waits until the window of the running PID has shown the same picture (see
// changed) for MS milliseconds: a view's change or a fade is over; 1 when it
// never is.
// For bench/peer.sh; any program with a window that sets _NET_WM_PID (SDL
// does) can be watched the same way.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The window (at any depth under the root: a window manager reparents it)
// whose _NET_WM_PID is pid and that is mapped; 0 when there is none yet.
Window findWindow(Display* d, Window w, Atom pidAtom, long pid) {
    Atom type;
    int format;
    unsigned long n = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &left, &data) == Success &&
        data) {
        bool match = n == 1 && format == 32 && long(*reinterpret_cast<unsigned long*>(data)) == pid;
        XFree(data);
        XWindowAttributes a;
        if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
    }
    Window root, parent, *kids = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &kids, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) found = findWindow(d, kids[i], pidAtom, pid);
    if (kids) XFree(kids);
    return found;
}

// A shared-memory image the size of the window, made again when the size changes.
struct Grab {
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    int width = 0, height = 0;

    void release(Display* d) {
        if (!image) return;
        XShmDetach(d, &shm);
        XDestroyImage(image);
        shmdt(shm.shmaddr);
        shmctl(shm.shmid, IPC_RMID, nullptr);
        image = nullptr;
    }
    bool fit(Display* d, const XWindowAttributes& a) {
        if (image && width == a.width && height == a.height) return true;
        release(d);
        image = XShmCreateImage(d, a.visual, a.depth, ZPixmap, nullptr, &shm, a.width, a.height);
        if (!image) return false;
        shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        XShmAttach(d, &shm);
        width = a.width;
        height = a.height;
        return true;
    }
    unsigned long pixel(int x, int y) const {
        unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
        if (image->bits_per_pixel != 32) return XGetPixel(image, x, y) & mask;
        uint32_t v;
        std::memcpy(&v, image->data + size_t(y) * image->bytes_per_line + size_t(x) * 4, 4);
        return v & mask;
    }
    // Blank: under 1 % of the pixels differ from the middle one (a clear with
    // nothing drawn yet, or only a mouse pointer or a window border in it).
    bool blank() const {
        unsigned long first = pixel(width / 2, height / 2);
        long differ = 0, most = long(width) * height / 100;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixel(x, y) != first && ++differ > most) return false;
        return true;
    }
    // The frame as a binary PPM, to look at what was counted.
    void save(const char* path) const {
        std::FILE* f = std::fopen(path, "wb");
        if (!f) return;
        std::fprintf(f, "P6\n%d %d\n255\n", width, height);
        auto channel = [](unsigned long v, unsigned long mask) {
            int shift = 0;
            while (mask && !(mask & 1)) mask >>= 1, ++shift;
            return static_cast<unsigned char>(mask ? ((v >> shift) & mask) * 255 / mask : 0);
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned long v = pixel(x, y);
                unsigned char rgb[3] = {channel(v, image->red_mask), channel(v, image->green_mask),
                                        channel(v, image->blue_mask)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
    }
};

// Windows come and go while the tree is read: an error about one that has gone is no error here.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

int usage() {
    std::fprintf(stderr, "usage: nocturne-firstframe [--timeout SECONDS] [--out FILE] [--shot PPM] COMMAND [ARG]...\n"
                         "       nocturne-firstframe --still MS --pid PID [--timeout SECONDS]\n");
    return 2;
}

// Changed: more than 1 % of the 4-byte pixels differ (a twinkling star or a
// blinking cursor is no change; a view's change or a fade is).
bool changed(const std::string& a, const std::string& b, size_t pixels) {
    if (a.size() != b.size()) return true;
    size_t differ = 0, most = pixels / 100;
    for (size_t i = 0; i + 4 <= a.size(); i += 4)
        if (std::memcmp(a.data() + i, b.data() + i, 4) != 0 && ++differ > most) return true;
    return false;
}

// The --still mode: the window's pixels unchanged for stillMs.
int waitStill(Display* d, Atom pidAtom, long pid, double stillMs, double timeout) {
    Clock::time_point t0 = Clock::now(), since = t0;
    Grab grab;
    std::string last;
    while (msSince(t0) < timeout * 1000) {
        Window w = findWindow(d, DefaultRootWindow(d), pidAtom, pid);
        XWindowAttributes a;
        if (!w || !XGetWindowAttributes(d, w, &a) || !grab.fit(d, a) || !XShmGetImage(d, w, grab.image, 0, 0, AllPlanes)) {
            if (kill(pid_t(pid), 0) != 0) return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        std::string now(grab.image->data, size_t(grab.image->bytes_per_line) * grab.image->height);
        if (changed(last, now, size_t(grab.width) * grab.height)) {
            last.swap(now);
            since = Clock::now();
        } else if (msSince(since) >= stillMs) {
            grab.release(d);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    grab.release(d);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = 60;
    const char* out = "/dev/null";
    const char* shot = nullptr;
    double stillMs = -1;
    long watchPid = 0;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc) timeout = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) shot = argv[++i];
        else if (!std::strcmp(argv[i], "--still") && i + 1 < argc) stillMs = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--pid") && i + 1 < argc) watchPid = std::atol(argv[++i]);
        else return usage();
    }
    if (stillMs < 0 ? i >= argc : watchPid <= 0) return usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "nocturne-firstframe: no X display\n");
        return 1;
    }
    if (!XShmQueryExtension(d)) {
        std::fprintf(stderr, "nocturne-firstframe: the X server has no shared memory extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    if (stillMs >= 0) return waitStill(d, pidAtom, watchPid, stillMs, timeout);

    Clock::time_point t0 = Clock::now();
    pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execvp(argv[i], argv + i);
        _exit(127);
    }
    std::printf("pid %d\n", int(pid));
    std::fflush(stdout);

    Grab grab;
    Window w = 0;
    long reads = 0;
    double firstRead = 0;
    while (msSince(t0) < timeout * 1000) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("no frame: the program ended\n");
            return 1;
        }
        if (!w) w = findWindow(d, DefaultRootWindow(d), pidAtom, pid);
        XWindowAttributes a;
        if (!w || !XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable || !grab.fit(d, a)) {
            w = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (!reads) firstRead = msSince(t0);
        ++reads;
        if (!XShmGetImage(d, w, grab.image, 0, 0, AllPlanes)) continue;
        if (!grab.blank()) {
            double ms = msSince(t0);
            double every = reads > 1 ? (ms - firstRead) / double(reads - 1) : 0;
            std::printf("first frame %.0f ms %dx%d (read every %.1f ms, %ld reads)\n", ms, a.width, a.height, every,
                        reads);
            if (shot) grab.save(shot);
            grab.release(d);
            XCloseDisplay(d);
            return 0;
        }
    }
    std::printf("no frame in %.0f s\n", timeout);
    return 1;
}
