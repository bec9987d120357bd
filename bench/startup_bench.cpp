// Start-up of quorvin against the floor of any Qt Widgets program
// (startupfloor.cpp), run alternately, one of each per iteration:
//   WindowShown  from exec until the main window is mapped, on an X server
//                of the benchmark's own (Xvfb, no window manager); beside
//                the empty window, the same window with a bare menu bar
//                shows what text alone costs a Qt window before it is shown;
//   Screenshot   the whole run of `--screenshot FILE` against an empty
//                window rendered to PNG, and the peak memory of each.
// Each reports the medians and their ratio as counters. Both programs run
// with an empty configuration folder, so quorvin starts from its defaults.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The environment of the measured programs: ours, with the changes given.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (std::none_of(changes.begin(), changes.end(), [&](const auto& c) { return c.first == name; }))
            result.push_back(text);
    }
    for (const auto& [name, value] : changes)
        result.push_back(name + "=" + value);
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env)
{
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

struct Run {
    double Seconds;
    double PeakMegabytes;
};

// Waits for a child; its peak resident memory comes with it.
Run Reap(pid_t pid, Clock::time_point start, bool mustSucceed)
{
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = Seconds(Clock::now() - start);
    if (mustSucceed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        throw std::runtime_error("a measured program failed");
    return {seconds, usage.ru_maxrss / 1024.0};
}

// A temporary folder, removed with its contents.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "quorvin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// An X server of our own, without a window manager, so that a program's
// main window is mapped as soon as it asks.
class XServer {
public:
    XServer()
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string fd = std::to_string(pipe[1]);
        std::vector<std::string> argv{"/usr/bin/Xvfb", "-displayfd", fd,   "-screen", "0",
                                      "1280x1024x24",  "-nolisten",  "tcp"};
        std::vector<char*> args = Pointers(argv);
        const int error = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        if (error != 0)
            throw std::runtime_error("cannot start Xvfb");
        std::string number;
        char c = 0;
        while (read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipe[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        display_ = ":" + number;
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// Watches the root window of a display for a top-level window being mapped.
class MapWatcher {
public:
    explicit MapWatcher(const std::string& display)
    {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot reach " + display);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;
    ~MapWatcher() { xcb_disconnect(connection_); }

    // Waits until a window is mapped, at most the time given.
    bool WaitForMap(std::chrono::milliseconds limit)
    {
        const Clock::time_point end = Clock::now() + limit;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
        }
    }

private:
    xcb_connection_t* connection_ = nullptr;
};

std::vector<std::pair<std::string, std::string>> QuietEnvironment(const TemporaryFolder& home)
{
    return {{"XDG_CONFIG_HOME", (home.Path() / "config").string()},
            {"XDG_CACHE_HOME", (home.Path() / "cache").string()},
            {"LANGUAGE", "en"}};
}

void WindowShown(benchmark::State& state)
{
    XServer server;
    MapWatcher watcher(server.Display());
    TemporaryFolder home;
    auto changes = QuietEnvironment(home);
    changes.push_back({"DISPLAY", server.Display()});
    changes.push_back({"QT_QPA_PLATFORM", "xcb"});
    const std::vector<std::string> env = Environment(changes);
    const std::vector<std::vector<std::string>> programs{
        {QUORVIN_FLOOR, "--window"}, {QUORVIN_BINARY}, {QUORVIN_FLOOR, "--window-with-menus"}};
    auto timeToMap = [&](const std::vector<std::string>& argv) {
        const Clock::time_point start = Clock::now();
        const pid_t pid = Spawn(argv, env);
        const bool mapped = watcher.WaitForMap(std::chrono::seconds(20));
        const double seconds = Seconds(Clock::now() - start);
        kill(pid, SIGTERM);
        Reap(pid, start, false);
        if (!mapped)
            throw std::runtime_error(argv[0] + " showed no window");
        return seconds;
    };
    for (const auto& argv : programs)  // warm the caches
        timeToMap(argv);
    std::vector<double> floor;
    std::vector<double> quorvin;
    std::vector<double> menus;
    for (auto _ : state) {
        floor.push_back(timeToMap(programs[0]));
        quorvin.push_back(timeToMap(programs[1]));
        menus.push_back(timeToMap(programs[2]));
    }
    state.counters["floor_ms"] = Median(floor) * 1000;
    state.counters["quorvin_ms"] = Median(quorvin) * 1000;
    state.counters["ratio"] = Median(quorvin) / Median(floor);
    state.counters["menus_ms"] = Median(menus) * 1000;
    state.counters["menus_ratio"] = Median(menus) / Median(floor);
}

void Screenshot(benchmark::State& state)
{
    TemporaryFolder home;
    auto changes = QuietEnvironment(home);
    changes.push_back({"QT_QPA_PLATFORM", "offscreen"});
    const std::vector<std::string> env = Environment(changes);
    const std::vector<std::vector<std::string>> programs{
        {QUORVIN_FLOOR, (home.Path() / "floor.png").string()},
        {QUORVIN_BINARY, "--screenshot", (home.Path() / "table.png").string()}};
    auto run = [&](const std::vector<std::string>& argv) {
        const Clock::time_point start = Clock::now();
        return Reap(Spawn(argv, env), start, true);
    };
    for (const auto& argv : programs)  // warm the caches
        run(argv);
    std::vector<double> floorTime, quorvinTime, floorMemory, quorvinMemory;
    for (auto _ : state) {
        const Run floor = run(programs[0]);
        const Run quorvin = run(programs[1]);
        floorTime.push_back(floor.Seconds);
        quorvinTime.push_back(quorvin.Seconds);
        floorMemory.push_back(floor.PeakMegabytes);
        quorvinMemory.push_back(quorvin.PeakMegabytes);
    }
    state.counters["floor_ms"] = Median(floorTime) * 1000;
    state.counters["quorvin_ms"] = Median(quorvinTime) * 1000;
    state.counters["ratio"] = Median(quorvinTime) / Median(floorTime);
    state.counters["floor_MB"] = Median(floorMemory);
    state.counters["quorvin_MB"] = Median(quorvinMemory);
    state.counters["memory_ratio"] = Median(quorvinMemory) / Median(floorMemory);
}

}  // namespace

BENCHMARK(WindowShown)->Iterations(41)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Screenshot)->Iterations(41)->Unit(benchmark::kMillisecond)->UseRealTime();
