/*
 * Checks the preference store from outside, through its public calls, raw SQL on its file and the
 * bytes left on disk. A parameterised fixture runs the shared rules against the memory store and
 * the SQLite store, and closing and reopening the latter makes the file prove what was written.
 * Further fixtures work on a file in a temporary folder of their own and cover damage, locks, full
 * disks and unusable paths. Child processes are used where a test needs a real kill, or a limit or
 * user change that must not touch the test process. The last part saves the environment variables
 * that choose the default path and puts them back after each test.
 */
#include "engine/prefs/preference_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/prefs/crash_burst.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A folder of its own for each instance, removed with its contents on destruction. Copying is
// deleted because two owners would both remove the same folder.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and `pattern`
    // holds the real name only after the call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    // Some tests take the owner's write permission away from this folder, and remove_all could not
    // empty it then. The error_code forms keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Reads in binary, so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string and no error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Finds the files that the store has moved out of the way. The "-wal" and "-shm" companions
    // are left out, but a moved "-journal" is counted, which the journal test relies on when it
    // expects two files.
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Runs SQL against a file directly, to plant what the store itself never writes.
void RawSql(const fs::path& file, const std::string& sql) {
  // The ASSERT macros return from this helper only and do not stop the calling test.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied and the handle closed before the result is asserted, because a failing
  // ASSERT returns at once and would skip both the free and the close.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// ---------------------------------------------------------------------------
// Behaviour both implementations share. Reopen() is where the SQLite store has
// to prove the values were really written.

struct StoreKind {
  // Doubles as the suffix of the test names, so it may contain only letters, digits and
  // underscores and must differ between the kinds.
  const char* name;
  bool persistent;
  friend void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
};

// Runs each shared rule once per store kind. A test writes, calls Reopen() and reads back, without
// knowing which kind it has.
class StoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { Reopen(); }

  void Reopen() {
    if (!GetParam().persistent) {
      // A memory store has nothing to come back from, so it is made once and kept. For it Reopen()
      // changes nothing, and the same test body serves both kinds.
      if (!store_) store_ = MakeMemoryPreferenceStore();
      return;
    }
    // The old store is closed before the new one opens, so values can come back only through the
    // file and not from a connection that is still alive.
    store_.reset();
    std::string note;
    store_ = OpenSqlitePreferenceStore(dir_.path() / "prefs.sqlite", &note);
    // A clean reopen must leave no note. A store that mistook its own file for a damaged one would
    // show up here, before the values are compared.
    ASSERT_EQ(note, "");
  }

  PreferenceStore& store() { return *store_; }

  // Declared before the store, so it is destroyed after it: the database is closed before its
  // folder is removed.
  TempDir dir_;
  std::unique_ptr<PreferenceStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract,
                         ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Texts chosen to break careless storage: quotes and SQL fragments, parameter marks, strings that
// look like numbers or NULL, bytes that are not UTF-8, a NUL in the middle and a text a little
// over one megabyte. The s suffix matters for the NUL case, since a plain literal would end at
// that byte.
const std::vector<std::string>& TrickyTexts() {
  static const std::vector<std::string> texts = {
      "",
      "Player",
      "'",
      "\"",
      "it's \"quoted\"",
      "a;b;c",
      "'); DROP TABLE preferences; --",
      "x' OR '1'='1",
      "?1 :key @v $v",
      "NULL",
      "0012",
      " 42 ",
      "1e3",
      "Zoë Ångström Łódź",
      "\xF0\x9F\x8E\x88 \xE6\x97\xA5\xE6\x9C\xAC",  // emoji and CJK
      "embedded\0nul"s,
      "\xFF\xFE not utf-8",
      "line\nbreak\ttab\r",
      std::string(1 << 20, 'L') + "end",
  };
  return texts;
}

// Asked before and after a reopen, because a read of an absent key must not create it or change
// the answer.
TEST_P(StoreContract, AbsentKeysReadAsZeroAndEmpty) {
  EXPECT_EQ(store().GetInt("Gems"), 0);
  EXPECT_EQ(store().GetString("Playername"), "");
  Reopen();
  EXPECT_EQ(store().GetInt("Gems"), 0);
  EXPECT_EQ(store().GetString("Playername"), "");
}

TEST_P(StoreContract, TrickyTextsRoundTripAsValuesAndAsKeys) {
  const auto& texts = TrickyTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    store().SetString("value" + std::to_string(i), texts[i]);
    // The same texts serve as keys too, the empty one included. Each gets its own number starting
    // at 100, so two keys folded into one would show a wrong number, and none can be confused with
    // the 0 of an absent key.
    store().SetInt(texts[i], static_cast<std::int32_t>(i) + 100);
  }
  Reopen();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE("text #" + std::to_string(i));
    EXPECT_EQ(store().GetString("value" + std::to_string(i)), texts[i]);
    EXPECT_EQ(store().GetInt(texts[i]), static_cast<std::int32_t>(i) + 100);
  }
}

TEST_P(StoreContract, IntegersRoundTripAcrossTheWholeRange) {
  // Both ends of the 32-bit range and their neighbours, where a narrowing or sign mistake would
  // show first.
  const std::vector<std::int32_t> values = {
      0, 1, -1, 10, INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MIN + 1};
  for (std::size_t i = 0; i < values.size(); ++i) {
    store().SetInt("n" + std::to_string(i), values[i]);
  }
  Reopen();
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(store().GetInt("n" + std::to_string(i)), values[i]) << "value #" << i;
  }
}

// Keys that differ by one character, by case or by a trailing blank must stay apart. Writing an
// empty text over "Ann" has to replace it, not be ignored.
TEST_P(StoreContract, KeysAreExactAndLatestWriteWins) {
  store().SetInt("FlagUnlocked1", 1);
  store().SetInt("FlagUnlocked10", 0);
  store().SetInt("Gems", 7);
  store().SetInt("Gems", 12);
  store().SetString("Playername", "Ann");
  store().SetString("Playername", "");
  Reopen();
  EXPECT_EQ(store().GetInt("FlagUnlocked1"), 1);
  EXPECT_EQ(store().GetInt("FlagUnlocked10"), 0);
  EXPECT_EQ(store().GetInt("Gems"), 12);
  EXPECT_EQ(store().GetInt("gems"), 0);
  EXPECT_EQ(store().GetInt("Gems "), 0);
  EXPECT_EQ(store().GetString("Playername"), "");
}

// One namespace of keys: a key read as the type it was not written as reads
// as absent, and a digit string is never turned into a number.
TEST_P(StoreContract, KeyOfTheOtherTypeReadsAsAbsent) {
  store().SetString("Text", "0012");
  store().SetInt("Number", 5);
  Reopen();
  EXPECT_EQ(store().GetInt("Text"), 0);
  EXPECT_EQ(store().GetString("Text"), "0012");
  EXPECT_EQ(store().GetString("Number"), "");
  // Writing the other type replaces the entry. "Text" then holds the number 3 and its former text
  // is gone, so the two types do not keep separate entries under one key.
  store().SetInt("Text", 3);
  EXPECT_EQ(store().GetInt("Text"), 3);
  EXPECT_EQ(store().GetString("Text"), "");
}

// ---------------------------------------------------------------------------
// The SQLite file itself.

class SqliteStore : public ::testing::Test {
 protected:
  fs::path File() const { return dir_.path() / "prefs.sqlite"; }

  // Opens the fixture's file. The note, if asked for, receives what the store has to say about a
  // file it had to set aside, and stays empty otherwise.
  std::unique_ptr<PreferenceStore> Open(std::string* note = nullptr) {
    return OpenSqlitePreferenceStore(File(), note);
  }

  // A healthy store spread over many pages, closed so that everything is in
  // the main file.
  std::string HealthyStoreBytes() {
    {
      auto store = Open();
      // 60 texts of 3000 bytes make about 180 KB, so the file is long enough both to be cut in
      // half and to have bytes at offset 4096 overwritten.
      for (int i = 0; i < 60; ++i) {
        store->SetString("key" + std::to_string(i),
                         std::string(3000, static_cast<char>('a' + i % 26)));
      }
    }
    // SQLite folds the write-ahead log into the main file and deletes it when the last connection
    // closes. If the log were still there, the bytes read next would not be the whole store.
    EXPECT_FALSE(fs::exists(WithSuffix(File(), "-wal")));
    std::string bytes = ReadBytes(File());
    // Removed so that the caller decides what stands at this path. The damage cases made by SQL
    // need to start without a file.
    fs::remove(File());
    return bytes;
  }

  // Appends to the file name itself. The / operator would make the suffix a path component of its
  // own instead.
  static fs::path WithSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

  TempDir dir_;
};

// Covers three rules: reads inside a group see its writes, a group left without a commit drops
// them, and an inner commit is not final while the outer group is open.
TEST_P(StoreContract, GroupedWritesLandTogetherOrNotAtAll) {
  {
    // The block ends the group before Reopen(), which destroys the store that the group refers to.
    PreferenceStore::Group g(store());
    store().SetInt("Gems", 0);
    store().SetInt("FlagUnlocked7", 1);
    EXPECT_EQ(store().GetInt("FlagUnlocked7"), 1);  // reads inside see the group
    g.Commit();
  }
  ASSERT_NO_FATAL_FAILURE(Reopen());
  EXPECT_EQ(store().GetInt("FlagUnlocked7"), 1);

  store().SetInt("Gems", 12);
  try {
    PreferenceStore::Group g(store());
    store().SetInt("Gems", 2);
    {
      PreferenceStore::Group inner(store());
      store().SetString("Playername", "Zoë");
      inner.Commit();  // the outer group still decides
    }
    // Unwinding destroys the outer group uncommitted. Its write and the one committed by the inner
    // group must both vanish, so Gems goes back to 12 and the name to empty.
    throw std::runtime_error("interrupted before the commit");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store().GetInt("Gems"), 12);
  EXPECT_EQ(store().GetString("Playername"), "");
  store().SetInt("TotalGames", 1);  // the store goes on working outside a group
  ASSERT_NO_FATAL_FAILURE(Reopen());
  EXPECT_EQ(store().GetInt("Gems"), 12);
  EXPECT_EQ(store().GetInt("TotalGames"), 1);
}

// The child opens a group, writes, signals through a pipe and then sleeps, so the kill surely
// lands between the writes and the commit. The parent then expects the state from before the
// group.
TEST_F(SqliteStore, AKillInsideAGroupLeavesNoneOfItsWrites) {
  const fs::path file = dir_.path() / "group.sqlite";
  // The temporary store closes at the end of this statement. That matters for the fork below, as
  // an open SQLite connection must not be carried into a child process.
  OpenSqlitePreferenceStore(file)->SetInt("Gems", 10);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    auto store = OpenSqlitePreferenceStore(file);
    PreferenceStore::Group g(*store);
    store->SetInt("Gems", 0);           // the price is taken...
    store->SetInt("FlagUnlocked7", 1);  // ...and the flag is owned, together
    const char byte = 'w';
    // The byte is sent after both writes were made. _exit leaves the child without running the
    // test framework's code or any destructor of the parent's objects.
    if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
    for (;;) ::pause();  // killed here, before the commit
  }
  ::close(ready[1]);
  char byte = 0;
  // Blocks until the child has written. Because the parent has closed its own write end, a child
  // that dies early gives 0 here and not an endless wait.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Confirms that the child died from a signal. Had it ended by itself, the test would say nothing
  // about a kill inside a group.
  ASSERT_TRUE(WIFSIGNALED(status));
  auto store = OpenSqlitePreferenceStore(file);
  EXPECT_EQ(store->GetInt("Gems"), 10);
  EXPECT_EQ(store->GetInt("FlagUnlocked7"), 0);
}

TEST_F(SqliteStore, CreatesMissingFoldersAndKeepsValuesAcrossReopen) {
  const fs::path file = dir_.path() / "a" / "b" / "prefs.sqlite";
  {
    auto store = OpenSqlitePreferenceStore(file);
    store->SetInt("TotalGames", 3);
    store->SetString("Playername", "Zoë");
  }
  ASSERT_TRUE(fs::is_regular_file(file));
  // Filled beforehand, so the check shows that a clean open empties the note and does not merely
  // leave it untouched.
  std::string note = "stale";
  auto store = OpenSqlitePreferenceStore(file, &note);
  EXPECT_EQ(note, "");
  EXPECT_EQ(store->GetInt("TotalGames"), 3);
  EXPECT_EQ(store->GetString("Playername"), "Zoë");
}

// SQLite can read names beginning with "file:" as URIs, and this one would then ask for a database
// in memory. The store must take it literally and create a file with exactly that odd name.
TEST_F(SqliteStore, RelativePathIsTheWorkingDirectorysNotAUri) {
  const fs::path before = fs::current_path();
  fs::current_path(dir_.path());
  {
    auto store = OpenSqlitePreferenceStore("file:prefs.sqlite?mode=memory");
    store->SetInt("Gems", 4);
  }
  // The working directory belongs to the whole process, so it is put back before anything is
  // checked.
  fs::current_path(before);
  EXPECT_TRUE(fs::is_regular_file(dir_.path() / "file:prefs.sqlite?mode=memory"));
}

TEST_F(SqliteStore, EmptyFileStartsFreshWithoutBeingCalledDamaged) {
  // SQLite treats a file of zero length as a new, empty database, so there is nothing in it to
  // save or report.
  WriteBytes(File(), "");
  std::string note;
  auto store = Open(&note);
  EXPECT_EQ(note, "");
  EXPECT_TRUE(SetAsideFiles(dir_.path()).empty());
  store->SetInt("Gems", 1);
  EXPECT_EQ(store->GetInt("Gems"), 1);
}

// Values the store never writes itself can only come from damage; they read as
// absent and are replaced by the next write.
TEST_F(SqliteStore, ForeignValuesReadAsAbsent) {
  // Opening creates the table and the temporary store closes at once, which leaves the file free
  // for the raw SQL.
  Open()->SetInt("placeholder", 1);
  RawSql(File(),
         "INSERT INTO preferences(key, value) VALUES"
         "('big', 2147483648), ('small', -2147483649), ('huge', 9223372036854775807),"
         "('real', 1.5), ('text', '12'), ('blob', x'3132'), ('int', 12);");
  auto store = Open();
  // The first two numbers lie one step outside the 32-bit range: 2147483648 is INT32_MAX + 1 and
  // -2147483649 is INT32_MIN - 1. They must read as 0 and not wrap round. The blob holds the bytes
  // of "12" and still counts as neither text nor number.
  for (const char* key : {"big", "small", "huge", "real", "text", "blob"}) {
    EXPECT_EQ(store->GetInt(key), 0) << key;
  }
  for (const char* key : {"big", "real", "blob", "int"}) {
    EXPECT_EQ(store->GetString(key), "") << key;
  }
  EXPECT_EQ(store->GetString("text"), "12");
  EXPECT_EQ(store->GetInt("int"), 12);
  store->SetInt("big", 5);
  EXPECT_EQ(store->GetInt("big"), 5);
}

// Plants three values that cannot be read as asked, one good value and one absent key, then reads
// all five three times. Three lines in total prove one report per bad key, and silence for the
// good and the absent one.
TEST_F(SqliteStore, AnUnreadableValueIsToldOncePerKeyAndStillReadsAsAbsent) {
  Open()->SetInt("placeholder", 1);
  RawSql(File(),
         "INSERT INTO preferences(key, value) VALUES"
         "('Gems', 'Gems'), ('TotalWins', 2147483648), ('Playername', 7), ('Flag', 3);");
  std::vector<std::string> told;
  // The empty braces keep the default lock wait, and the last argument receives the warnings.
  // `told` is declared before the store, so it outlives the callback that refers to it.
  auto store = OpenSqlitePreferenceStore(File(), nullptr, {},
                                         [&](const std::string& line) { told.push_back(line); });
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(store->GetInt("Gems"), 0);
    EXPECT_EQ(store->GetInt("TotalWins"), 0);
    EXPECT_EQ(store->GetString("Playername"), "");
    EXPECT_EQ(store->GetInt("Flag"), 3);
    EXPECT_EQ(store->GetInt("Absent"), 0);
  }
  const std::string at = "WARNING: the preference store \"" + File().string() + "\" holds ";
  EXPECT_EQ(told, (std::vector<std::string>{
                      at + "text under \"Gems\" where a whole number belongs; it reads as 0",
                      at + "2147483648 under \"TotalWins\", beyond the 32-bit range; it reads as 0",
                      at + "a whole number under \"Playername\" where text belongs; it reads as "
                           "empty"}));
  store->SetInt("Gems", 4);  // the next write replaces the bad value
  EXPECT_EQ(store->GetInt("Gems"), 4);
  // Still three: neither the write that replaced the bad value nor the read after it adds a
  // report.
  EXPECT_EQ(told.size(), 3u);
}

// A named way of damaging a store. `make` gets the path and the bytes of a healthy store and must
// leave a file at that path, whether or not it uses those bytes.
struct DamageCase {
  const char* name;
  // Puts the damaged file in place, from the bytes of a healthy store or not.
  std::function<void(const fs::path& file, const std::string& healthy)> make;
  friend void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }
};

// Damage made from the bytes of a healthy store.
auto FromHealthy(std::function<std::string(std::string)> damage) {
  // The damage function is captured by copy, because the returned lambda is stored in the test
  // parameters and runs long after this call has ended.
  return [damage](const fs::path& file, const std::string& healthy) {
    WriteBytes(file, damage(healthy));
  };
}

// A database that SQLite reads fine but that is not our store.
auto FromSql(std::string sql) {
  // The healthy bytes are ignored. sqlite3_open creates the file, which is absent at this point
  // because HealthyStoreBytes removed it.
  return [sql](const fs::path& file, const std::string&) { RawSql(file, sql); };
}

// Combines the file helpers of SqliteStore with a parameter, so the plain SqliteStore tests are
// not repeated for each kind of damage.
class SqliteDamage : public SqliteStore, public ::testing::WithParamInterface<DamageCase> {};

// Runs from files that are no database at all to databases that SQLite opens without complaint.
// The two "OurId" cases carry the same application id, so the id alone cannot clear a file: one
// differs in how the table is declared, the other has user_version 2 in place of 1.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteDamage,
    ::testing::Values(
        DamageCase{"TextFile", FromHealthy([](std::string) { return "Gems=12\nName=Ann\n"s; })},
        DamageCase{"Zeros", FromHealthy([](std::string) { return std::string(8192, '\0'); })},
        DamageCase{"HeaderOnly",
                   FromHealthy([](std::string bytes) { return bytes.substr(0, 100); })},
        DamageCase{"Truncated", FromHealthy([](std::string bytes) {
                     return bytes.substr(0, bytes.size() / 2);
                   })},
        DamageCase{"SmashedPage", FromHealthy([](std::string bytes) {
                     // Overwrites 64 bytes from offset 4096 on, so the file header stays whole.
                     // With pages of 4096 bytes this is the start of the second page, and the
                     // damage shows only once the store looks beyond the first.
                     for (std::size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = '\x5a';
                     return bytes;
                   })},
        DamageCase{"ForeignDatabase", FromSql("CREATE TABLE scores(name TEXT, points INTEGER);"
                                              "INSERT INTO scores VALUES('x', 1);")},
        DamageCase{"OurIdWrongTable",
                   FromSql("CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT);"
                           "PRAGMA application_id = 1112567664; PRAGMA user_version = 1;")},
        DamageCase{"OurIdFutureVersion",
                   FromSql("CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value NOT "
                           "NULL) WITHOUT ROWID;"
                           "PRAGMA application_id = 1112567664; PRAGMA user_version = 2;")}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(SqliteDamage, IsMovedAsideIntactAndAFreshStoreStarts) {
  const std::string healthy = HealthyStoreBytes();
  GetParam().make(File(), healthy);
  // Read back from the disk rather than taken from `healthy`, since most cases write something
  // else. It is the yardstick for "moved aside unchanged".
  const std::string original = ReadBytes(File());

  std::string note;
  {
    auto store = Open(&note);
    EXPECT_EQ(store->GetInt("Gems"), 0);
    EXPECT_EQ(store->GetString("key1"), "");
    // A write into the fresh store, which the second open below must find again.
    store->SetInt("Gems", 9);
  }
  const auto moved = SetAsideFiles(dir_.path());
  ASSERT_EQ(moved.size(), 1u);
  // Byte for byte the damaged file: the store may neither repair it nor write to it before moving
  // it.
  EXPECT_EQ(ReadBytes(moved[0]), original);
  EXPECT_EQ(moved[0].filename().string().rfind("prefs.sqlite.damaged-", 0), 0u);
  EXPECT_NE(note.find("damaged"), std::string::npos) << note;
  EXPECT_NE(note.find(moved[0].string()), std::string::npos) << note;

  std::string second_note;
  // The second open must find a normal store. A note here would mean that the fresh file had been
  // judged damaged in its turn.
  EXPECT_EQ(Open(&second_note)->GetInt("Gems"), 9);
  EXPECT_EQ(second_note, "");
}

// Damages the same path three times in quick succession. Each set-aside file needs a name of its
// own, or a later one would replace an earlier one and its content would be missing from the list.
TEST_F(SqliteStore, RepeatedDamageNeverOverwritesAnEarlierSetAsideFile) {
  const std::vector<std::string> contents = {"first junk", "second junk", "third junk"};
  for (const auto& junk : contents) {
    WriteBytes(File(), junk);
    std::string note;
    Open(&note);
    EXPECT_NE(note, "");
  }
  std::vector<std::string> kept;
  for (const auto& file : SetAsideFiles(dir_.path())) kept.push_back(ReadBytes(file));
  // A directory lists its entries in no particular order, so the contents are sorted before they
  // are compared.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first junk", "second junk", "third junk"}));
}

// A journal left beside a damaged file belongs to it; replayed into the fresh
// store it would bring the damage back.
TEST_F(SqliteStore, JournalBesideADamagedFileMovesWithIt) {
  WriteBytes(File(), "not a database");
  // SQLite looks for a rollback journal under the database's name plus "-journal", so this file
  // would be taken for the journal of whatever database stands at that path next.
  WriteBytes(WithSuffix(File(), "-journal"), "its journal");
  std::string note;
  Open(&note)->SetInt("Gems", 2);
  const auto moved = SetAsideFiles(dir_.path());
  ASSERT_EQ(moved.size(), 2u);  // the file and its journal
  // The listing order is open, so the ending decides which of the two is the main file. The
  // journal must carry the same new name plus its suffix, to remain recognisable as its partner.
  const fs::path main = moved[0].string().ends_with("-journal") ? moved[1] : moved[0];
  EXPECT_EQ(ReadBytes(main), "not a database");
  EXPECT_EQ(ReadBytes(WithSuffix(main, "-journal")), "its journal");
}

// Being unable to get at a good file is not damage: it stays where it is.
TEST_F(SqliteStore, LockedStoreIsAnErrorAndStaysInPlace) {
  Open()->SetInt("Gems", 6);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
  // Leaving write-ahead logging and taking an exclusive lock shuts out readers as well. With the
  // log in use, readers could still get in and the open would not have to fail.
  ASSERT_EQ(sqlite3_exec(holder,
                         "PRAGMA journal_mode = DELETE; PRAGMA locking_mode = EXCLUSIVE;"
                         "BEGIN EXCLUSIVE; INSERT INTO preferences VALUES('x', 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(holder);
  StoreLockWait shortWait;
  // A short limit keeps the test quick, and the empty report function keeps the expected wait out
  // of the output.
  shortWait.giveUpAfter = std::chrono::milliseconds(200);
  shortWait.report = [](const std::string&) {};
  EXPECT_THROW(OpenSqlitePreferenceStore(File(), nullptr, shortWait), PreferenceError);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  // The holder must be gone before the last open, which expects the old value 6: the rollback has
  // dropped the planted row, and the failed open has changed nothing.
  sqlite3_close(holder);
  EXPECT_TRUE(SetAsideFiles(dir_.path()).empty());
  EXPECT_EQ(Open()->GetInt("Gems"), 6);
}

// Another program holding the store's write lock, on a thread of its own, until
// it is told to let go.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& file) {
    // Lets the constructor wait until the thread has run its BEGIN IMMEDIATE, so the lock is in
    // place when the constructor returns. Without it a test could write before the lock was taken.
    std::promise<void> locked;
    auto taken = locked.get_future();
    thread_ = std::thread([this, file, locked = std::move(locked)]() mutable {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      // Takes the write lock and leaves a row uncommitted. The "Other" row becomes visible with
      // the COMMIT, so a test can tell that the holder finished normally.
      sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO preferences VALUES('Other', 1);",
                   nullptr, nullptr, nullptr);
      locked.set_value();
      release_.get_future().wait();
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    });
    taken.wait();
  }
  ~LockHolder() { Release(); }
  // Tells the holder to commit and close; from any thread, any number of times.
  void LetGo() {
    // A promise may be fulfilled once only, and a second set_value would throw. The once_flag lets
    // the report callback and the destructor both call this.
    std::call_once(letGo_, [this] { release_.set_value(); });
  }
  // Lets go and waits until the lock is free.
  void Release() {
    LetGo();
    // The thread commits and closes before it ends, so once join returns the lock is free. The
    // joinable check makes a second Release harmless, such as the one from the destructor after an
    // explicit call.
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::promise<void> release_;
  std::once_flag letGo_;
  // Uses the two members above, so it has to be finished before they go. The destructor sees to
  // that by joining it first.
  std::thread thread_;
};

// The write meets a held lock, the store reports the wait after 20 ms, and the report itself makes
// the holder let go. The test therefore needs no fixed sleep, and the limit of five minutes is
// there only so that a slow machine does not give up early.
TEST_F(SqliteStore, ALongLockIsWaitedForAndReported) {
  Open()->SetInt("Gems", 6);
  std::mutex m;
  std::vector<std::string> reports;
  std::unique_ptr<LockHolder> holder;
  StoreLockWait wait;
  wait.reportAfter = std::chrono::milliseconds(20);
  wait.giveUpAfter = std::chrono::minutes(5);
  // The holder lets go once the wait has been reported.
  wait.report = [&](const std::string& line) {
    std::lock_guard lock(m);
    reports.push_back(line);
    // Only signals the holder and returns at once. The waiting write goes on after the holder's
    // own thread has committed.
    holder->LetGo();
  };
  // Opened before the lock is taken, so the one report can only come from the write below. The
  // callback reads `holder`, which is set by the time that write runs.
  auto store = OpenSqlitePreferenceStore(File(), nullptr, wait);
  holder = std::make_unique<LockHolder>(File());
  store->SetInt("Gems", 7);
  {
    std::lock_guard lock(m);
    ASSERT_EQ(reports.size(), 1u);
    // The limit is stated in seconds: five minutes appear as 300 s.
    EXPECT_EQ(reports[0], "The preference store \"" + File().string() +
                              "\" is locked by another program; waiting for it up to 300 s");
  }
  // Joins the holder's thread, so its commit is complete before the values are read. Both writes
  // must be there: the waiting one and the holder's.
  holder.reset();
  EXPECT_EQ(store->GetInt("Gems"), 7);
  EXPECT_EQ(store->GetInt("Other"), 1);
}

// The holder keeps the lock beyond the limit of 100 ms. Opening and reading still work, while a
// single write and a group must each fail with an error and leave the old values in place.
TEST_F(SqliteStore, ALockHeldBeyondTheWaitRefusesTheWriteAndChangesNothing) {
  Open()->SetInt("Gems", 6);
  std::vector<std::string> reports;
  StoreLockWait wait;
  wait.reportAfter = std::chrono::milliseconds(10);
  wait.giveUpAfter = std::chrono::milliseconds(100);
  wait.report = [&](const std::string& line) { reports.push_back(line); };
  // Taken before the store is opened, unlike in the test above, so the opening itself has to wait.
  LockHolder holder(File());
  // At the start the store opens all the same.
  auto store = OpenSqlitePreferenceStore(File(), nullptr, wait);
  // Opening gives two lines: the first when the wait starts to be long, the second when the limit
  // is passed and the store goes on without the lock.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1], "The preference store \"" + File().string() +
                            "\" is locked by another program beyond 100 ms; going on, and "
                            "waiting for it again at each write");
  EXPECT_EQ(store->GetInt("Gems"), 6) << "reads go on";
  try {
    store->SetInt("Gems", 1);
    ADD_FAILURE() << "written";
  } catch (const PreferenceError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot write \"Gems\" in the preference store \"" +
                                             File().string() + "\": database is locked");
  }
  try {
    // The error may come from opening the group, from the write or from the commit. The test
    // accepts any of them and asks only that the cause is named.
    PreferenceStore::Group together(*store);
    store->SetInt("FlagUnlocked7", 1);
    together.Commit();
    ADD_FAILURE() << "grouped";
  } catch (const PreferenceError& error) {
    EXPECT_NE(std::string(error.what()).find("database is locked"), std::string::npos);
  }
  // The values are read after the holder has gone, so a refused write that had merely been put off
  // would be noticed here.
  holder.Release();
  EXPECT_EQ(store->GetInt("Gems"), 6);
  EXPECT_EQ(store->GetInt("FlagUnlocked7"), 0);
  store->SetInt("Gems", 2);  // and the next write, once the lock is free, lands
  EXPECT_EQ(Open()->GetInt("Gems"), 2);
}

TEST_F(SqliteStore, UnusableLocationsAreClearErrors) {
  WriteBytes(dir_.path() / "plain-file", "x");
  fs::create_directory(dir_.path() / "folder");
  // Three places where no store can be: below a plain file, at a folder, and at an empty path.
  // Each message has to name the path, and for the empty one, which has nothing to name, the word
  // "empty".
  for (const fs::path& path :
       {dir_.path() / "plain-file" / "sub" / "prefs.sqlite", dir_.path() / "folder", fs::path()}) {
    SCOPED_TRACE(path.string());
    try {
      OpenSqlitePreferenceStore(path);
      ADD_FAILURE() << "opened";
    } catch (const PreferenceError& error) {
      EXPECT_NE(std::string(error.what()).find(path.empty() ? "empty" : path.string()),
                std::string::npos)
          << error.what();
    }
  }
  // The file that stood in the way must be neither replaced by a folder nor written to.
  EXPECT_EQ(ReadBytes(dir_.path() / "plain-file"), "x");
}

// Runs `open` in a child process made by `prepare` (a smaller file-size limit,
// another user) and returns the message of the error it met, or "opened".
std::string StartUpErrorInChild(const std::function<void()>& prepare, const fs::path& file) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  // The changes made by `prepare` would stick to the process that makes them, such as a lowered
  // hard limit or a given-up root identity. A child takes them with it when it ends.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string message = "opened";
    try {
      prepare();
      OpenSqlitePreferenceStore(file);
    } catch (const std::exception& error) {
      message = error.what();
    }
    // The outcome travels back through the pipe. The child then leaves by _exit, so it does not
    // run the parent's destructors, which would delete the test folder.
    const ssize_t wrote = ::write(fds[1], message.data(), message.size());
    ::_exit(wrote == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string message;
  char buffer[512];
  // Reads until the end of the stream, which comes when the child has exited, because the parent
  // has closed its own write end. A read interrupted by a signal is tried again.
  for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    message.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Exit code 0 means that the child wrote its whole message, so a shortened text is not mistaken
  // for the store's wording.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return message;
}

// Files may grow to `bytes` at most: the kernel refuses a write beyond it as it
// refuses one on a full disk, only with another reason.
void LimitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG and does not kill the process.
  // Both the soft and the hard limit are set, so the child cannot raise it again.
  const rlimit limit{bytes, bytes};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

// Compares whole messages: what the store was doing, SQLite's own words, and the system's reason
// for the step that failed. The reasons come from strerror, so the test does not depend on how the
// platform words them.
TEST_F(SqliteStore, StartUpErrorsSayWhatFailedAndWhy) {
  const std::string tooLarge = std::strerror(EFBIG);
  // A disk with no room for the store's shared-memory file, for a new store
  // and for one that exists.
  EXPECT_EQ(StartUpErrorInChild([] { LimitFileSize(4096); }, File()),
            "Cannot create the preference store \"" + File().string() +
                "\": disk I/O error (growing the shared-memory file beside it failed: " + tooLarge +
                ")");
  // Starts the second case from an empty folder, without anything the failed creation may have
  // left behind.
  fs::remove_all(dir_.path());
  fs::create_directories(dir_.path());
  Open()->SetString("Playername", std::string(20000, 'x'));
  // The last close removed the shared-memory file, so the child has to make it anew and meets the
  // limit there. SQLite grows that file in steps of 32 KB, well above the 4096 bytes allowed.
  ASSERT_FALSE(fs::exists(WithSuffix(File(), "-shm")));
  EXPECT_EQ(StartUpErrorInChild([] { LimitFileSize(4096); }, File()),
            "Cannot read the preference store \"" + File().string() +
                "\": disk I/O error (growing the shared-memory file beside it failed: " + tooLarge +
                ")");
  EXPECT_EQ(Open()->GetString("Playername").size(), 20000u) << "nothing was lost";

  // A folder in which no file can be made. Root is bound by no permission, so
  // the child gives up root for a user who may not write there.
  const fs::path folder = dir_.path() / "closed";
  fs::create_directory(folder);
  // mkdtemp makes a folder that only its owner may enter. Execute permission for others lets the
  // child pass through it after it has given up root.
  fs::permissions(dir_.path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // Run as root, the child becomes another user and falls under "others", with execute permission
  // only. Run as an ordinary user, it remains the owner and lacks write permission. Either way
  // creating a file fails with EACCES.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_exec |
                              (::geteuid() == 0 ? fs::perms::owner_write : fs::perms::none));
  const auto asUserWithoutWrite = [] {
    // The group is changed before the user, because a process that has given up root may no longer
    // change its group.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      throw std::runtime_error("cannot give up root");
  };
  EXPECT_EQ(StartUpErrorInChild(asUserWithoutWrite, folder / "prefs.sqlite"),
            "Cannot create the preference store \"" + (folder / "prefs.sqlite").string() +
                "\": unable to open database file (creating a file in \"" + folder.string() +
                "\" failed: " + std::strerror(EACCES) + ")");
  EXPECT_TRUE(fs::is_empty(folder));
}

// A disk that fills up on demand: the default file system of SQLite, whose
// writes fail with "database or disk is full" while `full` is set. Installed as
// the default for as long as it lives.
class FillingDisk {
 public:
  FillingDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    // The copy keeps the size of a file handle and the other functions of the real file system.
    // Only the name and the open function are replaced.
    vfs_ = *real_;
    vfs_.zName = "filling-disk";
    vfs_.xOpen = &Open;
    // The 1 makes it the default, so a store opened from now on uses it without being told. The
    // disk therefore has to be created before the store.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FillingDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FillingDisk(const FillingDisk&) = delete;
  FillingDisk& operator=(const FillingDisk&) = delete;

  // Static, because SQLite calls Write as a plain function without this object. It also keeps its
  // value from one instance to the next, so a test has to reset it.
  static inline bool full = false;

 private:
  // Each kind of file (database, journal, log) keeps its own methods and layout;
  // only their write is wrapped.
  struct Wrapped {
    // `real` is the table the file came with, and `methods` is a copy of it with xWrite replaced.
    // The handle itself is left as it is, so the other functions work on it as before.
    const sqlite3_io_methods* real;
    sqlite3_io_methods methods;
  };
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    // The real file system gets its own vfs pointer and not the wrapper's. A failed open, or a
    // handle without methods, is passed on unwrapped.
    const int rc = real_->xOpen(real_, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    for (const auto& w : wrapped_) {
      // Files with the same table of methods share one wrapper, so the list grows with the number
      // of different tables and not with the number of files opened.
      if (w->real == file->pMethods) {
        file->pMethods = &w->methods;
        return rc;
      }
    }
    // Held by pointer because open files keep the address of `methods`. Stored directly in the
    // vector, it would move when the vector grows.
    auto w = std::make_unique<Wrapped>(Wrapped{file->pMethods, *file->pMethods});
    w->methods.xWrite = &Write;
    file->pMethods = &w->methods;
    wrapped_.push_back(std::move(w));
    return rc;
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (full) return SQLITE_FULL;
    // The handle's current table leads back to its wrapper and from there to the real write. A
    // handle that matches none is answered with an I/O error.
    for (const auto& w : wrapped_)
      if (&w->methods == file->pMethods) return w->real->xWrite(file, data, amount, offset);
    return SQLITE_IOERR_WRITE;
  }

  // Static for the same reason as the flag: the callbacks have no object to ask. The wrappers
  // outlive the disk, so a handle's table stays valid until the handle is closed.
  static inline sqlite3_vfs* real_ = nullptr;
  static inline std::vector<std::unique_ptr<Wrapped>> wrapped_;
  sqlite3_vfs vfs_{};
};

TEST_F(SqliteStore, AFailedGroupCommitReportsItsCauseAndStoresNoneOfTheGroup) {
  FillingDisk disk;
  auto store = Open();
  store->SetInt("Gems", 10);
  try {
    PreferenceStore::Group together(*store);
    store->SetInt("Gems", 0);
    store->SetInt("FlagUnlocked7", 1);
    // Set after the writes. A small transaction stays in SQLite's memory until it is committed, so
    // it is the commit that meets the full disk.
    FillingDisk::full = true;
    together.Commit();
    ADD_FAILURE() << "committed on a full disk";
  } catch (const PreferenceError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot commit a group of writes to the preference store \"" + File().string() +
                  "\": database or disk is full");
  }
  // The group has been destroyed by now, while the disk was still full, so its rollback had to
  // manage without any room. From here on writes succeed again.
  FillingDisk::full = false;
  EXPECT_EQ(store->GetInt("Gems"), 10);
  EXPECT_EQ(store->GetInt("FlagUnlocked7"), 0);
  store->SetInt("Gems", 11);  // the store goes on once there is room
  store.reset();
  EXPECT_EQ(Open()->GetInt("Gems"), 11);
}

TEST_F(SqliteStore, APathThatIsNoRegularFileIsRefusedAndLeftAlone) {
  // A named pipe with a writer and bytes waiting: opening and reading it would
  // not block, so a store that reads it takes it for a damaged file.
  const fs::path pipe = dir_.path() / "pipe.sqlite";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening for both reading and writing gives the pipe a reader and a writer at once, so this
  // open does not wait for a partner and the bytes below stay in the pipe.
  const int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const std::string bytes(64, 'x');
  ASSERT_EQ(::write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  struct Case {
    fs::path path;
    const char* kind;
  };
  const Case cases[] = {{pipe, "a named pipe"}, {"/dev/null", "a device"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    try {
      OpenSqlitePreferenceStore(c.path);
      ADD_FAILURE() << "opened";
    } catch (const PreferenceError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot open the preference store \"" + c.path.string() +
                                               "\": it is " + c.kind + ", not a regular file");
    }
  }
  ::close(writer);
  // The pipe must still be a pipe at its old path, neither moved aside nor replaced by a database
  // file.
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_TRUE(SetAsideFiles(dir_.path()).empty());
}

TEST_F(SqliteStore, ReadOnlyStoreIsAnErrorAndIsLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  Open()->SetInt("Gems", 6);
  // Taken after the store has closed, so the main file holds everything and can be compared as it
  // is.
  const std::string before = ReadBytes(File());
  // A read-only file, then a writable file in a folder with no room for the log.
  fs::permissions(File(), fs::perms::owner_read);
  EXPECT_THROW(Open(), PreferenceError);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(Open(), PreferenceError);
  // The permissions are given back before the checks, which have to read the file and list the
  // folder.
  fs::permissions(dir_.path(), fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_TRUE(SetAsideFiles(dir_.path()).empty());
}

// ---------------------------------------------------------------------------
// The crash test: a child writes as fast as it can and tells us after every
// returned write; we kill it mid-burst and expect every acknowledged write.

struct Child {
  // The writer's process id and the read end of its output pipe. RunAndKill takes over both: it
  // closes the pipe and collects the process.
  pid_t pid = -1;
  int out = -1;
};

// Starts the separate writer program with its standard output tied to a pipe. The caller gets the
// read end and must both read it and wait for the process.
Child SpawnWriter(const fs::path& file, long long first) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The write end becomes the child's standard output, after which both original descriptors are
  // closed there, so the child holds the pipe through stdout alone.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::string program = PREFS_CRASH_WRITER;
  // posix_spawn wants pointers to writable characters, so the arguments live in named strings that
  // last until the call has returned.
  std::string file_arg = file.string();
  std::string first_arg = std::to_string(first);
  char* argv[] = {program.data(), file_arg.data(), first_arg.data(), nullptr};
  Child child;
  const int rc = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  // posix_spawn returns its error code directly. The parent's write end is already closed at this
  // point, which RunAndKill needs: otherwise the pipe would never report its end.
  if (rc != 0) {
    ::close(fds[0]);
    throw std::runtime_error("cannot start " + program);
  }
  child.out = fds[0];
  return child;
}

// Reads acknowledgements, kills the child after `kill_after` of them, then
// drains the pipe: what the child wrote before it died was acknowledged too.
std::vector<long long> RunAndKill(Child child, std::size_t kill_after, int* status) {
  std::vector<long long> acked;
  std::string pending;
  bool killed = false;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(child.out, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
    // A read may end in the middle of a number. From "12\n13\n1" the loop takes 12 and 13 and
    // keeps "1" until the rest arrives.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      acked.push_back(std::stoll(pending.substr(0, end)));
      pending.erase(0, end + 1);
    }
    // The kill is sent once, and reading goes on until the pipe is empty, which is how the loop
    // ends.
    if (!killed && acked.size() >= kill_after) {
      ::kill(child.pid, SIGKILL);
      killed = true;
    }
  }
  ::close(child.out);
  ::waitpid(child.pid, status, 0);
  return acked;
}

TEST_F(SqliteStore, EveryAcknowledgedWriteSurvivesAKill) {
  long long next = 0;
  std::int32_t last_counter = 0;
  // Carried over from round to round, so each round also checks again what the earlier ones wrote.
  std::map<std::string, prefs_test::BurstWrite> expected;
  // Several rounds on the same file, killed after different numbers of writes,
  // each round also proving the previous kill left a usable store.
  for (std::size_t kill_after : {1u, 37u, 250u, 600u, 1499u}) {
    SCOPED_TRACE("kill after " + std::to_string(kill_after));
    int status = 0;
    const auto acked = RunAndKill(SpawnWriter(File(), next), kill_after, &status);
    // A writer that stopped by itself would have met an error, and the test would prove nothing
    // about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself, status " << status;
    ASSERT_GE(acked.size(), kill_after);
    for (std::size_t i = 0; i < acked.size(); ++i)
      ASSERT_EQ(acked[i], next + static_cast<long long>(i));

    // Rebuilds each write from its number alone. The counter key is overwritten again and again,
    // so its last value is tracked apart from the keys that are written once.
    for (long long n : acked) {
      auto write = prefs_test::Burst(n);
      if (write.kind == prefs_test::BurstWrite::Kind::kCounter) {
        last_counter = write.int_value;
      } else {
        expected.insert_or_assign(write.key, write);
      }
    }
    // The child acknowledges a write after it has returned, so at most this one can be in the file
    // without having been reported. With 0 to 4 acknowledged it is 5, a counter write, and the
    // counter may then hold 2 or 5.
    const long long in_flight = acked.back() + 1;

    std::string note;
    auto store = Open(&note);
    // A note would mean that the kill had left a file the store takes for damaged. A half-finished
    // write must be recovered quietly.
    ASSERT_EQ(note, "");
    for (const auto& [key, write] : expected) {
      if (write.kind == prefs_test::BurstWrite::Kind::kInt) {
        ASSERT_EQ(store->GetInt(key), write.int_value) << key;
      } else {
        ASSERT_EQ(store->GetString(key), write.string_value) << key;
      }
    }
    // The overwritten key holds the last acknowledged value, or the one write
    // that may have completed without being acknowledged.
    const std::int32_t counter = store->GetInt(prefs_test::kCounterKey);
    if (counter != last_counter) {
      ASSERT_EQ(prefs_test::Burst(in_flight).kind, prefs_test::BurstWrite::Kind::kCounter);
      ASSERT_EQ(counter, prefs_test::Burst(in_flight).int_value);
    }
    // The value found is carried on, even if it came from the unacknowledged write, because the
    // next round may be killed before it reaches another counter write.
    last_counter = counter;
    // Skips the number in flight, so no number is used twice whether or not that write had landed.
    next = in_flight + 1;
  }
}

// ---------------------------------------------------------------------------
// Where the store lives.

class DefaultPath : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An unset variable is remembered as nullopt and an empty one as an empty text. Restoring
      // has to keep them apart, since the two are different states of the environment.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  static constexpr const char* kNames[] = {"BUBBLEPOP_PREFS", "XDG_DATA_HOME", "HOME"};
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DefaultPath, FollowsTheVariablesInOrder) {
  using Env = std::optional<std::string>;
  struct Case {
    Env prefs, data_home, home;
    std::string expected;
  };
  // The program's own variable wins and is used as the whole path. The data folder comes next,
  // then the home folder. An empty value counts as unset, and a relative data folder is passed
  // over too, so "relative/xdg" leads to the path under /home/u.
  const Case cases[] = {
      {"/srv/p.sqlite", "/xdg", "/home/u", "/srv/p.sqlite"},
      {"", "/xdg", "/home/u", "/xdg/bubblepop/preferences.sqlite"},
      {std::nullopt, "/xdg", std::nullopt, "/xdg/bubblepop/preferences.sqlite"},
      {std::nullopt, "", "/home/u", "/home/u/.local/share/bubblepop/preferences.sqlite"},
      {std::nullopt, "relative/xdg", "/home/u",
       "/home/u/.local/share/bubblepop/preferences.sqlite"},
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/bubblepop/preferences.sqlite"},
  };
  for (const auto& c : cases) {
    Set("BUBBLEPOP_PREFS", c.prefs);
    Set("XDG_DATA_HOME", c.data_home);
    Set("HOME", c.home);
    EXPECT_EQ(DefaultPreferencePath("BUBBLEPOP_PREFS", "bubblepop"), fs::path(c.expected))
        << c.prefs.value_or("-") << " " << c.data_home.value_or("-") << " " << c.home.value_or("-");
  }
  // With none of the three set there is no place to fall back on, and an error is expected rather
  // than a path in the working directory.
  Set("BUBBLEPOP_PREFS", std::nullopt);
  Set("XDG_DATA_HOME", std::nullopt);
  Set("HOME", std::nullopt);
  EXPECT_THROW(DefaultPreferencePath("BUBBLEPOP_PREFS", "bubblepop"), PreferenceError);
}

TEST_F(DefaultPath, StoreIsCreatedInTheDataFolder) {
  TempDir dir;
  Set("BUBBLEPOP_PREFS", std::nullopt);
  // This folder does not exist yet, so the store has to create both it and the program's folder
  // inside it.
  Set("XDG_DATA_HOME", (dir.path() / "data").string());
  OpenSqlitePreferenceStore(DefaultPreferencePath("BUBBLEPOP_PREFS", "bubblepop"))
      ->SetInt("Gems", 1);
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "data" / "bubblepop" / "preferences.sqlite"));
}

}  // namespace
}  // namespace engine
