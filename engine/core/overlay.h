#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Something a platform service shows over the whole game until it ends (a
// rewarded video of an ad service). The desktop player draws the top one and
// keeps the game's input from it; headless runs never draw.
class ModalOverlay {
 public:
  virtual ~ModalOverlay() = default;
  virtual std::string Title() const = 0;
  virtual std::string Text() const = 0;  // e.g. a countdown
  virtual bool Closable() const = 0;
  // The player closed it (early: a skip).
  virtual void Close() = 0;
  virtual bool Done() const = 0;
};

// The overlays currently shown, oldest first. Main thread only.
class OverlayStack {
 public:
  void Push(std::shared_ptr<ModalOverlay> o) { items_.push_back(std::move(o)); }
  // Drops the finished ones and returns the top one, or null.
  ModalOverlay* Top();
  bool Empty() { return Top() == nullptr; }

 private:
  std::vector<std::shared_ptr<ModalOverlay>> items_;
};

inline ModalOverlay* OverlayStack::Top() {
  std::erase_if(items_, [](const auto& o) { return !o || o->Done(); });
  return items_.empty() ? nullptr : items_.back().get();
}

}  // namespace engine
