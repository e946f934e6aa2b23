/*
 * Keeps three separate round counts and shows each as text. The operations work on static members,
 * so all instances of one class share a count and the last one updated decides max_bullets. Update
 * normally copies the capacity, writes the text and clears the set's chamber flag at 0; a missing
 * text skips only the writing.
 */
#include "mechanism/bullets_no.h"

#include <string>

#include "mechanism/chamber_flags.h"
#include "mechanism/gizmo.h"
#include "shell/main_init.h"

namespace {

constexpr const char* kText = "txt_bullets_num";
constexpr int kClearsChamber = 100;

eng::Text* counterText() {
  eng::Object* o = eng::Find(kText);
  return o ? o->GetComponent<eng::Text>() : nullptr;
}

eng::Text* counterTextOrLog() {
  eng::Text* t = counterText();
  if (!t) eng::Log::error("Couldn't find an object with tag 'txt_bullets_num' . ");
  return t;
}

std::string shown(int count, int capacity) { return std::to_string(count) + "/" + std::to_string(capacity); }

}  // namespace

int decremented(int count) {
  // The unlimited test comes first, so the count then stays as it is; otherwise 3 gives 2 and 0
  // stays 0.
  if (main_init::_unlimitAmmo) return count;
  return count - 1 < 0 ? 0 : count - 1;
}

// ---- bulletsNo ----

eng::OpTable bulletsNo::MakeOps() {
  return {{"dec_bulets", &bulletsNo::dec_bulets},
          {"set_bulets", &bulletsNo::set_bulets},
          {"inc_bulets", &bulletsNo::inc_bulets}};
}

void bulletsNo::set_bulets(int i) {
  Bullets = i;
  // Tests for exactly 100: setting 99 or 101 leaves the flag alone.
  if (Bullets == kClearsChamber) gizmo::OnceReloaded = false;
}

void bulletsNo::Start() {
  repetir_ = eng::Find("rel_button");
  player_go_ = counterTextOrLog();
  Bullets = 0;
}

void bulletsNo::Update() {
  if (newWeapons) {
    // The count here belongs to ControlVexa, and returning early leaves max_bullets and the
    // chamber flag untouched.
    if (eng::Text* t = player_go_.get()) t->text = shown(ControlVexa::brojmetkova, ControlVexa::GuiNum);
    return;
  }
  max_bullets = brojMetkova;
  if (eng::Text* t = player_go_.get()) t->text = shown(Bullets, max_bullets);
  if (Bullets != 0) return;
  eng::Object* handle = repetir_.get();
  auto* g = handle ? handle->GetComponent<gizmo>() : nullptr;
  // With staysWhereReleased set, or no handle found, the flag survives a count of 0.
  if (g && !g->staysWhereReleased) gizmo::OnceReloaded = false;
}

// ---- bulletsNo_MG ----

eng::OpTable bulletsNo_MG::MakeOps() {
  return {{"dec_bulets", &bulletsNo_MG::dec_bulets},
          {"set_bulets", &bulletsNo_MG::set_bulets},
          {"inc_bulets", &bulletsNo_MG::inc_bulets}};
}

void bulletsNo_MG::set_bulets(int i) {
  Bullets = i;
  if (Bullets == kClearsChamber) gizmo_MG::OnceReloaded = false;
}

void bulletsNo_MG::Start() {
  // Called only for its error log; Update looks the text up itself.
  counterTextOrLog();
  Bullets = 0;
}

void bulletsNo_MG::Update() {
  max_bullets = brojMetkova;
  if (eng::Text* t = counterText()) t->text = shown(Bullets, max_bullets);
  if (Bullets == 0) gizmo_MG::OnceReloaded = false;
}

// ---- mg_bulletsNo ----

eng::OpTable mg_bulletsNo::MakeOps() {
  return {{"dec_bulets", &mg_bulletsNo::dec_bulets},
          {"set_bulets", &mg_bulletsNo::set_bulets},
          {"inc_bulets", &mg_bulletsNo::inc_bulets}};
}

void mg_bulletsNo::set_bulets(int i) {
  Bullets = i;
  if (Bullets == kClearsChamber) mg_gizmo::OnceReloaded = false;
}

// Looks the text up afresh on each enable, without logging when it is absent.
void mg_bulletsNo::OnEnable() { player_go_ = counterText(); }

void mg_bulletsNo::Start() {
  player_go_ = counterTextOrLog();
  Bullets = 0;
}

void mg_bulletsNo::Update() {
  max_bullets = brojMetkova;
  if (eng::Text* t = player_go_.get()) t->text = shown(Bullets, max_bullets);
  if (Bullets == 0) mg_gizmo::OnceReloaded = false;
}
