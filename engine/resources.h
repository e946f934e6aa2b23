// Things loaded by path: text resources, sprites, templates and anything
// else content registers. A missing path loads as nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace eng {

class Resources {
 public:
  template <class T>
  void add(const std::string& path, std::shared_ptr<T> value) {
    items_[{std::type_index(typeid(T)), path}] = std::move(value);
  }
  template <class T>
  std::shared_ptr<T> load(const std::string& path) const {
    auto it = items_.find({std::type_index(typeid(T)), path});
    if (it == items_.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second);
  }
  void addText(const std::string& path, std::string text) {
    add(path, std::make_shared<std::string>(std::move(text)));
  }
  std::shared_ptr<std::string> loadText(const std::string& path) const { return load<std::string>(path); }

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> items_;
};

}  // namespace eng
