#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Raised when the store cannot be opened or written. A damaged file is never
// overwritten: it is moved aside first and the message names where it went.
class PreferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's key-value store of integers and strings. Every write is its own
// committed transaction, so whatever a write call returned from survives a crash
// or a kill of the process at any later moment.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // Absent keys read 0 / "".
  virtual std::int32_t GetInt(const std::string& key) = 0;
  virtual std::string GetString(const std::string& key) = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Writes that belong together (a price and what it bought) are made inside a
  // Group: they become durable together at Commit, and a crash, a kill or an
  // exception before it leaves none of them. Groups nest; the outermost one
  // commits. Reads inside a group see its writes.
  class Group {
   public:
    explicit Group(PreferenceStore& store) : store_(store) { store_.BeginGroup(); }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    void Commit() {
      if (open_) {
        open_ = false;
        store_.EndGroup(true);
      }
    }
    ~Group() {
      if (open_) store_.EndGroup(false);
    }

   private:
    PreferenceStore& store_;
    bool open_ = true;
  };

 protected:
  virtual void BeginGroup() {}
  // commit false: the group is abandoned and its writes are rolled back (the
  // whole outermost group's, if nested). Must not throw when abandoning.
  virtual void EndGroup(bool /*commit*/) {}
};

// Plain in-memory store for tests that do not care about persistence.
class MemoryPreferenceStore;
std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore();

// How long the SQLite store waits when another program (another copy of the
// game, a backup) holds the file's lock, and whom it tells that it waits.
struct StoreLockWait {
  // A wait longer than this is reported, once per wait.
  std::chrono::milliseconds reportAfter{2000};
  // Then the read or write fails with a PreferenceError and changes nothing.
  std::chrono::milliseconds giveUpAfter{10000};
  // Told of long waits; standard error when empty.
  std::function<void(const std::string&)> report;
};

// SQLite-backed store. `path` is the database file; its folder is created when
// missing. A file that is not a readable store is renamed to
// "<path>.damaged-<timestamp>" and a fresh store is started; the rename is
// reported through `damagedNote` (if given) so the caller can log it. A lock
// that another program still holds when the wait ends at the start does not
// stop the store from opening: it is reported, and each write waits again.
// A stored value of the other type, or an integer beyond 32 bits, reads as
// absent; `warn` (standard error when empty) is told of it once per key.
std::unique_ptr<PreferenceStore> OpenSqlitePreferenceStore(
    const std::filesystem::path& path, std::string* damagedNote = nullptr,
    StoreLockWait lockWait = {}, std::function<void(const std::string&)> warn = {});

// Where an app's store lives unless told otherwise: $<overrideVariable> if set,
// else $XDG_DATA_HOME/<appFolder>/preferences.sqlite, else
// $HOME/.local/share/<appFolder>/preferences.sqlite.
std::filesystem::path DefaultPreferencePath(const std::string& overrideVariable,
                                            const std::string& appFolder);

}  // namespace engine
