#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio.h"

namespace engine {

class Engine;
class SceneObject;

// A template of a scene object: code that builds the object tree. Instantiating
// runs it; the creation steps of what it built run when it returns.
struct Template {
  std::string path;
  std::function<SceneObject&(Engine&)> build;
};

// A picture resource (flag, icon). Pixels are optional: headless runs only need
// to know that it exists.
struct Picture {
  std::string path;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// App resources by path. An absent path is a normal result (null).
class Resources {
 public:
  void AddTemplate(const std::string& path, std::function<SceneObject&(Engine&)> build);
  const Template* FindTemplate(const std::string& path) const;
  void AddPicture(Picture p);
  const Picture* FindPicture(const std::string& path) const;
  void AddClip(std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> FindClip(const std::string& name) const;

 private:
  std::map<std::string, Template> templates_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
