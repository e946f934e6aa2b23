// The state machine: named states, each with an optional clip, a speed and a
// loop flag; parameters; simple transitions; one current state.
//
//   auto* a = handle->AddComponent<Animator>();
//   a->addState("rel_part_idle", idle);   // the first is the default
//   a->addState("rel_part_back", back);
//   a->play("rel_part_back");        // again while current: goes on
//   a->play("rel_part_back", 0.0);   // from an explicit time: restarts
//
// While enabled it writes the current state's pose every frame (also at
// speed 0), over whatever the game wrote to those transforms. Each enable,
// the first included, starts it in its default state at time 0; the
// parameters keep their values. A state without a loop flag holds its last
// pose when it ends; its time goes on past its length.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/animation_module.h"

namespace eng {

enum class ParamType : uint8_t { Trigger, Bool, Int, Float };

class Animator : public Component, public ClipDriver {
  ENG_COMPONENT(Animator)
 public:
  Animator();
  ~Animator() override;

  // The first state added is the default until another is chosen. A state
  // without a clip writes nothing. A state of that name is replaced.
  void addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1.f,
                bool loop = false);
  void setDefaultState(std::string_view name);
  const std::string& defaultState() const;
  bool hasState(std::string_view name) const { return indexOf(name) >= 0; }
  void addParameter(std::string name, ParamType type);
  // Transitions, checked once a frame in the order added; "" as the source
  // means from any state (never into the state itself).
  void addTriggerTransition(std::string from, std::string to, std::string trigger);  // consumes the trigger
  void addBoolTransition(std::string from, std::string to, std::string parameter, bool value);
  void addEndTransition(std::string from, std::string to);  // when the state reaches its length

  // False (and an error logged once per name) for an unknown state.
  bool play(std::string_view state);
  bool play(std::string_view state, double normalizedTime);
  const std::string& currentState() const;
  bool isInState(std::string_view name) const { return current_ >= 0 && states_[current_].name == name; }
  double stateTime() const { return cursor_.time(); }
  double normalizedTime() const;
  float stateLength() const;

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }  // 0 freezes the pose, still written

  // An unknown parameter, or one of another type, is logged and left alone.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;
  void setBool(std::string_view name, bool v);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int v);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float v);
  float getFloat(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  void OnEnable() override;
  void evaluateFrame() override;
  Component& driverComponent() override { return *this; }

 private:
  struct Param {
    std::string name;
    ParamType type;
    bool flag = false;  // trigger or bool
    int i = 0;
    float f = 0;
  };

  int indexOf(std::string_view name) const;
  Param* param(std::string_view name, ParamType type);
  const Param* param(std::string_view name, ParamType type) const;
  void enter(int state, double normalizedTime);
  void stepCurrent();
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed;
    bool loop;
  };
  enum class When : uint8_t { Trigger, BoolTrue, BoolFalse, AtEnd };
  struct Transition {
    std::string from;
    std::string to;
    When when;
    std::string parameter;
  };
  const Transition* transitionFromCurrent(bool atEnd);

  AnimationModule* module_;
  std::vector<State> states_;
  std::vector<Param> params_;
  std::vector<Transition> transitions_;
  int default_ = -1;
  int current_ = -1;
  float speed_ = 1.f;
  ClipCursor cursor_;
  std::vector<const ClipEvent*> passed_;
  mutable std::set<std::string, std::less<>> reported_;
  uint64_t generation_ = 0;  // bumped by every change of state
};

}  // namespace eng
