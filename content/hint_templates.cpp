// The hint templates the weapon parts make: the hand hint ("HelpMe", and
// "HelpMeS" for a single-action revolver) and the shake-the-phone hints
// ("ShakePhone" of the magazines, "ShakeShotgun" of the shotguns).
#include "content/scenes.h"
#include "engine/animator.h"
#include "engine/text_mesh.h"
#include "shell/hints.h"

namespace content {

namespace {

eng::Object* handHint(const char* name, bool singleShot) {
  eng::Object* hint = eng::CreateObject(name);
  auto* hand = hint->AddComponent<eng::TextMesh>("TAP");
  hand->setSize(0.4f);
  hand->setColor({1, 0.85f, 0.6f, 1});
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
