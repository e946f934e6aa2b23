// The simplified revolver set on the frame: its controller, stepped first,
// then the gun "Model" carrying the shake holder, the hammer turned by code,
// the trigger with its on-screen fire button, the latch, the rod, the tap
// loaders, the 3D cylinder and diagram, and last the flash holder.
#include <string>

#include "content/pointer_binding.h"
#include "content/weapons/revolver_kit.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/text_mesh.h"
#include "revolver/simplified/backtriger_vexa.h"
#include "revolver/simplified/chamber3d_vexa.h"
#include "revolver/simplified/effect_holders_vexa.h"
#include "revolver/simplified/guncontrol_vexa.h"
#include "revolver/simplified/gunempty_vexa.h"
#include "revolver/simplified/loaders_vexa.h"
#include "revolver/simplified/lock_sc_vexa.h"
#include "revolver/simplified/trigerscript_vexa.h"
#include "shell/tool_buttons.h"

namespace content::weapons::revolvers {

namespace {

using eng::PartKind;
using glm::vec2;
using glm::vec3;
using parts::addStates;
using parts::part;
using parts::sprite;

// The on-screen fire button, beside the loaders.
constexpr vec2 kFireButton{5.3f, -2.2f};
constexpr float kFireButtonSize = 1.1f;

guncontrolVexa* buildController(eng::Object* root, const RevolverModel& m) {
  eng::Object* o = part("skripta", root, vec3(0));
  auto* c = o->AddComponent<guncontrolVexa>();
  c->bulletnumberInt = m.chambers;
  c->Puni = source(o, "RevolverRoundIn");
  c->Corak = source(o, "RevolverHammerOnCase");
  c->CorakPrazni = source(o, "RevolverHammerOnEmpty");
  c->Pucanj = source(o, "RevolverShot");
  return c;
}

// The gun's kick at a shot, played by the shake holder on "Model".
void buildShakeHolder(eng::Object* model) {
  auto kick = std::make_shared<eng::AnimationClip>("gunshake", static_cast<float>(clipLength("gunshake")));
  kick->rotation("", {{0, {0, 0, 0}}, {0.05f, {0, 0, 6}}, {0.25f, {0, 0, 0}}});
  auto* states = model->AddComponent<eng::Animator>();
  addStates(states, {turnClip("iddlegun", 0, 0)});
  states->addState("gunshake", kick);
  model->AddComponent<gunshakeVexa>();
}

eng::Object* buildTrigger(eng::Object* root, eng::Object* model, const RevolverModel& m) {
  eng::Object* blade = nullptr;
  eng::Object* o = revolvers::buildTrigger(model, blade);
  auto* t = o->AddComponent<trigerscriptVexa>();
  t->fireRate = m.fireRate;
  t->triggerObj = blade;
  t->TrigerAudio = source(o, "RevolverTriggerCock");
  // A round red button among the parts that pulls whatever else is touched.
  eng::Object* button = part("FireButton", root, at(kFireButton, depth::part));
  sprite(button, vec2(kFireButtonSize), PartKind::Round, colour::trigger, true, 3);
  button->AddComponent<eng::BoxCollider>(vec3(0), vec3(kFireButtonSize, kFireButtonSize, kThin));
  eng::Object* caption = part("FireCaption", button, vec3(0, 0, -0.05f));
  auto* label = caption->AddComponent<eng::TextMesh>("FIRE");
  label->setSize(0.3f);
  label->setColor(colour::marker);
  label->setSortingOrder(4);  // over the button
  button->AddComponent<TouchDownBinding>()->onDown.bind(t, trigerscriptVexa::kFireButton);
  return o;
}

eng::Object* buildEjector(eng::Object* model, eng::Object* crane) {
  eng::Object* o = buildRod(model, crane, false);
  auto* rod = o->AddComponent<gunemptyVexa>();
  rod->gunobj = o;
  rod->emptyobj = buildFallingCases(crane, vec3(0, 0, -0.6f), 6);
  rod->Prazni = source(o, "RevolverCaseDrop");
  return o;
}

template <class Loader>
eng::Object* buildTapLoader(eng::Object* root, const char* name, bool moonClip) {
  eng::Object* copy = nullptr;
  eng::Object* o = revolvers::buildTapLoader(root, name, moonClip, copy);
  auto* loader = o->AddComponent<Loader>();
  if constexpr (std::is_same_v<Loader, moonVexa>)
    loader->moonobj = copy;
  else
    loader->metakobj = copy;
  return o;
}

}  // namespace

void buildSimplifiedSet(const RevolverModel& m, eng::Object* root) {
  // The controller first: the shake holder on "Model" sees its shot flag in
  // the frame of the shot, before the flash holder clears it.
  guncontrolVexa* control = buildController(root, m);
  eng::Object* model = buildModel(root, false);
  buildShakeHolder(model);
  eng::Object* crane = buildCrane(model);
  eng::Object* cyl = buildCylinder(crane, displaysOf(*control));
  auto* turning = cyl->AddComponent<chamber3dVexa>();
  turning->BurenceZat = source(cyl, "RevolverCylinderShut");
  turning->Spin1 = source(cyl, "RevolverSpin");
  turning->Spin2 = source(cyl, "RevolverClick");
  buildDiagram(root, displaysOf(*control), false)->AddComponent<SpinningVexa>();
  eng::Object* hammer = revolvers::buildHammer(model);
  hammer->AddComponent<backtrigerVexa>()->BTrigerAudio = source(hammer, "RevolverCock");
  eng::Object* trigger = buildTrigger(root, model, m);
  auto* latch = addLatch<lockSCVexa>(revolvers::buildLatch(model, m.latch), m.latch, crane);
  eng::Object* rod = buildEjector(model, crane);
  eng::Object* round = buildTapLoader<metakloadVexa>(root, "RoundTap", false);
  eng::Object* clip = buildTapLoader<moonVexa>(root, "MoonTap", true);
  eng::Object *flash1 = nullptr, *flash2 = nullptr, *smoke = nullptr;
  auto* flash = buildFlashHolder(model, flash1, flash2, smoke)->AddComponent<gunflashVexa>();
  flash->flash1 = flash1;
  flash->flash2 = flash2;
  flash->animeSmoke = smoke;

  auto* tools = root->GetComponent<_toolScript>();
  tools->scrFIRE = trigger;
  tools->scrRELOAD = rod;
  tools->scrLOCK = &latch->gameObject();
  tools->caption(2, "EJECT");
  tools->caption(3, "CYLINDER");
  tools->scrAttGrenade = round;
  tools->scrSilencer = clip;
}

}  // namespace content::weapons::revolvers
