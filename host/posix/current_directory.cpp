/*
 * Turns a backslash-separated path into a native one and makes it the process's current directory,
 * or throws with the system's reason.
 */
#include <host/posix/current_directory.h>

#include <host/common/text.h>
#include <launcher/forms_host.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace host::posix {

namespace {

// Backslashes separate folders; a leading one starts from the drive root,
// anything else from the current directory.
std::filesystem::path onDisk(const std::filesystem::path& driveRoot, const std::string& path)
{
    const bool fromRoot = !path.empty() && path.front() == '\\';
    std::filesystem::path result = fromRoot ? driveRoot : std::filesystem::current_path();
    std::string::size_type start = fromRoot ? 1 : 0;
    // An empty path adds nothing and yields the current directory. At the last piece end is
    // path.size(), so start passes it and the loop stops.
    while (start <= path.size()) {
        const auto end = std::min(path.find('\\', start), path.size());
        // Doubled or trailing backslashes give empty pieces, which are skipped: "\a\\b" becomes
        // root/a/b.
        if (end > start)
            result /= path.substr(start, end - start);
        start = end + 1;
    }
    return result;
}

} // namespace

// Made absolute now, because a relative root would shift with each later change().
CurrentDirectoryService::CurrentDirectoryService(std::filesystem::path driveRoot)
    : driveRoot_(std::filesystem::absolute(std::move(driveRoot)))
{
}

void CurrentDirectoryService::change(std::u16string_view path) const
{
    const std::string given = toUtf8(path);
    const std::filesystem::path target = onDisk(driveRoot_, given);
    if (::chdir(target.c_str()) != 0) {
        // Saved before the message is built, since those calls may overwrite errno.
        const int error = errno;
        throw launcher::HostError("Cannot open the folder " + given + " (" + target.string() +
                                  "): " + std::generic_category().message(error));
    }
}

} // namespace host::posix
