#include <host/posix/program_launch.h>

#include <host/common/text.h>
#include <launcher/forms_host.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace host::posix {

namespace {

// The menu opens its documents with this word processor by name. Linux
// desktops rarely have a program of that name, so where none is found the
// desktop's own opener opens the document instead.
constexpr std::string_view wordProcessor = "write.exe";
constexpr std::string_view documentOpener = "xdg-open";

struct CommandLine {
    std::string program;
    std::vector<std::string> arguments;
};

// Everything after the first space is the one argument, as it stands; a
// trailing space with nothing after it gives no argument.
CommandLine split(const std::string& commandLine)
{
    const auto space = commandLine.find(' ');
    if (space == std::string::npos)
        return {commandLine, {}};
    CommandLine split{commandLine.substr(0, space), {}};
    if (space + 1 < commandLine.size())
        split.arguments.push_back(commandLine.substr(space + 1));
    return split;
}

// Where a program is looked for, in order: a name holding a slash is used as
// given; a bare name in the current directory (when asked) and then on PATH.
std::vector<std::string> searchOrder(const std::string& program, bool currentDirectoryFirst)
{
    if (program.empty())
        return {};
    if (program.find('/') != std::string::npos)
        return {program};
    std::vector<std::string> paths;
    if (currentDirectoryFirst)
        paths.push_back("./" + program);
    const char* searchPath = std::getenv("PATH");
    for (std::string_view rest = searchPath ? searchPath : ""; !rest.empty();) {
        const auto colon = std::min(rest.find(':'), rest.size());
        // An empty entry stands for the current directory.
        const std::string folder = colon == 0 ? std::string(".") : std::string(rest.substr(0, colon));
        paths.push_back(folder + '/' + program);
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return paths;
}

bool anyExists(const std::vector<std::string>& paths)
{
    for (const auto& path : paths) {
        if (::access(path.c_str(), F_OK) == 0)
            return true;
    }
    return false;
}

// What the two forked processes report through the pipe: each message is
// written whole in one write, far below the size a pipe keeps atomic.
struct Report {
    enum Kind : int { processId, startError } kind;
    int value;
};

void send(int pipe, Report report)
{
    while (::write(pipe, &report, sizeof report) < 0 && errno == EINTR) {
    }
}

// Marks every descriptor beyond the standard three close-on-exec: the
// report pipe stays open until exec and the program gets none of them.
void markDescriptorsCloseOnExec()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11, and container filters that refuse the call: walk
    // /proc/self/fd with the raw system call, which allocates nothing.
    const int folder = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    alignas(dirent64) std::array<char, 4096> buffer;
    for (long size; (size = ::syscall(SYS_getdents64, folder, buffer.data(), buffer.size())) > 0;) {
        for (long at = 0; at < size;) {
            unsigned short length = 0;
            std::memcpy(&length, buffer.data() + at + offsetof(dirent64, d_reclen), sizeof length);
            const char* name = buffer.data() + at + offsetof(dirent64, d_name);
            const bool number = *name != '\0';
            int fd = 0;
            for (; *name >= '0' && *name <= '9'; ++name)
                fd = fd * 10 + (*name - '0');
            if (number && *name == '\0' && fd > 2)
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            at += length;
        }
    }
    ::close(folder);
}

// The program's own process, forked from a single-threaded one: only calls
// that are safe after fork, no allocation.
[[noreturn]] void runProgram(int pipe, std::span<const char* const> paths, char* const* arguments)
{
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal)
        ::sigaction(signal, &defaults, nullptr); // refused for SIGKILL, SIGSTOP and the C library's own
    // Its own session: it outlives the menu and has no controlling terminal.
    ::setsid();
    markDescriptorsCloseOnExec();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    // As execvp: a missing file moves on to the next place, a refused one is
    // remembered in case nothing else is found, anything else ends the search.
    int error = ENOENT;
    bool refused = false;
    for (const char* path : paths) {
        ::execve(path, arguments, environ);
        error = errno;
        if (error == EACCES)
            refused = true;
        else if (error != ENOENT && error != ENOTDIR && error != ESTALE)
            break;
    }
    if (refused && (error == ENOENT || error == ENOTDIR || error == ESTALE))
        error = EACCES;
    send(pipe, {Report::startError, error});
    ::_exit(127);
}

// Forks twice so the program is never the menu's child: the intermediate
// process exits at once and is reaped, the program is adopted by init and
// leaves no zombie behind. Returns the program's process id, or minus the
// reason it did not start.
long startDetached(const std::vector<std::string>& paths, const std::vector<std::string>& argumentList)
{
    // Built before forking: the forked processes must not allocate.
    std::vector<const char*> pathPointers;
    for (const auto& path : paths)
        pathPointers.push_back(path.c_str());
    std::vector<char*> arguments;
    for (const auto& argument : argumentList)
        arguments.push_back(const_cast<char*>(argument.c_str())); // execve's signature; it writes nothing
    arguments.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0)
        return -errno;
    // Blocked across fork so no handler of the menu runs in the new processes;
    // the program unblocks them once its dispositions are the defaults.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t intermediate = ::fork();
    if (intermediate == 0) {
        ::close(pipe[0]);
        // Forked from a multi-threaded process: fork again without running
        // anyone's fork handlers.
        const pid_t program = ::_Fork();
        if (program == 0)
            runProgram(pipe[1], pathPointers, arguments.data());
        send(pipe[1], program > 0 ? Report{Report::processId, program} : Report{Report::startError, errno});
        ::_exit(0);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::close(pipe[1]);
    if (intermediate < 0) {
        ::close(pipe[0]);
        return -forkError;
    }
    while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }

    // The pipe reaches its end when the program's exec closes it, or after
    // the program has reported why there was none.
    std::array<Report, 2> reports{};
    std::size_t received = 0;
    while (received < sizeof reports) {
        const auto size =
            ::read(pipe[0], reinterpret_cast<char*>(reports.data()) + received, sizeof reports - received);
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0)
            break;
        received += static_cast<std::size_t>(size);
    }
    ::close(pipe[0]);

    long processId = -EIO; // neither process said anything: something killed them
    for (std::size_t i = 0; i < received / sizeof(Report); ++i) {
        if (reports[i].kind == Report::startError)
            return -reports[i].value;
        processId = reports[i].value;
    }
    return processId;
}

std::string reason(long error)
{
    return std::generic_category().message(static_cast<int>(-error));
}

} // namespace

// The window style is always a normal window that takes the focus. X11 has
// no way to ask for that from outside the program (short of the startup
// notification protocol, which the games do not speak), and the window
// manager focuses a newly mapped normal window anyway, so it is not used.
double launchProgram(std::u16string_view commandLine, int /*windowStyle*/)
{
    const auto [program, arguments] = split(toUtf8(commandLine));
    std::vector<std::string> argumentList{program};
    argumentList.insert(argumentList.end(), arguments.begin(), arguments.end());
    // Named in the error only, so looked up only then.
    const auto here = [] { return std::filesystem::current_path().string(); };

    const auto paths = searchOrder(program, true);
    if (program == wordProcessor && !anyExists(paths)) {
        argumentList.front() = documentOpener;
        const long started = startDetached(searchOrder(std::string(documentOpener), false), argumentList);
        if (started < 0)
            throw launcher::HostError("Cannot start " + program + " in " + here() + ", nor " +
                                      std::string(documentOpener) + " in its place: " + reason(started));
        return static_cast<double>(started);
    }
    const long started = paths.empty() ? -ENOENT : startDetached(paths, argumentList);
    if (started < 0)
        throw launcher::HostError("Cannot start " + program + " in " + here() + ": " + reason(started));
    return static_cast<double>(started);
}

} // namespace host::posix
