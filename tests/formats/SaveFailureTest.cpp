#include "FormatTestSupport.h"
#include "StoppedSave.h"

#include "formats/AddressFiles.h"
#include "base/DiskFileStore.h"
#include "base/MemoryFileStore.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace formats_test;

const std::string OldContents = "die alte Datei\r\n";

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeWhole(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

class SaveFailure : public ::testing::TestWithParam<FileKind> {
protected:
    void SetUp() override {
        fillList(list, {fullRecord(1), fullRecord(2), fullRecord(3)});
        store.put("adr", OldContents);
    }
    AddressList list;
    MemoryFileStore store;
    RecordingReporter reporter;
};

TEST_P(SaveFailure, FileThatCannotBeCreatedIsReportedAsNotOpened) {
    store.refuseCreating("adr");
    auto writer = makeWriter(GetParam(), "adr", list, reporter, store);
    EXPECT_TRUE(writer->failed());
    EXPECT_FALSE(writer->save());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, CannotOpenMessage);
    EXPECT_EQ(reporter.messages[0].caption, "Laden");
    EXPECT_EQ(store.contents("adr"), OldContents);
}

TEST_P(SaveFailure, WriteThatFailsKeepsTheOldFileAndIsReported) {
    MemoryFileStore roomy;
    ASSERT_TRUE(makeWriter(GetParam(), "adr", list, reporter, roomy)->save());
    const std::size_t whole = roomy.contents("adr").size();
    // Nothing fits, the header does not fit, the last byte does not fit.
    for (std::size_t room : {std::size_t(0), std::size_t(100), whole - 1}) {
        SCOPED_TRACE(room);
        reporter.messages.clear();
        store.limitRoom(room);
        auto writer = makeWriter(GetParam(), "adr", list, reporter, store);
        ASSERT_FALSE(writer->failed());
        EXPECT_FALSE(writer->save());
        EXPECT_TRUE(writer->failed());
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].text, WriteFailedMessage);
        EXPECT_EQ(reporter.messages[0].caption, "Speichern");
        EXPECT_EQ(store.contents("adr"), OldContents);
        EXPECT_EQ(store.openSinks(), 0);
    }
}

TEST_P(SaveFailure, FailedReplacementKeepsTheOldFileAndIsReported) {
    store.failCommits();
    auto writer = makeWriter(GetParam(), "adr", list, reporter, store);
    EXPECT_FALSE(writer->save());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, WriteFailedMessage);
    EXPECT_EQ(store.contents("adr"), OldContents);
}

TEST_P(SaveFailure, WriterThatIsNeverSavedLeavesTheOldFile) {
    { auto writer = makeWriter(GetParam(), "adr", list, reporter, store); }
    EXPECT_EQ(store.contents("adr"), OldContents);
    EXPECT_EQ(store.openSinks(), 0);
    EXPECT_TRUE(reporter.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveFailure,
                         ::testing::Values(FileKind::Dbase, FileKind::Text, FileKind::Rtf),
                         [](const auto& info) { return "Kind" + std::to_string(int(info.param)); });

// The same on disk: a save replaces the file only when it is whole, and leaves
// nothing else in the folder.
class DiskSave : public ::testing::Test {
protected:
    void SetUp() override { fillList(list, {fullRecord(1), fullRecord(2)}); }

    bool save(const std::string& path, FileKind kind = FileKind::Dbase) {
        auto writer = makeWriter(kind, path, list, reporter, diskFiles());
        return writer->save();
    }

    TempDir dir;
    AddressList list;
    RecordingReporter reporter;
};

TEST_F(DiskSave, ReplacesTheFileAndKeepsItsPermissions) {
    const std::string path = dir.file("Meine Adressen.dbf");
    writeWhole(path, OldContents);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(save(path));
    EXPECT_EQ(readWhole(path).size(), 610u + 765u * 2);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Meine Adressen.dbf"});
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(DiskSave, SavingThroughALinkWritesTheFileItPointsTo) {
    const std::string target = dir.file("echt.txt");
    writeWhole(target, OldContents);
    ASSERT_EQ(::symlink("echt.txt", dir.file("verweis.txt").c_str()), 0);
    ASSERT_TRUE(save(dir.file("verweis.txt"), FileKind::Text));
    EXPECT_NE(readWhole(target), OldContents);
    struct stat info {};
    ASSERT_EQ(::lstat(dir.file("verweis.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

// Links are followed to the file they name, as writing in place would; the link
// itself stays. A link that leads nowhere writable is refused and left as it is.
TEST_F(DiskSave, LinksAreFollowedOrRefusedButNeverReplaced) {
    ASSERT_EQ(::mkdir(dir.file("daten").c_str(), 0755), 0);
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name, points to
        std::string written;                                      // "" when refused
    } cases[] = {
        {"into another folder", {{"a.txt", "daten/echt.txt"}}, "daten/echt.txt"},
        {"target not there yet", {{"a.txt", "daten/neu.txt"}}, "daten/neu.txt"},
        {"absolute", {{"a.txt", dir.file("daten/abs.txt")}}, "daten/abs.txt"},
        {"a chain", {{"a.txt", "b.txt"}, {"b.txt", "daten/kette.txt"}}, "daten/kette.txt"},
        {"target folder missing", {{"a.txt", "fehlt/echt.txt"}}, ""},
        {"a loop", {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}}, ""},
        {"onto a folder", {{"a.txt", "daten"}}, ""},
    };
    writeWhole(dir.file("daten/echt.txt"), OldContents);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reporter.messages.clear();
        for (const auto& [name, target] : c.links) {
            ::unlink(dir.file(name).c_str());
            ASSERT_EQ(::symlink(target.c_str(), dir.file(name).c_str()), 0);
        }
        const bool saved = save(dir.file("a.txt"), FileKind::Text);
        EXPECT_EQ(saved, !c.written.empty());
        if (saved) {
            EXPECT_EQ(readWhole(dir.file(c.written)).substr(0, 6), "Anrede");
            EXPECT_TRUE(reporter.messages.empty());
        } else {
            ASSERT_EQ(reporter.messages.size(), 1u);
            EXPECT_EQ(reporter.messages[0].text, CannotOpenMessage);
        }
        // The links are still links to where they pointed.
        for (const auto& [name, target] : c.links) {
            std::string buffer(4096, '\0');
            const ssize_t n = ::readlink(dir.file(name).c_str(), buffer.data(), buffer.size());
            ASSERT_GT(n, 0) << name << " is no link any more";
            EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(n)), target);
        }
        for (const std::string& folder : {dir.path(), dir.file("daten")})
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
        for (const auto& [name, target] : c.links)
            ::unlink(dir.file(name).c_str());
    }
    EXPECT_EQ(readWhole(dir.file("daten/echt.txt")).substr(0, 6), "Anrede");
}

// Replacing a file keeps its owner and group, as writing in place would; only a
// privileged user can give a new file to someone else.
TEST_F(DiskSave, ReplacedFileKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file another user's";
    const std::string path = dir.file("fremd.dbf");
    writeWhole(path, OldContents);
    constexpr uid_t OtherUser = 4321;
    constexpr gid_t OtherGroup = 8765;
    ASSERT_EQ(::chown(path.c_str(), OtherUser, OtherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    ASSERT_TRUE(save(path));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, OtherUser);
    EXPECT_EQ(info.st_gid, OtherGroup);
    EXPECT_EQ(info.st_mode & 07777, 02640u) << "a change of owner must not cost the mode";
    EXPECT_EQ(readWhole(path).size(), 610u + 765u * 2);
}

TEST_F(DiskSave, NamesThatCannotBeCreatedAreReported) {
    ASSERT_EQ(::mkdir(dir.file("ordner.dbf").c_str(), 0755), 0);
    for (const std::string& path :
         {dir.file("ordner.dbf"), dir.file("fehlt/adr.dbf"), dir.file("ordner.dbf/")}) {
        SCOPED_TRACE(path);
        reporter.messages.clear();
        EXPECT_FALSE(save(path));
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].text, CannotOpenMessage);
        EXPECT_EQ(reporter.messages[0].caption, "Laden");
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ordner.dbf"});
}

TEST_F(DiskSave, WriteProtectedFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const std::string path = dir.file("adr.dbf");
    writeWhole(path, OldContents);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(save(path));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, CannotOpenMessage);
    EXPECT_EQ(readWhole(path), OldContents);
}

TEST_F(DiskSave, FullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // A limit on the size of files this process writes fails writes as a full disk does.
    const std::string path = dir.file("adr.dbf");
    writeWhole(path, OldContents);
    for (int i = 0; i < 40; ++i)
        list.append((list.at(0)));
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 8192;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = save(path);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, WriteFailedMessage);
    EXPECT_EQ(reporter.messages[0].caption, "Speichern");
    EXPECT_EQ(readWhole(path), OldContents);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"adr.dbf"});
}

// A process stopped by a signal in the middle of a save (the tool on Ctrl+C or kill)
// takes its temporary file with it and leaves the old file as it was.
TEST_F(DiskSave, InterruptedSaveLeavesNoTemporaryFile) {
    const std::string path = dir.file("adr.dbf");
    writeWhole(path, OldContents);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const StoppedSave save = forkSaveStoppedBeforeRename(path, removeTemporaryFilesOnInterrupt);
        ASSERT_GE(save.pid, 0);
        const std::size_t entriesWhileSaving = dir.entries().size();
        ::kill(save.pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(save.pid, &status, 0), save.pid);
        ASSERT_TRUE(save.reached) << "the child did not get to its save, status " << status;
        EXPECT_EQ(entriesWhileSaving, 2u) << "a temporary file beside the old one";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"adr.dbf"});
        EXPECT_EQ(readWhole(path), OldContents);
        for (const std::string& name : dir.entries())
            if (name != "adr.dbf")
                ::unlink(dir.file(name).c_str());
    }
}

TEST_F(DiskSave, FolderIsNoFileToLoad) {
    AddressList target;
    auto reader = makeReader(FileKind::Dbase, dir.path(), target, reporter);
    EXPECT_TRUE(reader->failed());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, CannotOpenMessage);
}

TEST_F(DiskSave, WrittenFileLoadsBackFromDisk) {
    const std::string path = dir.file("adr.txt");
    ASSERT_TRUE(save(path, FileKind::Text));
    AddressList target;
    auto reader = makeReader(FileKind::Text, path, target, reporter);
    ASSERT_FALSE(reader->failed());
    ASSERT_TRUE(reader->load());
    EXPECT_EQ(contentsOf(target), contentsOf(list));
}

} // namespace
