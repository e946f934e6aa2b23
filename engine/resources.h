// Things loaded by path: text resources, sprites, templates and anything
// else content registers. A missing path loads as nothing.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace eng {

class Resources {
 public:
  template <class T>
  void add(const std::string& path, std::shared_ptr<T> value) {
    items_[std::type_index(typeid(T))][path] = std::move(value);
  }
  template <class T>
  std::shared_ptr<T> load(const std::string& path) const {
    auto ofType = items_.find(std::type_index(typeid(T)));
    if (ofType == items_.end()) return nullptr;
    auto it = ofType->second.find(path);
    if (it == ofType->second.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second);
  }
  void addText(const std::string& path, std::string text) {
    add(path, std::make_shared<std::string>(std::move(text)));
  }
  std::shared_ptr<std::string> loadText(const std::string& path) const { return load<std::string>(path); }

 private:
  // Looked up by path on every show of a weapon or a menu: hashed, per type.
  using ByPath = std::unordered_map<std::string, std::shared_ptr<void>>;
  std::unordered_map<std::type_index, ByPath> items_;
};

}  // namespace eng
