// What every part of the weapon mechanism does to the others: find them by
// name, play their clips and states, sounds and particles, show and hide
// their sprites. A part the weapon lacks (a template mistake, a hint already
// gone) is logged once per part and name, and only the step needing it is
// skipped: every helper takes nothing and does nothing.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/renderer.h"

namespace mech {

// A part's look-ups of the rest of the weapon.
class Lookups {
 public:
  explicit Lookups(const eng::Component* owner) : owner_(owner) {}
  // An active object of the scene by name.
  eng::Object* object(std::string_view name);
  // The component of a type on an object found by name.
  template <class T>
  T* component(std::string_view objectName) {
    return on<T>(object(objectName), objectName);
  }
  // The component of a type on a known object; `what` names it in the log.
  template <class T>
  T* on(eng::Object* o, std::string_view what) {
    if (!o) return nullptr;
    T* t = o->GetComponent<T>();
    if (!t) missing(std::string(T::StaticTypeName()) + " on " + std::string(what));
    return t;
  }
  // A direct child by name (active or not).
  eng::Object* child(eng::Object* parent, std::string_view name);
  // Logs "<part> on '<object>': no <what>; that step is skipped" once per what.
  void missing(std::string_view what);
  // What a step needs, found earlier without a word: logged here when it is gone.
  template <class T>
  T* need(const eng::Ref<T>& r, std::string_view what) {
    if (!r) missing(what);
    return r.get();
  }
  // An object found earlier without a word, by its name.
  eng::Object* object(const eng::Ref<eng::Object>& r, std::string_view name) {
    return need(r, "object '" + std::string(name) + "'");
  }

 private:
  const eng::Component* owner_;
  std::set<std::string, std::less<>> reported_;
};

// Found without a word when absent: for look-ups made ahead of the step
// that needs them.
template <class T>
T* quiet(std::string_view objectName) {
  eng::Object* o = eng::Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

// A clip of an Animation from a normalised time at a speed; cross-faded or
// played, which headless is the same switch.
void playClip(eng::Animation* a, std::string_view clip, double normalizedTime = 0, float speed = 1,
              bool crossFade = false);
void playState(eng::Animator* a, std::string_view state);
void oneShot(eng::AudioSource* s, const std::shared_ptr<eng::AudioClip>& clip);
void setPitch(eng::AudioSource* s, float pitch);
void setVolume(eng::AudioSource* s, float volume);
void emit(eng::Object* o, int count);
void emit(eng::ParticleSystem* p, int count);
void playParticles(eng::Object* o);
// Shows or hides the object's sprite (the object stays active).
void showSprite(eng::Object* o, bool on);
bool spriteShown(eng::Object* o);
// A cover drawn by two sprites, "PanelDown" shown while it is open and
// "PanelUp" while it is closed; `panelOpen` is its set's flag.
void showCover(bool& panelOpen, bool open);
void setEnabled(eng::Component* c, bool on);

// A handle that follows the finger's x alone along its axis: the world point
// under the finger at the screen height `y` and the depth of `screenPoint`.
glm::vec3 fingerAlongX(const eng::Camera& cam, float y, const glm::vec3& screenPoint);
// At a touch on such a handle: its place on the screen, and the offset from
// the finger's world point to its local place. Without a main camera nothing
// is taken (logged once) and the answer is false.
bool grabAlongX(Lookups& look, const eng::Object& handle, float y, glm::vec3& screenPoint, glm::vec3& offset);

}  // namespace mech
