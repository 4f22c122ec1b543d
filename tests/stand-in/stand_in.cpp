// stakro-stand-in: stands in for a game or the word processor. It opens a
// small window naming itself, its arguments and its current directory, and
// closes on a mouse click or a key press.
//
// When STAKRO_STAND_IN_LOG names a file, it first appends one line to it, in
// a single write, made of tab-separated fields:
//
//     <file name of argv[0]> TAB <current directory> [TAB <argument>]... TAB <descriptors> NEWLINE
//
// <descriptors> is the numbers of its open file descriptors, ascending and
// comma-separated (e.g. "0,1,2"), not counting the one it lists them with.
// The first two fields and the last are always there; those in between are
// the arguments as they stand, none escaped (so an argument holding a tab or
// a newline cannot be told apart).
//
// With STAKRO_STAND_IN_HEADLESS=1 it records and exits without a window.
#include <QApplication>
#include <QLabel>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Read before anything else is opened, so they are the ones it was started with.
std::vector<int> openDescriptors()
{
    std::vector<int> descriptors;
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr)
        return descriptors;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        const int fd = std::stoi(std::string(name));
        if (fd != ::dirfd(folder))
            descriptors.push_back(fd);
    }
    ::closedir(folder);
    std::sort(descriptors.begin(), descriptors.end());
    return descriptors;
}

std::string record(const std::string& name, const std::string& folder, const std::vector<std::string>& arguments,
                   const std::vector<int>& descriptors)
{
    std::string line = name + '\t' + folder;
    for (const auto& argument : arguments)
        line += '\t' + argument;
    line += '\t';
    for (std::size_t i = 0; i < descriptors.size(); ++i)
        line += (i == 0 ? "" : ",") + std::to_string(descriptors[i]);
    return line + '\n';
}

bool append(const char* logFile, const std::string& line)
{
    const int log = ::open(logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (log < 0)
        return false;
    const bool written = ::write(log, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    return ::close(log) == 0 && written;
}

class StandInWindow final : public QLabel {
  public:
    explicit StandInWindow(const QString& text) : QLabel(text) {}

  protected:
    // QWidget
    void mousePressEvent(QMouseEvent* /*event*/) override { close(); }
    void keyPressEvent(QKeyEvent* /*event*/) override { close(); }
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<int> descriptors = openDescriptors();
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    const std::string folder = std::filesystem::current_path().string();
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    if (const char* logFile = std::getenv("STAKRO_STAND_IN_LOG")) {
        if (!append(logFile, record(name, folder, arguments, descriptors))) {
            std::cerr << name << ": cannot append to " << logFile << ": " << std::strerror(errno) << '\n';
            return 1;
        }
    }
    const char* headless = std::getenv("STAKRO_STAND_IN_HEADLESS");
    if (headless != nullptr && std::string_view(headless) == "1")
        return 0;

    QApplication application(argc, argv);
    QString text = QString::fromStdString(name) + "\n\nArguments:";
    if (arguments.empty())
        text += " none";
    for (const auto& argument : arguments)
        text += "\n    " + QString::fromStdString(argument);
    text += "\n\nFolder:\n    " + QString::fromStdString(folder) + "\n\nClick or press a key to close.";
    StandInWindow window(text);
    window.setWindowTitle(QString::fromStdString(name));
    window.setMargin(24);
    window.show();
    return QApplication::exec();
}
