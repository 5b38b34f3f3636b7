#include "data/text_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::test::TempDir;
namespace fs = std::filesystem;

TEST(SplitTextLines, AcceptsCrLfAndLfAlone) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"a\rb\r\n", {"a\rb"}},                      // a lone CR is part of the line
        {std::string("\xe9t\xe9\n"), {"\xe9t\xe9"}}, // Latin-1 bytes pass unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitTextLines(c.bytes), c.lines) << c.bytes;
}

TEST(ReplaceFileAtomically, WritesCrLfLinesAndLeavesTheFileReadOnly) {
    TempDir dir;
    orv::test::writeBytes(dir / "f.ini", "old\r\n");
    fs::permissions(dir / "f.ini", fs::perms(0444));

    ASSERT_TRUE(replaceFileAtomically(dir / "f.ini", dir / "f.~in", {"[A]", "K=\xe9"}, ReplaceOptions{true}));
    EXPECT_EQ(orv::test::readBytes(dir / "f.ini"), "[A]\r\nK=\xe9\r\n");
    EXPECT_EQ(orv::test::permissionsOf(dir / "f.ini"), fs::perms(0444));
    EXPECT_FALSE(fs::exists(dir / "f.~in"));

    ASSERT_TRUE(replaceFileAtomically(dir / "f.ini", dir / "f.~in", {"x"}));
    EXPECT_EQ(orv::test::permissionsOf(dir / "f.ini"), fs::perms(0644));
}

TEST(ReplaceFileAtomically, RemovesAStaleReadOnlyTemporaryFile) {
    TempDir dir;
    orv::test::writeBytes(dir / "f.~in", "half");
    fs::permissions(dir / "f.~in", fs::perms(0444));
    ASSERT_TRUE(replaceFileAtomically(dir / "f.ini", dir / "f.~in", {"new"}));
    EXPECT_EQ(orv::test::readBytes(dir / "f.ini"), "new\r\n");
}

TEST(ReplaceFileAtomically, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string old = "KEY=kept\r\n";
    orv::test::writeBytes(dir / "f.ini", old);
    struct Case {
        const char* what;
        fs::path temporary;
        fs::path target;
    };
    // The temporary file's path is taken by a folder with content, which is never deleted;
    // the second target lies under a regular file, so no folder can hold it.
    fs::create_directories(dir / "f.~in" / "inside");
    orv::test::writeBytes(dir / "plain", "");
    const Case cases[] = {
        {"temporary path taken by a folder", dir / "f.~in", dir / "f.ini"},
        {"folder that is a file", dir / "plain" / "f.~in", dir / "plain" / "f.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(replaceFileAtomically(c.target, c.temporary, {"NEW=1"})) << c.what;
        EXPECT_EQ(orv::test::readBytes(dir / "f.ini"), old) << c.what;
    }
    EXPECT_TRUE(fs::is_directory(dir / "f.~in" / "inside"));
}

TEST(ReadTextLines, MissingFileOrFolderIsNotReadable) {
    TempDir dir;
    EXPECT_FALSE(readTextLines(dir / "none"));
    EXPECT_FALSE(readTextLines(dir.path()));
    EXPECT_FALSE(fileReadable(dir.path()));
    orv::test::writeBytes(dir / "f", "a\r\nb");
    EXPECT_EQ(readTextLines(dir / "f"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(fileReadable(dir / "f"));
}
