#include "fixture.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

using namespace eng;

namespace fixture {

namespace {

std::string row0 = "weapons/pistol";

Object* camera(Color background) {
  Object* o = CreateObject("Main Camera");
  o->setTag("MainCamera");
  o->setLocalPosition({0, 0, -10});
  o->AddComponent<Camera>()->backgroundColor = background;
  return o;
}

Object* canvas() {
  Object* o = CreateObject("Canvas");
  o->AddComponent<Canvas>()->fitScreen();
  return o;
}

Object* label(const std::string& name, Object* parent, glm::vec2 at, const std::string& text) {
  Object* o = CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->setSize({400, 60});
  rt->setAnchoredPosition(at);
  auto* t = o->AddComponent<Text>(text);
  t->fontSize = 36;
  t->color = {1, 1, 1, 1};
  t->alignment = TextAlign::MiddleCenter;
  return o;
}

Object* button(const std::string& name, Object* parent, glm::vec2 at, const std::string& caption,
               Color colour, std::function<void()> click) {
  Object* o = CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->setSize({300, 90});
  rt->setAnchoredPosition(at);
  o->AddComponent<Image>()->color = colour;
  o->AddComponent<Button>()->onClick.addListener(std::move(click));
  label(name + "_label", o, {0, 0}, caption)->GetComponent<Text>()->color = {0.05f, 0.05f, 0.05f, 1};
  return o;
}

Object* part(const std::string& name, Object* parent, glm::vec3 at, glm::vec2 size, PartKind kind,
             Color colour) {
  Object* o = CreateObject(name, parent);
  o->setLocalPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>(makeSolidSprite(name, size, colour));
  r->setKind(kind);
  r->setPlaceholderColor(colour);
  return o;
}

// Fires a round each time it is pressed: the counter goes down and the
// muzzle flashes for a few frames.
class FixtureTrigger : public Component {
  ENG_COMPONENT(FixtureTrigger)
 public:
  int rounds = kCapacity;
  int flashFrames = 0;
  void OnTouchDown() {
    if (rounds == 0) return;
    --rounds;
    flashFrames = 4;
    Log::info("bang");
    Prefs().setInt("shots", Prefs().getInt("shots") + 1);  // saved at quit
    if (Object* counter = Find("txt_bullets_num"))
      counter->GetComponent<Text>()->text = std::to_string(rounds) + "/" + std::to_string(kCapacity);
  }
  void Update() override {
    if (Object* flash = gameObject().parent()->findChild("flash")) {
      flash->GetComponent<SpriteRenderer>()->setEnabled(flashFrames > 0);
      if (flashFrames > 0) --flashFrames;
    }
  }
  static OpTable MakeOps() { return {{"OnTouchDown", &FixtureTrigger::OnTouchDown}}; }
};

// A slide handle: follows the finger along x, up to 0.6 back from where it rests.
class FollowFinger : public Component {
  ENG_COMPONENT(FollowFinger)
 public:
  float rest = 0, grab = 0;
  void Awake() override { rest = gameObject().localPosition().x; }
  void OnTouchDown() { grab = gameObject().localPosition().x - finger(); }
  void OnTouchDrag() {
    glm::vec3 p = gameObject().localPosition();
    gameObject().setLocalPosition({std::clamp(finger() + grab, rest - 0.6f, rest), p.y, p.z});
  }
  static OpTable MakeOps() {
    return {{"OnTouchDown", &FollowFinger::OnTouchDown}, {"OnTouchDrag", &FollowFinger::OnTouchDrag}};
  }

 private:
  static float finger() {
    return Camera::main()->screenToWorldPoint(glm::vec3(Input::pointerPosition(), 10.f)).x;
  }
};

class Language : public Component {
  ENG_COMPONENT(Language)
 public:
  void SetLanguage(std::string name) {
    if (Object* t = Find("txt_language")) t->GetComponent<Text>()->text = name;
  }
  static OpTable MakeOps() { return {{"SetLanguage", &Language::SetLanguage}}; }
};

Object* weapon(float length, Color metal) {
  Object* root = CreateObject("weapon");
  part("slide", root, {0, 0.6f, 0}, {length, 1.f}, PartKind::Metal, metal);
  part("grip", root, {length * 0.3f, -0.7f, 0}, {1.f, 2.f}, PartKind::Grip, {0.45f, 0.28f, 0.15f, 1});
  part("magazine", root, {length * 0.3f, -1.9f, 0.1f}, {0.8f, 1.2f}, PartKind::Magazine,
       {0.2f, 0.2f, 0.25f, 1});
  Object* trigger =
      part("trigger", root, {0, -0.4f, -0.1f}, {0.4f, 0.6f}, PartKind::Metal, {0.8f, 0.8f, 0.85f, 1});
  trigger->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(0.8f, 0.8f, 1.f));
  trigger->AddComponent<FixtureTrigger>();
  Object* handle = part("rel_button", root, {length / 2 - 0.3f, 0.6f, -0.2f}, {0.5f, 0.8f}, PartKind::Grip,
                        {0.7f, 0.7f, 0.75f, 1});
  handle->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(0.5f, 0.8f, 1.f));
  handle->AddComponent<FollowFinger>();
  Object* flash = part("flash", root, {-length / 2 - 0.8f, 0.6f, -0.2f}, {1.6f, 1.6f}, PartKind::Flash,
                       {1, 0.85f, 0.2f, 1});
  flash->GetComponent<SpriteRenderer>()->setEnabled(false);
  return root;
}

void mainScene() {
  camera({0.16f, 0.2f, 0.26f, 1});
  Object* holder = CreateObject("MasterParent");
  holder->setLocalPosition({0, 0, -3});
  Object* gun = Instantiate(row0, {0, 0, -1}, glm::quat(1, 0, 0, 0), holder);
  std::string name = row0.substr(row0.find('/') + 1);
  Object* ui = canvas();
  label("txt_gun_name", ui, {0, 440}, name);
  label("txt_bullets_num", ui, {760, 440}, "30/30");
  label("txt_language", ui, {0, -440}, "local_en");
  button("btn_back", ui, {-760, 440}, "Back", {0.9f, 0.9f, 0.95f, 1}, [] { E().loadScene(0); });
  button("btn_video", ui, {760, -440}, "Video", {0.9f, 0.7f, 0.3f, 1},
         [] { HostBridge::call("ShowVideo", "menu"); });
  CreateObject("_LNG")->AddComponent<Language>();
  (void)gun;
}

void loaderScene() {
  camera({0.08f, 0.08f, 0.12f, 1});
  Object* ui = canvas();
  label("txt_loading", ui, {0, 120}, "Loading");
  button("btn_continue", ui, {0, -100}, "Continue", {0.3f, 0.8f, 0.4f, 1}, [] { E().loadScene("main"); });
}

}  // namespace

app::Game game() {
  app::Game g;
  g.content = [](Engine& e) {
    row0 = "weapons/pistol";
    e.registerScene(0, "loader", loaderScene);
    e.registerScene(1, "main", mainScene);
    e.registerTemplate("weapons/pistol", [] { return weapon(3.f, {0.55f, 0.57f, 0.6f, 1}); });
    e.registerTemplate("weapons/rifle", [] { return weapon(6.f, {0.35f, 0.4f, 0.35f, 1}); });
  };
  // The phone answers a video by switching the language half a second later.
  g.phone = [](DesktopHost& host) {
    host.onCall("ShowVideo", [](const std::optional<std::string>&) {
      return std::vector<DesktopHost::Reply>{{0.5, {"_LNG", "SetLanguage", "local_video"}}};
    });
  };
  g.useTemplate = [](Engine& e, const std::string& name, std::string& why) {
    if (!e.hasTemplate(name)) {
      why = "no weapon template named '" + name + "'";
      return false;
    }
    row0 = name;
    return true;
  };
  return g;
}

}  // namespace fixture
