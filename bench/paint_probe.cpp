// Measures, on an X server, what a user of the menu waits for: the time from
// starting a program to its list painted on the screen, the program's peak
// memory, and the time from a click on Run to the launched game running.
//
//   bench-paint-probe startup [--runs N] --program LABEL FOLDER PATH [--program ...]
//   bench-paint-probe launch [--runs N] --stamp FILE --program LABEL FOLDER PATH
//
// Each program is started from FOLDER with no arguments. Start-up runs take
// the programs in turn, so a change in the machine's load falls on all of
// them alike. The launch measure starts the menu once, then clicks the list's
// first title and Run again and again; the launched game is bench-launch-stamp,
// which writes its start time to FILE. One line of figures per program:
//   startup LABEL runs N median_ms T min_ms T max_ms T peak_rss_kib K
//   launch LABEL runs N median_ms T min_ms T max_ms T
#include <bench/stamp.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Nanoseconds = std::int64_t;

// Places in the window's pixels at 96 dpi: the menu's twips divided by 15.
struct Point {
    std::int16_t x;
    std::int16_t y;
};
// Inside the list's bottom-right corner, left of its scroll bar and right of
// the short titles: the list's white base once the window has been painted.
constexpr Point paintSample{366, 328};
constexpr std::uint16_t paintSampleSize = 4;
constexpr std::uint32_t listBase = 0xffffff;
// The list's first title (the list is 24..409 x 112..337) and the Run button
// (431..522 x 112..149).
constexpr Point firstTitle{84, 121};
constexpr Point runButton{476, 130};

constexpr auto startTimeout = 15s;
constexpr auto goneTimeout = 5s;
constexpr auto stampTimeout = 5s;
constexpr auto pollInterval = 1ms;
constexpr auto stampPollInterval = 100us;
// Lets start-up work that follows the first paint show in the peak memory.
constexpr auto settle = 300ms;
// Between launches: the stand-in has exited and two clicks on the list are
// never taken for a double click.
constexpr auto launchPause = 500ms;

// CLOCK_MONOTONIC, the clock the stand-in stamps with.
Nanoseconds monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<Nanoseconds>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

Nanoseconds after(std::chrono::nanoseconds wait)
{
    return monotonicNow() + wait.count();
}

double milliseconds(Nanoseconds elapsed)
{
    return static_cast<double>(elapsed) / 1e6;
}

struct Program {
    std::string label;
    std::string folder;
    std::string path;
};

// A started program, killed and reaped when it goes out of scope.
class Child {
  public:
    explicit Child(const Program& program) : pid_(fork())
    {
        if (pid_ < 0)
            throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
        if (pid_ == 0) {
            if (chdir(program.folder.c_str()) != 0 ||
                execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr)) != 0)
                std::perror(program.path.c_str());
            _exit(127);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    [[nodiscard]] pid_t pid() const { return pid_; }

    [[nodiscard]] bool hasExited()
    {
        if (waitpid(pid_, nullptr, WNOHANG) != pid_)
            return false;
        pid_ = -1;
        return true;
    }

    void stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_;
};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// The X server as the probe sees it: top-level windows mapping and going,
// a few of their pixels, and fake pointer input.
class Display {
  public:
    Display() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_.get()))
            throw std::runtime_error("cannot connect to the X server named by DISPLAY");
        // The programs started must not inherit the probe's connection.
        fcntl(xcb_get_file_descriptor(c()), F_SETFD, FD_CLOEXEC);

        const xcb_setup_t* setup = xcb_get_setup(c());
        if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
            throw std::runtime_error("the X server's images are not least significant byte first");
        root_ = xcb_setup_roots_iterator(setup).data->root;

        // Top-level windows are the root's children: their maps and unmaps
        // come to the probe from the moment it starts anything.
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        check(xcb_change_window_attributes_checked(c(), root_, XCB_CW_EVENT_MASK, &events), "watch the root window");

        const char pidName[] = "_NET_WM_PID";
        const Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c(), xcb_intern_atom(c(), 0, sizeof pidName - 1, pidName), nullptr));
        if (!atom)
            throw std::runtime_error("cannot look up _NET_WM_PID");
        pidAtom_ = atom->atom;
    }

    // The first top-level window of the child's process to map.
    xcb_window_t waitForWindow(Child& child, Nanoseconds deadline)
    {
        for (;;) {
            if (child.hasExited())
                throw std::runtime_error("the program exited before showing a window");
            if (monotonicNow() > deadline)
                throw std::runtime_error("no window of the program mapped in time");
            const auto event = nextEvent(std::min(deadline, after(50ms)));
            if (!event || (event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto window = reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
            if (windowPid(window) == child.pid())
                return window;
        }
    }

    void waitForGone(xcb_window_t window, Nanoseconds deadline)
    {
        while (monotonicNow() < deadline) {
            const auto event = nextEvent(deadline);
            if (!event)
                break;
            const auto type = event->response_type & 0x7f;
            if ((type == XCB_UNMAP_NOTIFY &&
                 reinterpret_cast<const xcb_unmap_notify_event_t*>(event.get())->window == window) ||
                (type == XCB_DESTROY_NOTIFY &&
                 reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == window))
                return;
        }
        throw std::runtime_error("the program's window stayed on the screen after it was killed");
    }

    // Whether every pixel of the sample square at the window's point has the
    // colour. An unpainted window shows the black root through, as its
    // background is none.
    [[nodiscard]] bool shows(xcb_window_t window, Point at, std::uint32_t colour)
    {
        const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            c(),
            xcb_get_image(c(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, at.x, at.y, paintSampleSize, paintSampleSize, ~0U),
            nullptr));
        if (!image)
            return false; // not viewable yet
        const std::size_t pixels = std::size_t{paintSampleSize} * paintSampleSize;
        if (image->depth != 24 || static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != pixels * 4)
            throw std::runtime_error("the X server's screen is not 24 bits deep in 32-bit pixels");
        const std::uint8_t* data = xcb_get_image_data(image.get());
        for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
            std::uint32_t value = 0;
            std::memcpy(&value, data + pixel * 4, sizeof value);
            if ((value & 0xffffff) != colour)
                return false;
        }
        return true;
    }

    [[nodiscard]] Point onScreen(xcb_window_t window, Point at)
    {
        const Reply<xcb_translate_coordinates_reply_t> place(
            xcb_translate_coordinates_reply(c(), xcb_translate_coordinates(c(), window, root_, at.x, at.y), nullptr));
        if (!place)
            throw std::runtime_error("cannot find the window on the screen");
        return {place->dst_x, place->dst_y};
    }

    void requireFakeInput()
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c(), &xcb_test_id);
        if (extension == nullptr || !extension->present)
            throw std::runtime_error("the X server has no XTEST extension");
    }

    // A click at a point of the screen. Returns the time the button's
    // release was sent: a push button acts on the release.
    Nanoseconds click(Point at)
    {
        xcb_test_fake_input(c(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, at.x, at.y, 0);
        xcb_test_fake_input(c(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c());
        const Nanoseconds released = monotonicNow();
        xcb_test_fake_input(c(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c());
        return released;
    }

  private:
    xcb_connection_t* c() const { return connection_.get(); }

    void check(xcb_void_cookie_t cookie, const char* what)
    {
        if (const Reply<xcb_generic_error_t> error(xcb_request_check(c(), cookie)); error)
            throw std::runtime_error(std::string("cannot ") + what);
    }

    // The next event, or none when the deadline passes first.
    Reply<xcb_generic_event_t> nextEvent(Nanoseconds deadline)
    {
        for (;;) {
            if (Reply<xcb_generic_event_t> event(xcb_poll_for_event(c())); event)
                return event;
            if (xcb_connection_has_error(c()))
                throw std::runtime_error("the connection to the X server broke");
            const Nanoseconds remaining = deadline - monotonicNow();
            if (remaining <= 0)
                return nullptr;
            pollfd socket{xcb_get_file_descriptor(c()), POLLIN, 0};
            poll(&socket, 1, static_cast<int>(remaining / 1'000'000 + 1));
        }
    }

    [[nodiscard]] pid_t windowPid(xcb_window_t window)
    {
        const Reply<xcb_get_property_reply_t> property(
            xcb_get_property_reply(c(), xcb_get_property(c(), 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 4)
            return -1;
        std::uint32_t pid = 0;
        std::memcpy(&pid, xcb_get_property_value(property.get()), sizeof pid);
        return static_cast<pid_t>(pid);
    }

    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
};

// The program's peak resident set so far, in KiB.
long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

void waitForPaint(Display& display, Child& child, xcb_window_t window, Nanoseconds deadline)
{
    while (!display.shows(window, paintSample, listBase)) {
        if (child.hasExited())
            throw std::runtime_error("the program exited before painting its list");
        if (monotonicNow() > deadline)
            throw std::runtime_error("the program's list was not painted in time");
        std::this_thread::sleep_for(pollInterval);
    }
}

struct StartUp {
    double paintMs;
    long peakKiB;
};

StartUp startOnce(Display& display, const Program& program)
{
    const Nanoseconds started = monotonicNow();
    Child child(program);
    const Nanoseconds deadline = started + std::chrono::nanoseconds(startTimeout).count();
    const xcb_window_t window = display.waitForWindow(child, deadline);
    waitForPaint(display, child, window, deadline);
    const double paintMs = milliseconds(monotonicNow() - started);

    std::this_thread::sleep_for(settle);
    const long peakKiB = peakResidentKiB(child.pid());
    child.stop();
    display.waitForGone(window, after(goneTimeout));
    return {paintMs, peakKiB};
}

struct Figures {
    double median;
    double min;
    double max;
};

Figures summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

void measureStartUp(int runs, const std::vector<Program>& programs)
{
    Display display;
    std::vector<std::vector<double>> times(programs.size());
    std::vector<long> peaks(programs.size(), 0);
    for (int run = 0; run < runs; ++run) {
        for (std::size_t index = 0; index < programs.size(); ++index) {
            const StartUp result = startOnce(display, programs[index]);
            times[index].push_back(result.paintMs);
            peaks[index] = std::max(peaks[index], result.peakKiB);
        }
    }
    for (std::size_t index = 0; index < programs.size(); ++index) {
        const Figures figures = summarise(times[index]);
        std::printf("startup %s runs %d median_ms %.1f min_ms %.1f max_ms %.1f peak_rss_kib %ld\n",
                    programs[index].label.c_str(), runs, figures.median, figures.min, figures.max, peaks[index]);
    }
}

// The stand-in's start time once it has written the whole stamp.
Nanoseconds readStamp(const std::string& path, Nanoseconds deadline)
{
    for (;;) {
        std::ifstream file(path);
        std::string text;
        if (file && std::getline(file, text) && !file.eof()) {
            Nanoseconds stamp = 0;
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), stamp);
            if (parsed.ec != std::errc{})
                throw std::runtime_error("the stamp in " + path + " is not a number: " + text);
            return stamp;
        }
        if (monotonicNow() > deadline)
            throw std::runtime_error("no program stamped " + path + " in time after the click on Run");
        std::this_thread::sleep_for(stampPollInterval);
    }
}

void measureLaunch(int runs, const Program& menu, const std::string& stampPath)
{
    Display display;
    display.requireFakeInput();
    setenv(bench::stampVariable, stampPath.c_str(), 1);

    Child child(menu);
    const Nanoseconds deadline = after(startTimeout);
    const xcb_window_t window = display.waitForWindow(child, deadline);
    waitForPaint(display, child, window, deadline);
    std::this_thread::sleep_for(settle);
    const Point title = display.onScreen(window, firstTitle);
    const Point run = display.onScreen(window, runButton);

    std::vector<double> latencies;
    for (int launch = 0; launch < runs; ++launch) {
        std::remove(stampPath.c_str());
        display.click(title);
        const Nanoseconds clicked = display.click(run);
        latencies.push_back(milliseconds(readStamp(stampPath, after(stampTimeout)) - clicked));
        if (child.hasExited())
            throw std::runtime_error("the menu exited while launching");
        std::this_thread::sleep_for(launchPause);
    }
    const Figures figures = summarise(latencies);
    std::printf("launch %s runs %d median_ms %.1f min_ms %.1f max_ms %.1f\n", menu.label.c_str(), runs, figures.median,
                figures.min, figures.max);
}

[[noreturn]] void usage()
{
    std::fputs("usage: bench-paint-probe startup [--runs N] --program LABEL FOLDER PATH [--program ...]\n"
               "       bench-paint-probe launch [--runs N] --stamp FILE --program LABEL FOLDER PATH\n",
               stderr);
    std::exit(2);
}

int run(int argc, char* argv[])
{
    if (argc < 2)
        usage();
    const std::string mode = argv[1];
    int runs = 21;
    std::string stampPath;
    std::vector<Program> programs;
    for (int index = 2; index < argc; ++index) {
        const std::string option = argv[index];
        const int left = argc - index - 1;
        if (option == "--runs" && left >= 1) {
            runs = std::atoi(argv[++index]);
        } else if (option == "--stamp" && left >= 1) {
            stampPath = argv[++index];
        } else if (option == "--program" && left >= 3) {
            programs.push_back({argv[index + 1], argv[index + 2], argv[index + 3]});
            index += 3;
        } else {
            usage();
        }
    }
    if (runs < 1 || programs.empty())
        usage();

    if (mode == "startup") {
        measureStartUp(runs, programs);
    } else if (mode == "launch" && programs.size() == 1 && !stampPath.empty()) {
        measureLaunch(runs, programs.front(), stampPath);
    } else {
        usage();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-paint-probe: %s\n", error.what());
        return 1;
    }
}
