// Stands in for a game in the launch measure: writes the CLOCK_MONOTONIC time
// it started at, in nanoseconds and newline-terminated, to the file the
// environment names, and exits. Plain POSIX so that it adds as little start-up
// time of its own as it can.
#include <bench/stamp.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

int main()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);

    const char* path = std::getenv(bench::stampVariable);
    if (path == nullptr) {
        std::fprintf(stderr, "launch-stamp: %s is not set\n", bench::stampVariable);
        return 2;
    }

    char text[32];
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
    char* end = std::to_chars(text, text + sizeof text - 1, nanoseconds).ptr;
    *end++ = '\n';

    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        std::perror(path);
        return 1;
    }
    // One write: the reader takes the stamp once it sees the newline.
    const auto length = end - text;
    const bool written = write(file, text, static_cast<std::size_t>(length)) == length;
    return close(file) == 0 && written ? 0 : 1;
}
