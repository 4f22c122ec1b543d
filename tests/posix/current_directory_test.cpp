/*
 * Checks the service that turns backslash paths into changes of the process's real current
 * directory. The scratch folder stands for the drive's root, and the fixture fills it with a game
 * folder, a plain file and an unrelated folder to start from. The tests set the current directory
 * themselves before calling change, because it belongs to the whole process and carries over from
 * earlier calls.
 */
#include <host/posix/current_directory.h>

#include "scratch_folder.h"

#include <launcher/forms_host.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class CurrentDirectoryTest : public testing::Test {
  protected:
    CurrentDirectoryTest()
    {
        fs::create_directories(root() / "stakro" / "Stakro-2000");
        fs::create_directories(root() / "elsewhere");
        std::ofstream(root() / "stakro" / "notes.txt") << "not a folder\n";
    }

    [[nodiscard]] const fs::path& root() const { return scratch_.path(); }

    // Declared before service_, whose initializer reads its path; members are initialized in order
    // of declaration.
    ScratchFolder scratch_;
    host::posix::CurrentDirectoryService service_{scratch_.path()};
};

TEST_F(CurrentDirectoryTest, aLeadingBackslashStartsFromTheDriveRootWhateverIsCurrent)
{
    const struct {
        std::u16string path;
        fs::path expected;
    } cases[] = {
        {u"\\", root()},
        {u"\\stakro", root() / "stakro"},
        {u"\\stakro\\Stakro-2000", root() / "stakro" / "Stakro-2000"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected.string());
        // Starts somewhere else each time, so that a path resolved against the current directory
        // would end in the wrong place.
        fs::current_path(root() / "elsewhere");
        service_.change(row.path);
        // The system returns the directory with symbolic links resolved, so the comparison needs a
        // root path free of them.
        EXPECT_EQ(fs::current_path(), row.expected);
    }
}

TEST_F(CurrentDirectoryTest, aPathWithoutLeadingBackslashStartsFromTheCurrentDirectory)
{
    fs::current_path(root());
    service_.change(u"stakro\\Stakro-2000");
    EXPECT_EQ(fs::current_path(), root() / "stakro" / "Stakro-2000");
}

TEST_F(CurrentDirectoryTest, aFolderThatCannotBeOpenedIsReportedWithItsReasonAndNothingChanges)
{
    const struct {
        std::u16string path;
        std::string message;
    } cases[] = {
        {u"\\stakro\\Zaft", "Cannot open the folder \\stakro\\Zaft (" + (root() / "stakro" / "Zaft").string() +
                                "): No such file or directory"},
        {u"\\stakro\\notes.txt", "Cannot open the folder \\stakro\\notes.txt (" +
                                     (root() / "stakro" / "notes.txt").string() + "): Not a directory"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message);
        fs::current_path(root() / "elsewhere");
        try {
            service_.change(row.path);
            ADD_FAILURE() << "no error raised";
        } catch (const launcher::HostError& error) {
            EXPECT_EQ(error.what(), row.message);
        }
        EXPECT_EQ(fs::current_path(), root() / "elsewhere");
    }
}

} // namespace
