#include <host/posix/current_directory.h>
#include <host/posix/program_launch.h>

#include "scratch_folder.h"

#include <launcher/forms_host.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto standIn = STAKRO_STAND_IN;
// Only a bound for a broken launch; a working one records long before.
constexpr auto patience = 30s;

// One line of the stand-in's log.
struct Record {
    std::string name;
    std::string folder;
    std::vector<std::string> arguments;
    std::vector<int> descriptors;
};

// Splits without losing empty fields. std::getline yields nothing after a final separator, so the
// closing empty field is added by hand: "a," gives "a" and "". Empty text gives no fields.
std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, separator);)
        fields.push_back(field);
    if (!text.empty() && text.back() == separator)
        fields.emplace_back();
    return fields;
}

// The first two fields are name and folder, the last lists the descriptors, and whatever lies
// between is arguments. A line with name, folder, Registration.doc and "0,1,2" gives one argument
// and three descriptors; with three fields there are no arguments.
Record parse(const std::string& line)
{
    const auto fields = splitAt(line, '\t');
    // A line of another shape is kept whole as the name, so a failed comparison shows it.
    if (fields.size() < 3)
        return {line, {}, {}, {}};
    Record record{fields.front(), fields[1], {fields.begin() + 2, fields.end() - 1}, {}};
    for (const auto& number : splitAt(fields.back(), ','))
        record.descriptors.push_back(std::stoi(number));
    return record;
}

// A file that does not exist reads as empty text, which the polling of the log relies on before
// the first program has written.
std::string contents(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

void place(const fs::path& file, const std::string& text, fs::perms permissions)
{
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the permissions change and before the file is run.
    std::ofstream(file) << text;
    fs::permissions(file, permissions);
}

void placeStandIn(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    // Without an overwrite option copy_file fails if the file is already there, so a caller must
    // remove an older copy first.
    fs::copy_file(standIn, file);
}

// The test process's children in /proc, by state ('Z' for a zombie).
std::vector<char> childStates()
{
    std::vector<char> states;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const auto name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = contents(entry.path() / "stat");
        // The command name stands in parentheses and may itself hold spaces or a closing one, so
        // the state and parent are read after the last ')'.
        const auto end = stat.rfind(')');
        if (end == std::string::npos)
            continue; // gone meanwhile
        std::istringstream rest(stat.substr(end + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == ::getpid())
            states.push_back(state);
    }
    return states;
}

// Each test runs the programs from <scratch>/collection with PATH set to
// <scratch>/bin alone, and the stand-ins append to <scratch>/launches.log.
class ProgramLaunchTest : public testing::Test {
  protected:
    ProgramLaunchTest()
    {
        // Copied before setenv runs, which can invalidate the pointer from getenv. The optional
        // keeps an unset PATH apart from an empty one, so the destructor can restore either.
        if (const char* path = std::getenv("PATH"))
            savedPath_ = path;
        fs::create_directories(here());
        fs::create_directories(bin());
        fs::current_path(here());
        ::setenv("PATH", bin().c_str(), 1);
        ::setenv("STAKRO_STAND_IN_LOG", log().c_str(), 1);
        ::setenv("STAKRO_STAND_IN_HEADLESS", "1", 1);
    }
    ~ProgramLaunchTest() override
    {
        if (savedPath_)
            ::setenv("PATH", savedPath_->c_str(), 1);
        else
            ::unsetenv("PATH");
        ::unsetenv("STAKRO_STAND_IN_LOG");
        ::unsetenv("STAKRO_STAND_IN_HEADLESS");
    }

    [[nodiscard]] fs::path here() const { return scratch_.path() / "collection"; }
    [[nodiscard]] fs::path bin() const { return scratch_.path() / "bin"; }
    [[nodiscard]] fs::path log() const { return scratch_.path() / "launches.log"; }

    // The log's records once it holds at least `count` whole lines.
    [[nodiscard]] std::vector<Record> waitForRecords(std::size_t count) const
    {
        // The whole log is read afresh on each round. When time runs out, the records found so far
        // are returned, so callers must check the size themselves.
        std::vector<std::string> lines;
        for (const auto deadline = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
            const std::string text = contents(log());
            const auto end = text.rfind('\n'); // a line is whole once its newline is there
            // Cutting at the last newline drops an unfinished line and avoids an empty one at the
            // end: "a\nb\nc" gives a and b.
            lines = end == std::string::npos ? std::vector<std::string>{} : splitAt(text.substr(0, end), '\n');
            if (lines.size() >= count)
                break;
        }
        std::vector<Record> records;
        for (const auto& line : lines)
            records.push_back(parse(line));
        return records;
    }

    ScratchFolder scratch_;
    std::optional<std::string> savedPath_;
};

std::string launchError(std::u16string_view commandLine)
{
    try {
        static_cast<void>(host::posix::launchProgram(commandLine, launcher::normalFocusedWindow));
    } catch (const launcher::HostError& error) {
        return error.what();
    }
    return "no error raised";
}

TEST_F(ProgramLaunchTest, theProgramRunsInTheCurrentDirectoryWithItsArgumentAsItStands)
{
    const host::posix::CurrentDirectoryService service(scratch_.path());
    placeStandIn(scratch_.path() / "stakro" / "Stakro-2000" / "s2000.exe");
    place(scratch_.path() / "stakro" / "Stakro-2000" / "other.txt", "globbing would find me\n", fs::perms::owner_all);
    // Everything after the first space is one argument, inner spaces and quotes included. Several
    // rows hold text that a shell would split, expand or redirect, to show that no shell takes
    // part.
    const struct {
        std::u16string commandLine;
        std::vector<std::string> arguments;
    } cases[] = {
        {u"s2000.exe", {}},
        {u"s2000.exe Registration.doc", {"Registration.doc"}},
        {u"s2000.exe a;b", {"a;b"}},
        {u"s2000.exe $(echo hi)", {"$(echo hi)"}},
        {u"s2000.exe two  words, \"quoted\" and 'not'", {"two  words, \"quoted\" and 'not'"}},
        {u"s2000.exe *.txt > out", {"*.txt > out"}},
        {u"s2000.exe Caf\u00e9", {"Caf\xc3\xa9"}},
    };
    std::size_t launches = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "row " << launches);
        service.change(u"\\stakro\\Stakro-2000");
        EXPECT_GT(host::posix::launchProgram(row.commandLine, launcher::normalFocusedWindow), 0);
        const auto records = waitForRecords(++launches);
        ASSERT_EQ(records.size(), launches);
        EXPECT_EQ(records.back().name, "s2000.exe");
        EXPECT_EQ(records.back().folder, (scratch_.path() / "stakro" / "Stakro-2000").string());
        EXPECT_EQ(records.back().arguments, row.arguments);
    }
    EXPECT_FALSE(fs::exists(scratch_.path() / "stakro" / "Stakro-2000" / "out"));
}

TEST_F(ProgramLaunchTest, theProgramGetsNoDescriptorBeyondTheStandardThree)
{
    placeStandIn(here() / "s2000.exe");
    const int inheritable = ::fcntl(STDERR_FILENO, F_DUPFD, 10); // without close-on-exec
    ASSERT_GE(inheritable, 10);
    static_cast<void>(host::posix::launchProgram(u"s2000.exe", launcher::normalFocusedWindow));
    const auto records = waitForRecords(1);
    ::close(inheritable);
    ASSERT_EQ(records.size(), 1U);
    // The duplicate made above is numbered 10 or more, so it would show up here if it were
    // inherited.
    for (const int fd : records.front().descriptors)
        EXPECT_LE(fd, 2);
}

// A script reports what the program sees of itself: its process id, its
// session, and its blocked and ignored signals.
TEST_F(ProgramLaunchTest, theProgramIsTheProcessReturnedLeadingItsOwnSessionWithDefaultSignals)
{
    // read is built into the shell, so /proc/self is the script's own process. The script sets
    // PATH because the fixture's holds no grep or mv, and the rename makes identity appear only
    // when complete.
    place(here() / "s2000.exe",
          "#!/bin/sh\n"
          "PATH=/usr/bin:/bin\n"
          "read -r pid name state parent group session rest < /proc/self/stat\n"
          "blocked=$(grep '^SigBlk:' /proc/$pid/status)\n"
          "ignored=$(grep '^SigIgn:' /proc/$pid/status)\n"
          "echo \"$pid $session $blocked $ignored\" > identity.tmp && mv identity.tmp identity\n",
          fs::perms::owner_all);
    // The menu's own signal state must not reach the program.
    sigset_t blocked;
    sigset_t previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    // Blocked and ignored signals both survive exec, so the script would see them set unless the
    // launch resets them.
    const auto previousHandler = std::signal(SIGUSR2, SIG_IGN);

    const double processId = host::posix::launchProgram(u"s2000.exe", launcher::normalFocusedWindow);

    std::signal(SIGUSR2, previousHandler);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    for (const auto deadline = std::chrono::steady_clock::now() + patience;
         !fs::exists(here() / "identity") && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    // The id comes back as a double; the cast keeps std::to_string from printing decimals.
    const auto id = std::to_string(static_cast<pid_t>(processId));
    // The same id twice means that the process leads its session and that the id returned is not
    // that of some process in between.
    EXPECT_EQ(contents(here() / "identity"), id + " " + id + " SigBlk:\t0000000000000000 SigIgn:\t0000000000000000\n");
}

TEST_F(ProgramLaunchTest, theCurrentDirectoryIsSearchedBeforePath)
{
    placeStandIn(here() / "s2000.exe");
    // Writes to the same log, so the wait ends whichever program runs; its single field would then
    // turn up as the record's name.
    place(bin() / "s2000.exe", "#!/bin/sh\necho 'the one on PATH' >> \"$STAKRO_STAND_IN_LOG\"\n", fs::perms::owner_all);
    static_cast<void>(host::posix::launchProgram(u"s2000.exe", launcher::normalFocusedWindow));
    const auto records = waitForRecords(1);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front().name, "s2000.exe");
    EXPECT_EQ(records.front().folder, here().string());
}

TEST_F(ProgramLaunchTest, aProgramIsFoundOnPathOrWhereItsNameSays)
{
    placeStandIn(bin() / "s2000.exe");
    placeStandIn(scratch_.path() / "elsewhere" / "sbox.exe");
    // A name with a slash is followed from the current directory: ../elsewhere leads from
    // collection to its sibling folder, which is not on PATH.
    const struct {
        std::u16string commandLine;
        std::string name;
    } cases[] = {
        {u"s2000.exe", "s2000.exe"},
        {u"../elsewhere/sbox.exe", "sbox.exe"},
    };
    std::size_t launches = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        static_cast<void>(host::posix::launchProgram(row.commandLine, launcher::normalFocusedWindow));
        const auto records = waitForRecords(++launches);
        ASSERT_EQ(records.size(), launches);
        EXPECT_EQ(records.back().name, row.name);
        EXPECT_EQ(records.back().folder, here().string());
    }
}

TEST_F(ProgramLaunchTest, fiftyLaunchesLeaveNoZombie)
{
    placeStandIn(here() / "s2000.exe");
    constexpr std::size_t launches = 50;
    for (std::size_t i = 0; i < launches; ++i)
        static_cast<void>(host::posix::launchProgram(u"s2000.exe", launcher::normalFocusedWindow));
    ASSERT_EQ(waitForRecords(launches).size(), launches);
    // A child still running would become a zombie once it ends: wait for that.
    auto states = childStates();
    // Runs on while some child is neither gone nor a zombie. It stops with an empty list once all
    // are reaped, 0 being equal to 0, or with zombies alone, which the check below then counts.
    for (const auto deadline = std::chrono::steady_clock::now() + patience;
         std::count(states.begin(), states.end(), 'Z') != static_cast<long>(states.size()) &&
         std::chrono::steady_clock::now() < deadline;
         states = childStates())
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(std::count(states.begin(), states.end(), 'Z'), 0);
}

TEST_F(ProgramLaunchTest, aProgramThatDoesNotStartIsReportedWithItsReason)
{
    const struct {
        const char* what;
        std::optional<fs::perms> permissions;
        std::string reason;
    } cases[] = {
        {"missing", std::nullopt, "No such file or directory"},
        {"not executable", fs::perms::owner_read | fs::perms::owner_write, "Permission denied"},
        // Valid shell, but no format the system runs: never handed to a shell.
        {"not a program", fs::perms::owner_all, "Exec format error"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fs::remove(here() / "s2000.exe");
        // The text has no #! line, so the system refuses it even when it is executable; an exec
        // variant that falls back to a shell, such as execvp, would run it instead of failing.
        if (row.permissions)
            place(here() / "s2000.exe", "touch ran\n", *row.permissions);
        EXPECT_EQ(launchError(u"s2000.exe"), "Cannot start s2000.exe in " + here().string() + ": " + row.reason);
    }
}

TEST_F(ProgramLaunchTest, theWordProcessorIsLookedForLikeAnyProgramThenTheDocumentOpenerAnswers)
{
    placeStandIn(bin() / "xdg-open");
    const struct {
        std::optional<fs::path> wordProcessor;
        std::string runs;
    } cases[] = {
        {here() / "write.exe", "write.exe"},
        {bin() / "write.exe", "write.exe"},
        {std::nullopt, "xdg-open"},
    };
    std::size_t launches = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.wordProcessor.value_or("nowhere").string());
        // Each row starts without either copy, since placeStandIn cannot overwrite and a leftover
        // could be found first.
        fs::remove(here() / "write.exe");
        fs::remove(bin() / "write.exe");
        if (row.wordProcessor)
            placeStandIn(*row.wordProcessor);
        static_cast<void>(host::posix::launchProgram(u"write.exe Registration.doc", launcher::normalFocusedWindow));
        const auto records = waitForRecords(++launches);
        ASSERT_EQ(records.size(), launches);
        EXPECT_EQ(records.back().name, row.runs);
        EXPECT_EQ(records.back().folder, here().string());
        EXPECT_EQ(records.back().arguments, std::vector<std::string>{"Registration.doc"});
    }
}

// PATH is the fixture's bin folder, empty here, so an xdg-open installed on the machine is not
// found through it.
TEST_F(ProgramLaunchTest, withoutTheWordProcessorOrTheDocumentOpenerTheWordProcessorIsReported)
{
    EXPECT_EQ(launchError(u"write.exe Contest.doc"), "Cannot start write.exe in " + here().string() +
                                                         ", nor xdg-open in its place: No such file or directory");
}

} // namespace
