/*
 * Provides a placeholder weapon of coloured boxes, one of them a trigger that counts its shots
 * while the others only record the calls they get. buildStandIn walks the tool buttons, makes a
 * part for those the row shows and binds it in the root's _toolScript. Calls then reach a part by
 * the names in MakeOps. On the trigger, OnTouchOver fires and updates the count, and OnTouchUp
 * readies it for the next press.
 */
#include "content/weapons/stand_in.h"

#include <array>

#include "content/weapons/model_parts.h"
#include "engine/collider.h"
#include "engine/material.h"
#include "engine/renderer.h"
#include "engine/ui_graphics.h"
#include "shell/tool_buttons.h"
#include "shell/weapon_catalogue.h"
#include "weapon_kit/shot_feedback.h"

namespace content::weapons {

// Pairs each handler with the name it is called by, so a handler added to the class needs an entry
// here too.
eng::OpTable StandInPart::MakeOps() {
  return {{"OnTouchDown", &StandInPart::OnTouchDown},   {"OnTouchOver", &StandInPart::OnTouchOver},
          {"OnTouchUp", &StandInPart::OnTouchUp},       {"ReloadBack", &StandInPart::ReloadBack},
          {"ReloadFwd", &StandInPart::ReloadFwd},       {"LockState", &StandInPart::LockState},
          {"SarzerF", &StandInPart::SarzerF},           {"DodajMetak", &StandInPart::DodajMetak},
          {"DodajMoon", &StandInPart::DodajMoon},       {"PrstGore", &StandInPart::PrstGore},
          {"StaviKapislu", &StandInPart::StaviKapislu}, {"DodajBarut", &StandInPart::DodajBarut},
          {"GunStock", &StandInPart::GunStock}};
}

// The trigger alone writes the count, so the text reads "0 SHOTS" before the first press.
void StandInPart::Start() {
  if (trigger) showShots();
}

// Looks the text up at each call and does nothing when the object or its text component is absent,
// so the part also works in a scene without a counter.
void StandInPart::showShots() const {
  if (eng::Object* count = eng::Find("txt_bullets_num"))
    if (auto* text = count->GetComponent<eng::Text>())
      text->text = std::to_string(shots) + (shots == 1 ? " SHOT" : " SHOTS");
}

// Can arrive many times during one press. The call is recorded before the guard, the shot counted
// after it: three calls in one press leave three entries in `received` but add one shot.
void StandInPart::OnTouchOver() {
  note("OnTouchOver");
  if (!trigger || held_) return;
  held_ = true;
  ++shots;
  mech::shotFeedback();
  showShots();
}

void StandInPart::OnTouchUp() {
  note("OnTouchUp");
  // Without this the trigger would fire once and never again.
  held_ = false;
}

namespace {

// A part of a tool button; every part stands 0.3 in front of the body and
// is 0.2 thick.
struct PartShape {
  const char* name;
  glm::vec2 at;
  glm::vec2 size;
  eng::PartKind kind = eng::PartKind::Metal;
  eng::Color color;
};

// The body is 0.4 thick, so its front face lies at -0.2; a part spans -0.4 to -0.2 and just
// touches it.
constexpr float kPartDepth = -0.3f;
constexpr float kPartThickness = 0.2f;

// The part of each tool button, 1 to 9, laid out around the body.
// clang-format off
const std::array<PartShape, 9> kParts{{
    {.name = "trigger", .at = {-0.5f, -0.85f}, .size = {0.5f, 0.6f}, .color = {0.85f, 0.2f, 0.2f, 1}},
    {.name = "slide", .at = {0.7f, 0.75f}, .size = {1.8f, 0.35f}, .color = {0.3f, 0.75f, 0.3f, 1}},
    {.name = "safety", .at = {-1.6f, 0.35f}, .size = {0.4f, 0.4f}, .color = {0.95f, 0.85f, 0.2f, 1}},
    {.name = "clip", .at = {-1.25f, -2.2f}, .size = {0.6f, 1.0f}, .kind = eng::PartKind::Magazine,
     .color = {0.25f, 0.4f, 0.9f, 1}},
    {.name = "loader", .at = {1.7f, -1.0f}, .size = {0.35f, 0.35f}, .kind = eng::PartKind::Round,
     .color = {0.9f, 0.65f, 0.2f, 1}},
    {.name = "moon_clip", .at = {2.4f, -1.0f}, .size = {0.5f, 0.5f}, .kind = eng::PartKind::Round,
     .color = {0.7f, 0.5f, 0.2f, 1}},
    {.name = "silencer", .at = {3.1f, 0.2f}, .size = {1.0f, 0.4f}, .color = {0.4f, 0.4f, 0.45f, 1}},
    {.name = "front_handle", .at = {1.4f, -0.65f}, .size = {0.4f, 0.7f}, .kind = eng::PartKind::Grip,
     .color = {0.5f, 0.35f, 0.25f, 1}},
    {.name = "stock", .at = {-2.9f, 0.1f}, .size = {1.2f, 0.6f}, .kind = eng::PartKind::Grip,
     .color = {0.55f, 0.4f, 0.3f, 1}},
}};
// clang-format on

using parts::box;

}  // namespace

eng::Object* buildStandIn(int row, const std::string& name) {
  eng::Object* root = eng::CreateObject(name);
  auto* tools = root->AddComponent<_toolScript>();
  eng::Object* body = eng::CreateObject("Body", root);
  box(body, {4.f, 1.2f, 0.4f}, eng::PartKind::Metal, {0.55f, 0.55f, 0.6f, 1});
  // The skin of the body: a cover in front of it, hidden in the plain look.
  eng::Object* skin = eng::CreateObject("BodySkin", root);
  skin->setTag("ChangePartTag1");
  skin->setLocalPosition({0, 0, -0.1f});
  // Only the renderer is switched off; the tagged object itself stays in place.
  box(skin, {4.f, 1.2f, 0.2f}, eng::PartKind::Metal, {0.55f, 0.55f, 0.6f, 1})->setEnabled(false);
  eng::Object* grip = eng::CreateObject("Grip", root);
  grip->setLocalPosition({-1.25f, -1.2f, 0});
  box(grip, {0.8f, 1.6f, 0.4f}, eng::PartKind::Grip, {0.35f, 0.25f, 0.2f, 1});

  // Matched with kParts by position, not by name: button k takes entry k - 1 of both, so button 4
  // puts "clip" into scrCLIP. Reordering one array without the other binds the wrong parts.
  std::array<eng::Ref<eng::Object>*, 9> fields{
      &tools->scrFIRE,     &tools->scrRELOAD,      &tools->scrLOCK,
      &tools->scrCLIP,     &tools->scrAttGrenade,  &tools->scrSilencer,
      &tools->scrGunStock, &tools->scrFrontHandle, &tools->scrFireGranade};
  // Both arrays hold nine entries and are indexed unchecked, so kButtons must not exceed nine.
  for (int k = 1; k <= catalogue::kButtons; ++k) {
    // A negative row skips the catalogue and gets every part. For a button the row does not show,
    // no part is made and its field is left as it was.
    if (row >= 0 && !catalogue::showsButton(row, k)) continue;
    const PartShape& shape = kParts[static_cast<size_t>(k - 1)];
    eng::Object* part = eng::CreateObject(shape.name, root);
    part->setLocalPosition({shape.at, kPartDepth});
    const glm::vec3 size(shape.size, kPartThickness);
    box(part, size, shape.kind, shape.color);
    part->AddComponent<eng::BoxCollider>(glm::vec3(0), size);
    // True for button 1 alone, which makes that part the trigger.
    part->AddComponent<StandInPart>(k == 1);
    *fields[static_cast<size_t>(k - 1)] = part;
  }
  return root;
}

}  // namespace content::weapons
