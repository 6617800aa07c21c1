#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/prefs/preference_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours, so that some other program's database that happens to
// sit at the path is set aside instead of being written into.
constexpr std::int32_t kApplicationId = 0x42506f70;
constexpr int kSchemaVersion = 1;

// `value` has no declared type on purpose: that gives it no affinity, so an
// integer stays an integer and a string of digits stays a string.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1112567664;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1112567664);

std::string Quoted(const fs::path& path) {
  std::string out = "\"";
  out += path.string();
  out += '"';
  return out;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Only these results mean the bytes of the file are bad; anything else (locked,
// no permission, disk full) is a problem of the surroundings and must never
// lead to moving the player's file away.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct DamageFound {
  std::string reason;
};

struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Rewinds a reused statement and drops its bindings, which point into the
// caller's strings.
class StatementReset {
 public:
  explicit StatementReset(sqlite3_stmt* stmt) : stmt_(stmt) {}
  StatementReset(const StatementReset&) = delete;
  StatementReset& operator=(const StatementReset&) = delete;
  ~StatementReset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  sqlite3_stmt* stmt_;
};

// SQLite names a failure only by its class ("disk I/O error", "unable to open
// database file"); which step failed and the system's reason tell the player
// what to do about it (free some room, fix the folder's permissions).
const char* FailedStep(int rc) {
  switch (rc) {
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
      return "reading the file";
    case SQLITE_IOERR_WRITE:
      return "writing the file";
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
      return "flushing the file to disk";
    case SQLITE_IOERR_TRUNCATE:
      return "resizing the file";
    case SQLITE_IOERR_FSTAT:
      return "examining the file";
    case SQLITE_IOERR_DELETE:
      return "removing the journal";
    case SQLITE_IOERR_SHMOPEN:
      return "creating the shared-memory file beside it";
    case SQLITE_IOERR_SHMSIZE:
      return "growing the shared-memory file beside it";
    case SQLITE_IOERR_SHMMAP:
      return "mapping the shared-memory file beside it";
    case SQLITE_IOERR_LOCK:
    case SQLITE_IOERR_RDLOCK:
    case SQLITE_IOERR_UNLOCK:
    case SQLITE_IOERR_CHECKRESERVEDLOCK:
    case SQLITE_IOERR_SHMLOCK:
      return "locking the file";
    default:
      return nullptr;
  }
}

// `message` is SQLite's text; `systemErrno` the errno of the call that failed
// (0: none is known).
std::string WithCause(int rc, std::string message, int systemErrno, const fs::path& file) {
  std::string step;
  if (const char* known = FailedStep(rc)) {
    step = known;
  } else if ((rc & 0xff) == SQLITE_CANTOPEN || rc == SQLITE_READONLY_DIRECTORY ||
             rc == SQLITE_READONLY_CANTINIT) {
    // The store itself or the log and shared-memory files that go beside it.
    // SQLite's own errno is that of its last try (read-only, after read-write
    // failed), so the folder and the file are asked directly.
    const fs::path folder = file.parent_path();
    const bool existing = Exists(file);
    step = existing ? "opening it or making a file beside it in " + Quoted(folder)
                    : "creating a file in " + Quoted(folder);
    if (::access(folder.c_str(), W_OK | X_OK) != 0 ||
        (existing && ::access(file.c_str(), R_OK | W_OK) != 0))
      systemErrno = errno;
  }
  if (step.empty() && systemErrno == 0) return message;
  message += " (";
  if (!step.empty()) message += step + " failed";
  if (systemErrno != 0) {
    if (!step.empty()) message += ": ";
    message += std::strerror(systemErrno);
  }
  message += ')';
  return message;
}

bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Another program (another copy of the game, a backup) may hold the file's lock
// for a while. The store waits for it, says so when the wait grows long, and
// gives up in the end, so that the game can refuse the one write and go on.
class LockWaiter {
 public:
  LockWaiter(fs::path file, StoreLockWait wait) : file_(std::move(file)), wait_(std::move(wait)) {}

  static int OnBusy(void* self, int attempt) {
    return static_cast<LockWaiter*>(self)->Wait(attempt);
  }

  void Report(const std::string& what) const {
    if (wait_.report)
      wait_.report(what);
    else
      std::cerr << what << '\n';
  }
  std::string Held() const {
    return "The preference store " + Quoted(file_) + " is locked by another program";
  }
  std::string Limit() const {
    const auto ms = wait_.giveUpAfter.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
  }

 private:
  int Wait(int attempt) {
    using namespace std::chrono;
    const auto now = steady_clock::now();
    if (attempt == 0) {
      since_ = now;
      reported_ = false;
    }
    const auto waited = duration_cast<milliseconds>(now - since_);
    if (waited >= wait_.giveUpAfter) return 0;
    if (!reported_ && waited >= wait_.reportAfter) {
      reported_ = true;
      Report(Held() + "; waiting for it up to " + Limit());
    }
    std::this_thread::sleep_for(
        std::min<milliseconds>(milliseconds(5), wait_.giveUpAfter - waited));
    return 1;
  }

  fs::path file_;
  StoreLockWait wait_;
  std::chrono::steady_clock::time_point since_;
  bool reported_ = false;
};

class Connection {
 public:
  static Connection Open(const fs::path& file, const StoreLockWait& wait) {
    const bool existed = Exists(file);
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw, file);
    if (rc != SQLITE_OK) {
      const int code = raw ? sqlite3_extended_errcode(raw) : rc;
      throw PreferenceError(std::string(existed ? "Cannot open" : "Cannot create") +
                            " the preference store " + Quoted(file) + ": " +
                            WithCause(code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc),
                                      raw ? sqlite3_system_errno(raw) : 0, file));
    }
    sqlite3_extended_result_codes(raw, 1);
    connection.waiter_ = std::make_unique<LockWaiter>(file, wait);
    sqlite3_busy_handler(raw, &LockWaiter::OnBusy, connection.waiter_.get());
    // The file may be anybody's; do not let its schema run anything clever.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (sqlite3_db_readonly(raw, "main") == 1) {
      throw PreferenceError("Cannot write the preference store " + Quoted(file) +
                            ": the file is read-only");
    }
    return connection;
  }

  Connection() = default;
  Connection(Connection&& other) noexcept
      : db_(std::exchange(other.db_, nullptr)),
        file_(std::move(other.file_)),
        waiter_(std::move(other.waiter_)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Close();
      db_ = std::exchange(other.db_, nullptr);
      file_ = std::move(other.file_);
      waiter_ = std::move(other.waiter_);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Close(); }

  void Close() {
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
  }

  // A checkpoint would copy the log into the main file; a damaged file is to be
  // moved away as it is.
  void CloseWithoutCheckpoint() {
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
  }

  const fs::path& file() const { return file_; }
  sqlite3* handle() const { return db_; }

  [[noreturn]] void Fail(int rc, const std::string& action) const {
    Fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc), action);
  }

  [[noreturn]] void Fail(int rc, std::string message, const std::string& action) const {
    if (IsDamage(rc)) throw DamageFound{std::move(message)};
    throw PreferenceError(
        "Cannot " + action + " the preference store " + Quoted(file_) + ": " +
        WithCause(rc, std::move(message), db_ ? sqlite3_system_errno(db_) : 0, file_));
  }

  // Only ever given fixed SQL; keys and values go through bound parameters.
  void Execute(const char* sql, const std::string& action) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      std::string message = sqlite3_errmsg(db_);
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      Fail(rc, std::move(message), action);
    }
  }

  Statement Prepare(const char* sql, const std::string& action) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) Fail(rc, action);
    return stmt;
  }

  // True while a row is there.
  bool Step(sqlite3_stmt* stmt, const std::string& action) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(rc, action);
  }

  // The first column of the first row of a fixed query.
  std::optional<std::string> Single(const char* sql, const std::string& action) {
    Statement stmt = Prepare(sql, action);
    if (!Step(stmt.get(), action)) return std::nullopt;
    const auto* text = sqlite3_column_text(stmt.get(), 0);
    return std::string(text ? reinterpret_cast<const char*>(text) : "");
  }

  sqlite3* db() const { return db_; }
  const LockWaiter& waiter() const { return *waiter_; }

 private:
  Connection(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {}

  sqlite3* db_ = nullptr;
  fs::path file_;
  // Where the busy handler keeps its state; it outlives every use by the handle.
  std::unique_ptr<LockWaiter> waiter_;
};

// Looked at before SQLite opens the file: SQLite would delete or replay a
// journal lying beside it, and a file that is plainly no database must be moved
// aside exactly as it was found, with its companions.
std::optional<std::string> ForeignHeader(const fs::path& file) {
  static constexpr std::string_view kMagic("SQLite format 3\0", 16);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // missing, or unreadable: SQLite reports that
  std::array<char, kMagic.size()> header{};
  in.read(header.data(), header.size());
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got == 0) return std::nullopt;  // an empty file is an empty database
  if (std::string_view(header.data(), got) != kMagic) return "it is not a database";
  return std::nullopt;
}

// The check can list hundreds of pages; the first real line says enough.
std::string FirstProblem(const std::string& verdict) {
  std::size_t begin = 0;
  while (begin < verdict.size()) {
    const std::size_t end = std::min(verdict.find('\n', begin), verdict.size());
    const std::string line = verdict.substr(begin, end - begin);
    if (!line.empty() && !line.starts_with("***")) return line;
    begin = end + 1;
  }
  return "no verdict";
}

struct Inspection {
  bool fresh = false;
  std::optional<std::string> damage;
};

// Reads only: nothing may be written into a file before we know it is ours.
Inspection Inspect(Connection& connection) {
  const std::string action = "read";
  try {
    if (auto verdict = connection.Single("PRAGMA integrity_check", action); verdict != "ok") {
      return {false, "it failed the integrity check: " + FirstProblem(verdict.value_or(""))};
    }
    const std::string applicationId =
        connection.Single("PRAGMA application_id", action).value_or("");
    const std::string version = connection.Single("PRAGMA user_version", action).value_or("");
    const std::string objects =
        connection.Single("SELECT count(*) FROM sqlite_master", action).value_or("");
    if (objects == "0" && applicationId == "0" && version == "0") return {true, std::nullopt};
    if (applicationId != std::to_string(kApplicationId)) {
      return {false, "it is not a preference store (application id " + applicationId + ")"};
    }
    if (version != std::to_string(kSchemaVersion)) {
      return {false, "it has an unknown layout version " + version};
    }
    const std::string tables =
        connection
            .Single(
                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'",
                action)
            .value_or("");
    const std::string columns =
        connection
            .Single(
                "SELECT group_concat(name || ':' || type || ':' || \"notnull\" || ':' || pk, ',') "
                "FROM pragma_table_info('preferences')",
                action)
            .value_or("");
    if (objects != "1" || tables != "1" || columns != "key:TEXT:1:1,value::1:0") {
      return {false, "its tables are not those of a preference store"};
    }
    return {false, std::nullopt};
  } catch (const DamageFound& damage) {
    return {false, damage.reason};
  }
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> buffer{};
  std::strftime(buffer.data(), buffer.size(), "%Y%m%d-%H%M%S", &utc);
  return buffer.data();
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// Moves the damaged file, with the journal files SQLite keeps beside it, to a
// name not yet taken. The journals must go too: left behind, they would be
// replayed into the fresh store.
fs::path SetAside(const fs::path& file, const std::string& reason) {
  const fs::path base = WithSuffix(file, ".damaged-" + UtcStamp());
  fs::path target = base;
  auto taken = [](const fs::path& candidate) {
    if (Exists(candidate)) return true;
    for (const char* suffix : kCompanionSuffixes) {
      if (Exists(WithSuffix(candidate, suffix))) return true;
    }
    return false;
  };
  for (int n = 2; taken(target); ++n)
    target = WithSuffix(base, std::string("-").append(std::to_string(n)));

  auto move = [&](const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
      throw PreferenceError("The preference store " + Quoted(file) + " is damaged (" + reason +
                            ") and could not be moved aside to " + Quoted(to) + ": " +
                            ec.message());
    }
  };
  move(file, target);
  for (const char* suffix : kCompanionSuffixes) {
    if (Exists(WithSuffix(file, suffix))) {
      move(WithSuffix(file, suffix), WithSuffix(target, suffix));
    }
  }
  return target;
}

void Configure(Connection& connection, bool fresh) {
  // WAL with a full sync makes each commit one fsync of the log, and a commit
  // that returned is on disk even if the power goes. Where WAL is not possible
  // (some network file systems) the rollback journal with a full sync is just
  // as safe, only slower.
  if (connection.Single("PRAGMA journal_mode = WAL", "configure") != "wal") {
    connection.Execute("PRAGMA journal_mode = DELETE", "configure");
  }
  connection.Execute("PRAGMA synchronous = FULL", "configure");
  if (fresh) {
    connection.Execute(kCreateSchema, "create");
  } else {
    // Takes the write lock once, so an unwritable folder (no room for the
    // log) is reported now and not at the player's first purchase. A lock that
    // another program still holds is no such fault: the game goes on, and each
    // write waits for the lock again.
    const int rc =
        sqlite3_exec(connection.db(), "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      std::string message = sqlite3_errmsg(connection.db());
      if (!sqlite3_get_autocommit(connection.db()))
        sqlite3_exec(connection.db(), "ROLLBACK", nullptr, nullptr, nullptr);
      if (!IsBusy(rc)) connection.Fail(rc, std::move(message), "write");
      connection.waiter().Report(connection.waiter().Held() + " beyond " +
                                 connection.waiter().Limit() +
                                 "; going on, and waiting for it again at each write");
    }
  }
}

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  SqlitePreferenceStore(Connection connection, std::function<void(const std::string&)> warn)
      : warn_(std::move(warn)),
        connection_(std::move(connection)),
        select_(connection_.Prepare("SELECT value FROM preferences WHERE key = ?1", "read")),
        upsert_(connection_.Prepare("INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                    "write")) {}

  // A value of another type, or an integer beyond 32 bits, can only come from
  // damage or from a foreign writer; it reads as absent so that one bad value
  // does not stop the game, and the next write replaces it. It is told once
  // per key: the game reads some keys every frame.
  std::int32_t GetInt(const std::string& key) override {
    std::lock_guard lock(mutex_);
    return Read(key, [&](sqlite3_stmt* stmt) -> std::int32_t {
      if (sqlite3_column_type(stmt, 0) != SQLITE_INTEGER) {
        Unreadable(key, KindOf(stmt), " where a whole number belongs", "0");
        return 0;
      }
      const sqlite3_int64 value = sqlite3_column_int64(stmt, 0);
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        Unreadable(key, std::to_string(value), ", beyond the 32-bit range", "0");
        return 0;
      }
      return static_cast<std::int32_t>(value);
    });
  }

  std::string GetString(const std::string& key) override {
    std::lock_guard lock(mutex_);
    return Read(key, [&](sqlite3_stmt* stmt) -> std::string {
      if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
        Unreadable(key, KindOf(stmt), " where text belongs", "empty");
        return {};
      }
      const auto* text = sqlite3_column_text(stmt, 0);
      const int size = sqlite3_column_bytes(stmt, 0);
      return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
    });
  }

  void SetInt(const std::string& key, std::int32_t value) override {
    std::lock_guard lock(mutex_);
    Write(key, [value](sqlite3_stmt* stmt) { return sqlite3_bind_int64(stmt, 2, value); });
  }

  void SetString(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    Write(key, [&value](sqlite3_stmt* stmt) {
      return sqlite3_bind_text64(stmt, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    });
  }

 protected:
  void BeginGroup() override {
    std::lock_guard lock(mutex_);
    if (groupDepth_ == 0) {
      const int rc =
          sqlite3_exec(connection_.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) FailGroup(rc, "begin a group of writes in");
    }
    ++groupDepth_;
  }

  void EndGroup(bool commit) override {
    std::lock_guard lock(mutex_);
    if (groupDepth_ == 0) return;
    if (!commit) {
      // Abandoned (an exception is on its way): undo the whole outermost group.
      groupDepth_ = 0;
      sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      return;
    }
    if (--groupDepth_ > 0) return;
    const int rc = sqlite3_exec(connection_.handle(), "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      // The cause is told, not what the clean-up says; a failed commit may have
      // rolled back already.
      std::string cause = sqlite3_errmsg(connection_.handle());
      if (!sqlite3_get_autocommit(connection_.handle()))
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      FailGroup(rc, std::move(cause), "commit a group of writes to");
    }
  }

 private:
  int groupDepth_ = 0;

  [[noreturn]] void FailGroup(int rc, const std::string& action) const {
    FailGroup(rc, sqlite3_errmsg(connection_.handle()), action);
  }

  [[noreturn]] void FailGroup(int rc, std::string message, const std::string& action) const {
    try {
      connection_.Fail(rc, std::move(message), action);
    } catch (const DamageFound& damage) {
      throw PreferenceError("Cannot " + action + " the preference store " +
                            Quoted(connection_.file()) + ": it is damaged (" + damage.reason + ")");
    }
  }

  // Damage found while running is reported like any other failure; the file is
  // set aside at the next start, never while the game has it open.
  [[noreturn]] void Fail(int rc, const char* verb, const std::string& key) const {
    const std::string action = std::string(verb) + " \"" + key + "\" in";
    try {
      connection_.Fail(rc, action);
    } catch (const DamageFound& damage) {
      throw PreferenceError("Cannot " + action + " the preference store " +
                            Quoted(connection_.file()) + ": it is damaged (" + damage.reason + ")");
    }
  }

  void BindKey(sqlite3_stmt* stmt, const std::string& key, const char* verb) {
    const int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) Fail(rc, verb, key);
  }

  template <typename Extract>
  auto Read(const std::string& key, Extract extract) -> decltype(extract(nullptr)) {
    StatementReset reset(select_.get());
    BindKey(select_.get(), key, "read");
    const int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) Fail(rc, "read", key);
    return extract(select_.get());
  }

  // Outside a group each statement commits on its own, so a write that
  // returned is already durable; inside one it waits for the group's commit.
  template <typename BindValue>
  void Write(const std::string& key, BindValue bindValue) {
    StatementReset reset(upsert_.get());
    BindKey(upsert_.get(), key, "write");
    if (const int rc = bindValue(upsert_.get()); rc != SQLITE_OK) Fail(rc, "write", key);
    if (const int rc = sqlite3_step(upsert_.get()); rc != SQLITE_DONE) Fail(rc, "write", key);
  }

  static std::string KindOf(sqlite3_stmt* stmt) {
    switch (sqlite3_column_type(stmt, 0)) {
      case SQLITE_INTEGER:
        return "a whole number";
      case SQLITE_FLOAT:
        return "a fractional number";
      case SQLITE_TEXT:
        return "text";
      case SQLITE_BLOB:
        return "binary data";
      default:
        return "nothing";
    }
  }

  void Unreadable(const std::string& key, const std::string& found, const char* problem,
                  const char* readsAs) {
    if (!warned_.insert(key).second) return;
    const std::string line = "WARNING: the preference store " + Quoted(connection_.file()) +
                             " holds " + found + " under \"" + key + "\"" + problem +
                             "; it reads as " + readsAs;
    if (warn_)
      warn_(line);
    else
      std::cerr << line << '\n';
  }

  std::function<void(const std::string&)> warn_;
  std::set<std::string> warned_;  // keys already told of
  std::mutex mutex_;
  Connection connection_;
  Statement select_;
  Statement upsert_;
};

}  // namespace

std::unique_ptr<PreferenceStore> OpenSqlitePreferenceStore(
    const fs::path& path, std::string* damagedNote, StoreLockWait lockWait,
    std::function<void(const std::string&)> warn) {
  if (damagedNote) damagedNote->clear();
  if (path.empty()) throw PreferenceError("The preference store path is empty");

  std::error_code ec;
  // Absolute, so that SQLite never reads a name starting with "file:" as a URI.
  const fs::path file = fs::absolute(path, ec).lexically_normal();
  if (ec) throw PreferenceError("Cannot resolve the preference store path " + Quoted(path));
  const fs::path folder = file.parent_path();
  fs::create_directories(folder, ec);
  if (ec) {
    throw PreferenceError("Cannot create the folder " + Quoted(folder) +
                          " for the preference store " + Quoted(file) + ": " + ec.message());
  }
  // Anything but a regular file is refused before it is touched: reading a
  // named pipe would wait for a writer for good, and a device is nobody's store.
  if (const auto type = fs::status(file, ec).type();
      type != fs::file_type::not_found && type != fs::file_type::regular &&
      type != fs::file_type::none) {  // none: not looked at; SQLite reports why
    if (type == fs::file_type::directory) {
      throw PreferenceError("Cannot open the preference store " + Quoted(file) +
                            ": it is a folder");
    }
    const char* kind = type == fs::file_type::fifo     ? "a named pipe"
                       : type == fs::file_type::socket ? "a socket"
                       : type == fs::file_type::block || type == fs::file_type::character
                           ? "a device"
                           : "something else";
    throw PreferenceError("Cannot open the preference store " + Quoted(file) + ": it is " + kind +
                          ", not a regular file");
  }

  Connection connection;
  Inspection inspection{false, ForeignHeader(file)};
  if (!inspection.damage) {
    connection = Connection::Open(file, lockWait);
    inspection = Inspect(connection);
  }
  std::string note;
  if (inspection.damage) {
    connection.CloseWithoutCheckpoint();
    const fs::path moved = SetAside(file, *inspection.damage);
    note = "The preference store " + Quoted(file) + " was damaged (" + *inspection.damage +
           "); it was moved to " + Quoted(moved) + " and a fresh store was started";
    connection = Connection::Open(file, lockWait);
    inspection = Inspect(connection);
    if (!inspection.fresh) {
      throw PreferenceError(note + ", but the fresh store cannot be used either");
    }
  }
  std::unique_ptr<PreferenceStore> store;
  try {
    Configure(connection, inspection.fresh);
    store = std::make_unique<SqlitePreferenceStore>(std::move(connection), std::move(warn));
  } catch (const DamageFound& damage) {
    throw PreferenceError("Cannot set up the preference store " + Quoted(file) + ": " +
                          damage.reason);
  }
  if (!note.empty()) {
    if (damagedNote) {
      *damagedNote = std::move(note);
    } else {
      std::cerr << note << '\n';
    }
  }
  return store;
}

}  // namespace engine
