#include "data/user_place_list.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace orv::data;
using orv::test::TempDir;
using orv::test::writeBytes;

TEST(UserPlaceList, SkipRules) {
    const struct {
        const char* line;
        bool kept;
    } cases[] = {
        {"EIFFEL\tEiffel Tower\t48.858N\t2.294E\tlandmark", true},
        {"", false},
        {"[comment line", false},
        {" [not at the start", true},
        {"A\tB=C\t1N\t2E", false},
        {"A\tB/C\t1N\t2E", false},
        {"A\tB_C\t1N\t2E", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userListLineKept(c.line), c.kept) << c.line;
}

TEST(UserPlaceList, ReadingFiles) {
    TempDir dir;
    writeBytes(dir / "mine.bdx", "[my places]\r\nEIFFEL\tEiffel Tower\t48.858N\t2.294E\r\n\r\n"
                                 "ONE_TWO\tskipped\t1N\t2E\r\nPARKES\tParkes\t32.998S\t148.262E");
    const UserPlaceList mine = readUserPlaceList(dir / "mine.bdx");
    EXPECT_EQ(mine.status, UserPlaceList::Status::Read);
    EXPECT_EQ(mine.entries, (std::vector<std::string>{"EIFFEL\tEiffel Tower\t48.858N\t2.294E",
                                                      "PARKES\tParkes\t32.998S\t148.262E"}));

    writeBytes(dir / "comments.bdx", "a_b\nc_d\n");
    const UserPlaceList comments = readUserPlaceList(dir / "comments.bdx");
    EXPECT_EQ(comments.status, UserPlaceList::Status::Read);
    EXPECT_TRUE(comments.entries.empty());

    writeBytes(dir / "empty.bdx", "");
    EXPECT_EQ(readUserPlaceList(dir / "empty.bdx").status, UserPlaceList::Status::NoText);

    const UserPlaceList missing = readUserPlaceList(dir / "missing.bdx");
    EXPECT_EQ(missing.status, UserPlaceList::Status::CannotOpen);
    EXPECT_EQ(missing.errorCode, ENOENT);

    const UserPlaceList folder = readUserPlaceList(dir.path());
    EXPECT_EQ(folder.status, UserPlaceList::Status::CannotOpen);
    EXPECT_NE(folder.errorCode, 0);
}

TEST(UserPlaceList, AReadOnlyFileIsReadAndKeepsItsAttributes) {
    TempDir dir;
    const auto path = dir / "locked.bdx";
    writeBytes(path, "K1\tSomewhere\t40N\t75W\n");
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = fs::status(path).permissions();
    const auto time = fs::last_write_time(path);

    const UserPlaceList list = readUserPlaceList(path);
    EXPECT_EQ(list.status, UserPlaceList::Status::Read);
    EXPECT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(fs::status(path).permissions(), before);
    EXPECT_EQ(fs::last_write_time(path), time);
}

TEST(UserPlaceList, TheSampleListLoads) {
    const UserPlaceList sample = readUserPlaceList(ORVANTIS_SOURCE_DIR "/resources/example.bdx");
    EXPECT_EQ(sample.status, UserPlaceList::Status::Read);
    EXPECT_GE(sample.entries.size(), 4u);
}
