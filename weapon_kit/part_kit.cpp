/*
 * Finds the weapon's parts by name and drives their clips, sounds, particles and sprites. Look-ups
 * return null after reporting a miss and the helpers accept that null, so the two chain without
 * checks between them. For a drag, grabAlongX stores the handle's screen point and offset at the
 * touch, and fingerAlongX reuses that depth for later finger positions.
 */
#include "weapon_kit/part_kit.h"

#include "engine/input.h"

namespace mech {

eng::Object* Lookups::object(std::string_view name) {
  eng::Object* o = eng::Find(name);
  if (!o) missing("object '" + std::string(name) + "'");
  return o;
}

eng::Object* Lookups::child(eng::Object* parent, std::string_view name) {
  // Silent on purpose: a parent that came from object() was already reported there.
  if (!parent) return nullptr;
  eng::Object* o = parent->findChild(name);
  if (!o) missing("child '" + std::string(name) + "' of '" + parent->name() + "'");
  return o;
}

void Lookups::missing(std::string_view what) {
  // insert() gives false for a text already in the set, so a look-up repeated every frame logs
  // once per Lookups instance.
  if (!reported_.insert(std::string(what)).second) return;
  eng::Log::warning(std::string(owner_->typeName()) + " on '" + owner_->name() + "': no " +
                    std::string(what) + "; that step is skipped");
}

void playClip(eng::Animation* a, std::string_view clip, double normalizedTime, float speed, bool crossFade) {
  if (!a) return;
  eng::AnimationState* s = a->state(clip);
  if (!s) {
    a->play(clip);  // logs the missing clip once
    return;
  }
  // Time and speed belong to the clip's state and are set before it starts; a reversed clip needs
  // time 1 with a negative speed.
  s->setNormalizedTime(normalizedTime);
  s->setSpeed(speed);
  if (crossFade)
    a->crossFade(clip);
  else
    a->play(clip);
}

void playState(eng::Animator* a, std::string_view state) {
  if (a) a->play(state);
}

void oneShot(eng::AudioSource* s, const std::shared_ptr<eng::AudioClip>& clip) {
  if (s && clip) s->playOneShot(clip);
}

void setPitch(eng::AudioSource* s, float pitch) {
  if (s) s->setPitch(pitch);
}

void setVolume(eng::AudioSource* s, float volume) {
  if (s) s->setVolume(volume);
}

void emit(eng::Object* o, int count) {
  if (auto* ps = o ? o->GetComponent<eng::ParticleSystem>() : nullptr) ps->emit(count);
}

void emit(eng::ParticleSystem* p, int count) {
  if (p) p->emit(count);
}

void playParticles(eng::Object* o) {
  if (auto* ps = o ? o->GetComponent<eng::ParticleSystem>() : nullptr) ps->play();
}

void showSprite(eng::Object* o, bool on) {
  if (auto* r = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr) r->setEnabled(on);
}

bool spriteShown(eng::Object* o) {
  auto* r = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
  return r && r->enabled();
}

void showCover(bool& panelOpen, bool open) {
  panelOpen = open;
  showSprite(eng::Find("PanelDown"), open);
  showSprite(eng::Find("PanelUp"), !open);
}

void setEnabled(eng::Component* c, bool on) {
  if (c) c->setEnabled(on);
}

glm::vec3 fingerAlongX(const eng::Camera& cam, float y, const glm::vec3& screenPoint) {
  glm::vec2 finger = eng::Input::pointerPosition();
  return cam.screenToWorldPoint({finger.x, y, screenPoint.z});
}

bool grabAlongX(Lookups& look, const eng::Object& handle, float y, glm::vec3& screenPoint,
                glm::vec3& offset) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) {
    look.missing("main camera");
    return false;
  }
  screenPoint = cam->worldToScreenPoint(handle.position());
  // Local place minus world point: adding this offset to a later finger point gives a local
  // position, so the handle does not jump at the touch. With local x 2 and finger x 5 the offset
  // is -3, and a finger at 6 puts the handle at 3.
  offset = handle.localPosition() - fingerAlongX(*cam, y, screenPoint);
  return true;
}

}  // namespace mech
