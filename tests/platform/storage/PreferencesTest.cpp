/*
 * Checks that preferences outlive restarts, crashes, damaged files and a full disk, and that JSON
 * records read and write by field name. Writes are visible at once and are committed at the end of
 * a frame, so Step stands for the commit and Restart for the next run. The failure tests put an
 * obstacle in the store's place or limit file sizes, then check both the values and whether the
 * store reports itself as persistent.
 */
#include <csignal>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/Preferences.h"
#include "support/WorldTest.h"

namespace {

using platform::Preferences;

class PreferencesTest : public test::WorldTest {
protected:
    std::filesystem::path File() const { return dataFolder.Path() / "preferences.sqlite"; }
    /// What was set aside in the data folder of the file that the store's own name plus `suffix` names.
    std::vector<std::filesystem::directory_entry> SetAside(const std::string& suffix = "") const {
        std::vector<std::filesystem::directory_entry> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            // With no suffix the prefix goes straight on to ".damaged-", so a journal set aside,
            // such as "preferences.sqlite-wal.damaged-" and its ending, is not counted as the
            // store itself.
            if (entry.path().filename().string().starts_with("preferences.sqlite" + suffix + ".damaged-")) {
                aside.push_back(entry);
            }
        }
        return aside;
    }
};

TEST_F(PreferencesTest, ValuesReadAtOnceKeepTheirKindAndLastAcrossRuns) {
    Preferences::SetInt("GOLD", -25);
    Preferences::SetReal("revenue", 0.125);
    Preferences::SetText("DataLevel", "{\"level\":3}");
    Preferences::SetText("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    // The first pass reads the values in the run that wrote them, before any Step. The Restart at
    // its end makes the second pass read what was stored.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "before the commit" : "in the next run");
        EXPECT_EQ(Preferences::Int("GOLD"), -25);
        EXPECT_EQ(Preferences::Real("revenue"), 0.125);
        EXPECT_EQ(Preferences::Text("DataLevel"), "{\"level\":3}");
        EXPECT_TRUE(Preferences::HasKey("empty"));
        EXPECT_FALSE(Preferences::HasKey("gone"));
        EXPECT_EQ(Preferences::Int("gone", 7), 7);
        // Another kind than the stored one reads as missing.
        EXPECT_EQ(Preferences::Int("revenue", 9), 9);
        EXPECT_EQ(Preferences::Text("GOLD", "none"), "none");
        EXPECT_EQ(Preferences::Real("GOLD", 2.5), 2.5);
        EXPECT_TRUE(Preferences::IsPersistent());
        Restart();
    }

    // The delete and the write after it fall in one frame and must be applied in that order, or
    // KEY would be lost too.
    Preferences::DeleteAll();
    Preferences::SetInt("KEY", 2);
    Step();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("GOLD"));
    EXPECT_EQ(Preferences::Int("KEY"), 2);
}

TEST_F(PreferencesTest, ACrashKeepsEveryWriteOfTheLastCommittedFrameAndNoneOfTheNext) {
    // The child plays the run that crashes, while the parent waits and then reads what reached the
    // disk.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        platform::Preferences::SetInt("GOLD", 100);
        Step();
        // A purchase: coins spent and the item owned, in one frame that never ends.
        Preferences::SetInt("GOLD", 40);
        Preferences::SetInt("DataTypeSkinHAT3", 1);
        // Leaves without destructors or exit handlers, so no orderly shutdown can commit the
        // second frame's writes. It also keeps the child from running on into the parent's checks.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal would not have reached the second frame's writes, and the checks
    // below would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));

    Restart();
    EXPECT_EQ(Preferences::Int("GOLD"), 100);
    EXPECT_FALSE(Preferences::HasKey("DataTypeSkinHAT3"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheGameStartsAfresh) {
    // Ends the running application first, so that the folder is in place before the next one looks
    // for its store.
    app.reset();
    std::filesystem::create_directory(File());  // cannot be opened at all
    Restart();
    Preferences::SetInt("KEY", 1);
    Step();
    EXPECT_TRUE(Preferences::IsPersistent());
    Restart();
    EXPECT_EQ(Preferences::Int("KEY"), 1);
    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside.front().is_directory());
}

// A journal is kept beside the store while it is open; a folder in its place holds no writes, so it alone is set
// aside and the stored values stay.
TEST_F(PreferencesTest, AJournalThatIsNoFileIsSetAsideAndTheValuesAreKept) {
    // Each pass goes on with the store that the last one left, so the second also shows that the
    // store works after a first repair.
    for (const char* journal : {"-wal", "-shm"}) {
        SCOPED_TRACE(journal);
        Preferences::SetInt("GOLD", 5);
        Step();
        app.reset();
        std::filesystem::path file = File();
        file += journal;
        // Removing a path that does not exist is no error, so this works whether or not the closed
        // store left its journal behind.
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        Restart();

        EXPECT_EQ(Preferences::Int("GOLD"), 5);
        EXPECT_TRUE(Preferences::IsPersistent());
        Preferences::SetInt("GOLD", 6);
        Step();
        Restart();
        EXPECT_EQ(Preferences::Int("GOLD"), 6);
        const auto aside = SetAside(journal);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside.front().is_directory());
        EXPECT_TRUE(SetAside().empty()) << "the store itself stays";
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    app.reset();
    // A run of one letter lacks the header that an SQLite file starts with, so the file opens as a
    // file but not as a database.
    const std::string garbage(8192, 'x');
    std::ofstream(File(), std::ios::binary) << garbage;
    Restart();

    EXPECT_FALSE(Preferences::HasKey("GOLD"));
    Preferences::SetInt("GOLD", 5);
    Step();
    Restart();
    EXPECT_EQ(Preferences::Int("GOLD"), 5);

    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside.front().path(), std::ios::binary);
    // The damaged file is kept byte for byte, not emptied or rewritten.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
}

TEST_F(PreferencesTest, AFullDiskKeepsValuesInMemoryAndSavesThemOnceThereIsRoom) {
    Preferences::SetInt("GOLD", 1);
    Step();

    // The file-size limit stands in for a full disk.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tight = previous;
    // Only the soft limit is lowered, since a process may raise that again up to its hard limit.
    // The text below has 1 MiB and cannot fit in 64 KiB.
    tight.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetText("big", std::string(1 << 20, 'b'));
    Preferences::SetInt("GOLD", 2);
    Step();
    // Read while the limit holds but checked later, so that the limit and the handler, which apply
    // to the whole process, are put back first.
    bool persistentWhileFull = Preferences::IsPersistent();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(persistentWhileFull);
    EXPECT_EQ(Preferences::Int("GOLD"), 2);
    // Nothing is set again here: this frame must save the values that the failed one kept in
    // memory.
    Step();
    EXPECT_TRUE(Preferences::IsPersistent());
    Restart();
    EXPECT_EQ(Preferences::Int("GOLD"), 2);
    EXPECT_EQ(Preferences::Text("big").size(), size_t(1) << 20);
}

// Stands outside the fixture because it builds its own application, whose data folder must come
// from the environment. The variable is set before the first preference is touched.
TEST(PreferencesWithoutDisk, AFolderThatCannotBeWrittenLeavesValuesInMemory) {
    test::TempFolder temp;
    std::ofstream(temp.Path() / "file") << "not a folder";
    platform::Application app({.dataFolder = {}});
    // A data folder below a plain file can never be made.
    setenv("XDG_DATA_HOME", (temp.Path() / "file").c_str(), 1);
    Preferences::SetInt("GOLD", 3);
    app.RunFrame(1.f / 60.f);
    EXPECT_EQ(Preferences::Int("GOLD"), 3);
    EXPECT_FALSE(Preferences::IsPersistent());
    unsetenv("XDG_DATA_HOME");
}

// The defaults count: a text without levelType must read as 2, and not as zero.
struct Level {
    int level = 1;
    int levelType = 2;
    bool isKeyCollected = false;
};
PLATFORM_JSON_RECORD(Level, level, levelType, isKeyCollected)

TEST(JsonRecord, UsesFieldNamesKeepsDefaultsForMissingMembersAndRefusesWrongTexts) {
    // The members come out in alphabetical order, not in the order of declaration.
    EXPECT_EQ(platform::ToJsonText(Level{7, 1, true}), R"({"isKeyCollected":true,"level":7,"levelType":1})");
    Level read = platform::ParseRecord<Level>(R"({"level":4})");
    EXPECT_EQ(read.level, 4);
    EXPECT_EQ(read.levelType, 2);

    // Among these are a text cut short, an array in place of an object, and a member of the wrong
    // kind. ParseRecord throws for each, while TryParseRecord gives a result that tests as false.
    for (const char* wrong : {"", "{", "[1,2]", R"({"level":"four"})"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(platform::ParseRecord<Level>(wrong), platform::RecordError);
        EXPECT_FALSE(platform::TryParseRecord<Level>(wrong));
    }
}

}  // namespace
