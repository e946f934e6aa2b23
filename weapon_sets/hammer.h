// The external hammer of the pistols that have one: a touch cocks it or
// lowers it by hand, with its cock sound; the slide cocks it and the trigger
// lets it fall, by the messages "b_trig_back" and "b_trig_fwdX4" sent to the
// hammer's object. Its state never stops a shot.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

namespace sets {

struct HammerRow {
  const char* object;
  const char* clip;  // forward: cocked; backward: down
  // Lowered by hand with a clip of its own (played forward).
  const char* lowerClip = nullptr;
  // The hammer stays cocked or down from one showing to the next.
  bool keepsCock = false;
};

// The hammer's messages, as the slide and the trigger send them.
inline constexpr const char* kHammerBack = "b_trig_back";
inline constexpr const char* kHammerFall = "b_trig_fwdX4";

template <class Self, class Set>
class Hammer : public eng::Component {
  static constexpr const HammerRow& row = Set::hammer;

 public:
  static inline bool cocked = false;

  std::shared_ptr<eng::AudioClip> GUN_COCK;
  eng::Ref<eng::Object> wn_go;
  eng::Ref<eng::Animation> wn_an;

  void OnEnable() override {
    wn_go = eng::Find(row.object);
    wn_an = wn_go ? wn_go->GetComponent<eng::Animation>() : nullptr;
  }
  void Start() override {
    if (!row.keepsCock) cocked = false;
  }

  void OnTouchDown() {
    if (cocked) {
      cocked = false;
      b_trig_fwd();
    } else {
      cocked = true;
      b_trig_back();
    }
    if (eng::Object* o = wn_go.get()) mech::oneShot(o->GetComponent<eng::AudioSource>(), GUN_COCK);
  }
  void b_trig_back() { turn(0, 1); }
  void b_trig_fwd() {
    if constexpr (row.lowerClip != nullptr)
      mech::playClip(look_.need(wn_an, std::string("clip player on ") + row.object), row.lowerClip);
    else
      turn(1, -1);
  }
  void b_trig_fwdX4() { turn(1, -4); }

  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &Hammer::OnTouchDown},
            {kHammerBack, &Hammer::b_trig_back},
            {"b_trig_fwd", &Hammer::b_trig_fwd},
            {kHammerFall, &Hammer::b_trig_fwdX4}};
  }

 private:
  void turn(double from, float speed) {
    mech::playClip(look_.need(wn_an, std::string("clip player on ") + row.object), row.clip, from, speed,
                   true);
  }
  mech::Lookups look_{this};
};

// The hammer's message to the set's hammer object, and its flag; nothing
// for the sets without one.
template <class Set>
void sendToHammer(const char* op) {
  if constexpr (requires { Set::hammer; }) eng::SendMessage(eng::Find(Set::hammer.object), op);
}

}  // namespace sets
