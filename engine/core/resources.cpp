/*
 * Stores templates, pictures and clips in three maps, where adding under an existing key replaces
 * the entry.
 */
#include "engine/core/resources.h"

#include <stdexcept>

namespace engine {

void Resources::AddTemplate(const std::string& path, std::function<SceneObject&(Engine&)> build) {
  templates_[path] = Template{path, std::move(build)};
}
const Template* Resources::FindTemplate(const std::string& path) const {
  auto it = templates_.find(path);
  // Points into the map, whose entries do not move when others are added; adding the same path
  // again changes the entry behind the pointer.
  return it == templates_.end() ? nullptr : &it->second;
}
void Resources::AddPicture(Picture p) {
  std::string path = p.path;
  pictures_[path] = std::move(p);
}
const Picture* Resources::FindPicture(const std::string& path) const {
  auto it = pictures_.find(path);
  return it == pictures_.end() ? nullptr : &it->second;
}
void Resources::AddClip(std::shared_ptr<const AudioClip> clip) {
  // Refused before the name, which becomes the key, is read through the pointer.
  if (!clip) throw std::invalid_argument("null audio clip");
  std::string name = clip->name;
  clips_[name] = std::move(clip);
}
std::shared_ptr<const AudioClip> Resources::FindClip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
