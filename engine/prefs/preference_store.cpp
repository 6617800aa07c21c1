#include "engine/prefs/preference_store.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <variant>

namespace engine {

// Keys share one namespace across both types, as in the SQLite store: a key
// written as one type reads as the absent value of the other.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::int32_t GetInt(const std::string& key) override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : 0;
  }

  std::string GetString(const std::string& key) override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
  }

  void SetInt(const std::string& key, std::int32_t value) override {
    std::lock_guard lock(mutex_);
    values_[key] = value;
  }

  void SetString(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    values_[key] = value;
  }

 protected:
  void BeginGroup() override {
    std::lock_guard lock(mutex_);
    if (depth_++ == 0) saved_ = values_;
  }
  void EndGroup(bool commit) override {
    std::lock_guard lock(mutex_);
    if (depth_ == 0) return;
    if (!commit) {
      values_ = std::move(saved_);
      depth_ = 0;
    } else {
      --depth_;
    }
    if (depth_ == 0) saved_.clear();
  }

 private:
  using Values = std::map<std::string, std::variant<std::int32_t, std::string>>;
  std::mutex mutex_;
  Values values_;
  Values saved_;  // what an abandoned group goes back to
  int depth_ = 0;
};

std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore() {
  return std::make_unique<MemoryPreferenceStore>();
}

namespace {

// An empty variable counts as unset, as the XDG base directory rules ask.
std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::filesystem::path DefaultPreferencePath(const std::string& overrideVariable,
                                            const std::string& appFolder) {
  if (auto explicitPath = Env(overrideVariable.c_str()); !explicitPath.empty()) {
    return std::filesystem::path(explicitPath);
  }
  const std::filesystem::path relative = std::filesystem::path(appFolder) / "preferences.sqlite";
  // A relative XDG_DATA_HOME is invalid and must be ignored, otherwise the store
  // would follow the working directory around.
  if (std::filesystem::path dataHome(Env("XDG_DATA_HOME")); dataHome.is_absolute()) {
    return dataHome / relative;
  }
  if (auto home = Env("HOME"); !home.empty()) {
    return std::filesystem::path(home) / ".local" / "share" / relative;
  }
  throw PreferenceError("Cannot place the preference store: none of " + overrideVariable +
                        ", XDG_DATA_HOME and HOME is set");
}

}  // namespace engine
