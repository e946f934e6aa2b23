/*
 * Keeps one current state and moves a cursor through its clip. Each frame first takes a trigger or
 * bool transition, then advances the cursor and fires the clip events it passed, and only then
 * looks at end transitions. Parameters hold their values between frames, except that a trigger is
 * cleared by the transition that takes it. Every entry into a state raises a generation counter,
 * which tells the code running after an event callback that the callback switched states. States
 * are replaced in place and never erased, so the default and current indices stay valid.
 */
#include "engine/animator.h"

namespace eng {

namespace {
// Returned by reference when there is no state, so it has to outlive the call.
const std::string kNone;
const char* typeWord(ParamType t) {
  switch (t) {
    case ParamType::Trigger:
      return "trigger";
    case ParamType::Bool:
      return "bool";
    case ParamType::Int:
      return "int";
    case ParamType::Float:
      return "float";
  }
  return "";
}
}  // namespace

Animator::Animator() : module_(&E().need<AnimationModule>()) { module_->add(this); }

Animator::~Animator() { module_->remove(this); }

void Animator::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed, bool loop) {
  State s{std::move(name), std::move(clip), speed, loop};
  // The lookup reads s.name because the argument has already been moved from.
  int at = indexOf(s.name);
  if (at >= 0) {
    states_[at] = std::move(s);
    // The cursor is given its clip separately from the state, so replacing the current state must
    // hand over the new clip too.
    if (at == current_) cursor_.setClip(states_[at].clip);
    return;
  }
  states_.push_back(std::move(s));
  if (default_ < 0) default_ = 0;
}

void Animator::setDefaultState(std::string_view name) {
  int at = indexOf(name);
  if (at < 0)
    Log::error("Animator on '" + this->name() + "' has no state '" + std::string(name) + "'");
  else
    default_ = at;
}

const std::string& Animator::defaultState() const { return default_ >= 0 ? states_[default_].name : kNone; }

void Animator::addParameter(std::string name, ParamType type) {
  // A second declaration of a name is ignored: the first type and the current value stay.
  if (!hasParameter(name)) params_.push_back({std::move(name), type});
}

void Animator::addTriggerTransition(std::string from, std::string to, std::string trigger) {
  // Both ends are stored as names and looked up when the transition is checked or taken, so states
  // may be added after it.
  transitions_.push_back({std::move(from), std::move(to), When::Trigger, std::move(trigger)});
}

void Animator::addBoolTransition(std::string from, std::string to, std::string parameter, bool value) {
  transitions_.push_back(
      {std::move(from), std::move(to), value ? When::BoolTrue : When::BoolFalse, std::move(parameter)});
}

void Animator::addEndTransition(std::string from, std::string to) {
  transitions_.push_back({std::move(from), std::move(to), When::AtEnd, ""});
}

int Animator::indexOf(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::play(std::string_view state) {
  int at = indexOf(state);
  // Being in the state already counts as success and leaves its time alone; an unknown name falls
  // through and is logged by the other overload.
  if (at >= 0 && at == current_) return true;
  return play(state, 0.0);
}

bool Animator::play(std::string_view state, double normalizedTime) {
  int at = indexOf(state);
  if (at < 0) {
    // insert reports true only for a new name, so a call repeated every frame logs once.
    if (reported_.insert(std::string(state)).second)
      Log::error("Animator on '" + name() + "' has no state '" + std::string(state) + "'");
    return false;
  }
  enter(at, normalizedTime);
  module_->note(*this, states_[at].name, PlayKind::State, normalizedTime, speed_ * states_[at].speed);
  return true;
}

const std::string& Animator::currentState() const { return current_ >= 0 ? states_[current_].name : kNone; }

float Animator::stateLength() const {
  const auto& clip = cursor_.clip();
  return clip ? clip->length() : 0.f;
}

double Animator::normalizedTime() const {
  float length = stateLength();
  // Not wrapped: 3 s into a 2 s clip gives 1.5. Without a clip or length it is 0, so an end
  // transition never fires from such a state.
  return length > 0 ? stateTime() / length : 0.0;
}

void Animator::enter(int state, double normalizedTime) {
  current_ = state;
  const auto& clip = states_[state].clip;
  if (cursor_.clip() != clip) cursor_.setClip(clip);
  // The cursor works in seconds: 0.25 of a 2 s clip starts at 0.5.
  cursor_.restartAt(clip ? normalizedTime * clip->length() : 0.0);
  // Raised even when the same state is entered again, so a restart is noticed as well.
  ++generation_;
}

void Animator::OnEnable() {
  if (default_ >= 0)
    enter(default_, 0.0);
  else
    current_ = -1;
}

const Animator::Transition* Animator::transitionFromCurrent(bool atEnd) {
  const std::string& here = states_[current_].name;
  for (const Transition& t : transitions_) {
    // A transition from any state never re-enters its own target.
    bool fromHere = t.from.empty() ? t.to != here : t.from == here;
    // One call handles either the end transitions or all the others, never both kinds.
    if (!fromHere || (t.when == When::AtEnd) != atEnd) continue;
    switch (t.when) {
      case When::AtEnd:
        // The tolerance absorbs rounding in summed frame times: a 2 s clip counts as ended from
        // 1.999998 s.
        if (normalizedTime() >= 1.0 - 1e-6) return &t;
        break;
      case When::Trigger:
        if (Param* p = param(t.parameter, ParamType::Trigger); p && p->flag) {
          // Only the transition that is taken uses up the trigger; until then it stays set across
          // frames.
          p->flag = false;
          return &t;
        }
        break;
      case When::BoolTrue:
      case When::BoolFalse:
        if (const Param* p = param(t.parameter, ParamType::Bool); p && p->flag == (t.when == When::BoolTrue))
          return &t;
        break;
    }
  }
  return nullptr;
}

void Animator::stepCurrent() {
  const State& s = states_[current_];
  double dt = E().clock().deltaTime * speed_ * s.speed;
  WrapMode wrap = s.loop ? WrapMode::Loop : WrapMode::Clamp;
  auto clip = cursor_.clip();  // kept alive while its events run
  cursor_.step(gameObject(), dt, wrap, passed_);
  // Read before the events run, so the test below turns false once an event enters a state or
  // disables this component.
  uint64_t gen = generation_;
  fireClipEvents(gameObject(), passed_, [&] { return generation_ == gen && isActiveAndEnabled(); });
}

void Animator::evaluateFrame() {
  // Reached when the component was enabled before its first state was added.
  if (current_ < 0) {
    if (default_ < 0) return;
    enter(default_, 0.0);
  }
  // Done before the step, so the pose written this frame already belongs to the new state.
  if (const Transition* t = transitionFromCurrent(false)) {
    if (int to = indexOf(t->to); to >= 0) enter(to, 0.0);
  }
  uint64_t gen = generation_;
  stepCurrent();
  // An event that switched states has made the choice for this frame; an end transition must not
  // override it.
  if (gen != generation_ || current_ < 0) return;
  if (const Transition* t = transitionFromCurrent(true)) {
    if (int to = indexOf(t->to); to >= 0) {
      enter(to, 0.0);
      // Steps the new state by the frame's full delta. End transitions are not checked again, so a
      // frame takes at most one.
      stepCurrent();
    }
  }
}

// ---- parameters ----

const Animator::Param* Animator::param(std::string_view name, ParamType type) const {
  for (const Param& p : params_) {
    if (p.name != name) continue;
    // Names are unique, so the first match settles it, with either the right type or a warning.
    if (p.type == type) return &p;
    // The suffix keeps this key apart from the missing-parameter key and from plain state names in
    // the same set.
    if (reported_.insert(std::string(name) + "#type").second)
      Log::warning("Animator on '" + this->name() + "': parameter '" + std::string(name) + "' is not a " +
                   typeWord(type));
    return nullptr;
  }
  if (reported_.insert(std::string(name) + "#param").second)
    Log::warning("Animator on '" + this->name() + "' has no parameter '" + std::string(name) + "'");
  return nullptr;
}

Animator::Param* Animator::param(std::string_view name, ParamType type) {
  // The cast is valid because this overload runs only on a non-const Animator.
  return const_cast<Param*>(static_cast<const Animator*>(this)->param(name, type));
}

bool Animator::hasParameter(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return true;
  return false;
}

void Animator::setTrigger(std::string_view name) {
  if (Param* p = param(name, ParamType::Trigger)) p->flag = true;
}
void Animator::resetTrigger(std::string_view name) {
  if (Param* p = param(name, ParamType::Trigger)) p->flag = false;
}
bool Animator::isTriggerSet(std::string_view name) const {
  // Reading leaves the trigger set; an unknown name reads as false.
  const Param* p = param(name, ParamType::Trigger);
  return p && p->flag;
}
void Animator::setBool(std::string_view name, bool v) {
  if (Param* p = param(name, ParamType::Bool)) p->flag = v;
}
bool Animator::getBool(std::string_view name) const {
  const Param* p = param(name, ParamType::Bool);
  return p && p->flag;
}
void Animator::setInteger(std::string_view name, int v) {
  if (Param* p = param(name, ParamType::Int)) p->i = v;
}
int Animator::getInteger(std::string_view name) const {
  const Param* p = param(name, ParamType::Int);
  return p ? p->i : 0;
}
void Animator::setFloat(std::string_view name, float v) {
  if (Param* p = param(name, ParamType::Float)) p->f = v;
}
float Animator::getFloat(std::string_view name) const {
  const Param* p = param(name, ParamType::Float);
  return p ? p->f : 0.f;
}

}  // namespace eng
