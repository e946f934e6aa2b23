// The hint templates the weapon parts make: the hand hint ("HelpMe", and
// "HelpMeS" for a single-action revolver) and the shake-the-phone hints
// ("ShakePhone" of the magazines, "ShakeShotgun" of the shotguns). Every
// hint removes itself.
#include "content/scenes.h"
#include "engine/animator.h"
#include "engine/text_mesh.h"
#include "shell/hints.h"

namespace content {

namespace {

using glm::vec3;

std::shared_ptr<eng::AnimationClip> path(const char* name, std::vector<eng::Vec3Key> keys) {
  auto c = std::make_shared<eng::AnimationClip>(name, keys.back().time);
  c->position("", std::move(keys));
  return c;
}

std::shared_ptr<eng::AnimationClip> pulse(const char* name) {
  auto c = std::make_shared<eng::AnimationClip>(name, 0.6f);
  c->scale("", {{0, vec3(1)}, {0.3f, vec3(0.7f)}, {0.6f, vec3(1)}});
  return c;
}

// The hand is the first child of the hint's first child: the revolver's
// hints play on it the move the player is to make.
eng::Object* handHint(const char* name, bool singleShot) {
  eng::Object* hint = eng::CreateObject(name);
  eng::Object* hand = eng::CreateObject("Hand", hint);
  eng::Object* finger = eng::CreateObject("Finger", hand);
  auto* tap = finger->AddComponent<eng::TextMesh>("TAP");
  tap->setSize(0.4f);
  tap->setColor({1, 0.85f, 0.6f, 1});
  auto* moves = finger->AddComponent<eng::Animator>();
  moves->addState("HelpIdle");
  moves->addState("HelpUp", path("HelpUp", {{0, {0, -0.3f, 0}}, {0.6f, {0, 0.3f, 0}}}));
  moves->addState("HelpDown", path("HelpDown", {{0, {0, 0.3f, 0}}, {0.6f, {0, -0.3f, 0}}}));
  moves->addState("HelpCurve",
                  path("HelpCurve", {{0, {0.3f, 0.3f, 0}}, {0.3f, {0, 0.1f, 0}}, {0.6f, {-0.3f, -0.2f, 0}}}));
  moves->addState("HelpBullet", path("HelpBullet", {{0, {1, -0.6f, 0}}, {0.6f, {0, 0, 0}}}));
  moves->addState("HelpInv", pulse("HelpInv"));
  moves->addState("HelpEmpty", pulse("HelpEmpty"));
  hint->AddComponent<help>(singleShot);
  return hint;
}

eng::Object* shakeHint(const char* name) {
  eng::Object* hint = eng::CreateObject(name);
  hint->AddComponent<eng::TextMesh>("SHAKE THE PHONE")->setSize(0.35f);
  auto* anim = hint->AddComponent<eng::Animator>();
  auto shake = std::make_shared<eng::AnimationClip>("ShakePhAnim", 0.6f);
  shake->rotation("", {{0, {0, 0, 0}}, {0.15f, {0, 0, 12}}, {0.3f, {0, 0, -12}}, {0.6f, {0, 0, 0}}});
  anim->addState("Idle");
  anim->addState("ShakePhAnim", shake);
  hint->AddComponent<shakeAnimScr>();
  return hint;
}

}  // namespace

void registerHints(eng::Engine& e) {
  e.registerTemplate("HelpMe", [] { return handHint("HelpMe", false); });
  e.registerTemplate("HelpMeS", [] { return handHint("HelpMeS", true); });
  e.registerTemplate("ShakePhone", [] { return shakeHint("ShakePhone"); });
  e.registerTemplate("ShakeShotgun", [] { return shakeHint("ShakeShotgun"); });
  e.registerTemplate("Prefab/ShakeShotgun", [] { return shakeHint("ShakeShotgun"); });
}

}  // namespace content
