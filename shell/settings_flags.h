// The player's twenty on/off settings, kept in the store as the boolean
// array "checkKontrole", and the speed slider "slider".
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Flag {
inline constexpr size_t kVibrate = 0;
inline constexpr size_t kSlowMotion = 2;
inline constexpr size_t kMirror = 3;
inline constexpr size_t kUnlimitedAmmo = 5;
inline constexpr size_t kAmbience0 = 6;  // 6 to 9: ambience loops 0 to 3
inline constexpr size_t kParticles2 = 10;
inline constexpr size_t kParticles1 = 11;
inline constexpr size_t kParticles0 = 12;
inline constexpr size_t kForest = 14;  // background "blur"; wins over kCity
inline constexpr size_t kCity = 15;    // background "blur2"
inline constexpr size_t kMenuMusic = 16;
inline constexpr size_t kAmbience4 = 18;
inline constexpr size_t kCount = 20;
}  // namespace Flag

inline constexpr const char* kFlagsKey = "checkKontrole";
inline constexpr const char* kSliderKey = "slider";
inline constexpr float kSliderAbsent = 100.f;

// A copy of the flags as read from the store. The stored array may be
// shorter than twenty (an older or damaged store): an entry past its end
// reads false, and setting one grows the copy.
class SettingsFlags {
 public:
  SettingsFlags() = default;
  explicit SettingsFlags(std::vector<bool> flags) : flags_(std::move(flags)) {}
  // The stored array "checkKontrole", 20 entries of false when absent.
  static SettingsFlags load();
  bool store() const;

  bool operator[](size_t i) const { return i < flags_.size() && flags_[i]; }
  void set(size_t i, bool on) {
    if (i >= flags_.size()) flags_.resize(i + 1, false);
    flags_[i] = on;
  }
  size_t size() const { return flags_.size(); }
  const std::vector<bool>& values() const { return flags_; }

 private:
  std::vector<bool> flags_;
};
