/*
 * Defines a small game for the app's tests: a loader scene and a main scene with one weapon, a
 * screen of labels and controls, and scripted answers from the phone. game() hands these over as
 * callbacks, and row0 carries the chosen weapon from useTemplate to mainScene. The components
 * reach labels and weapon parts by object name while the game runs, so the names given when
 * building are links that must be kept in step. Choosing a weapon has to come before the main
 * scene is built, because row0 is read at that moment.
 */
#include "fixture.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/date.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

using namespace eng;

namespace fixture {

namespace {

// The template the main scene instantiates. It outlives a single engine, so content resets it when
// a game is set up.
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

// Makes a centred white caption. Several are created empty and serve as slots that components fill
// in later by name.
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

// Builds a coloured plate that runs click when pressed. The caption is a child named after the
// button with "_label" added, so it can be found apart from the button, and it is recoloured from
// the label's white to near black.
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

// A control on a dark plate of the labels' size.
Object* plate(const std::string& name, Object* parent, glm::vec2 at) {
  Object* o = CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->setSize({400, 60});
  rt->setAnchoredPosition(at);
  o->AddComponent<Image>()->color = {0.25f, 0.25f, 0.3f, 1};
  return o;
}

// A name field: the name is logged when the edit ends.
Object* nameField(const std::string& name, Object* parent, glm::vec2 at) {
  Object* o = plate(name, parent, at);
  auto* shown = o->AddComponent<Text>("YOUR NAME");
  shown->fontSize = 36;
  shown->color = {1, 1, 1, 1};
  // Keeps the text out of pointer hits, leaving them to the plate it is drawn on.
  shown->raycastTarget = false;
  auto* field = o->AddComponent<InputField>();
  // The field's value and the text shown are set separately, so they start out with the same
  // words.
  field->text = "YOUR NAME";
  field->onEndEdit.addListener([](const std::string& text) { Log::info("named " + text); });
  return o;
}

// The colour is given to the sprite and again as the placeholder colour. The name matters beyond
// display: FixtureTrigger looks up "slide", "smoke" and "flash" among its siblings.
Object* part(const std::string& name, Object* parent, glm::vec3 at, glm::vec2 size, PartKind kind,
             Color colour) {
  Object* o = CreateObject(name, parent);
  o->setLocalPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>(makeSolidSprite(name, size, colour));
  r->setKind(kind);
  r->setPlaceholderColor(colour);
  return o;
}

// Fires a round each time it is pressed: the counter goes down, the shot
// sounds, the smoke gives off a burst, the slide plays its clip and the
// muzzle flashes for a few frames.
class FixtureTrigger : public Component {
  ENG_COMPONENT(FixtureTrigger)
 public:
  int rounds = kCapacity;
  int flashFrames = 0;
  void OnTouchDown() {
    // An empty weapon does nothing at all: no log line, sound, flash or count, and rounds cannot
    // go below zero.
    if (rounds == 0) return;
    --rounds;
    // Lasts four updates: Update shows the flash at 4, 3, 2 and 1, counting down each time, and
    // hides it at 0. Another shot in between starts the four again.
    flashFrames = 4;
    Log::info("bang");
    if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->play();
    // The trigger must have a parent, since the other parts are its siblings under the weapon's
    // root. A sibling that is absent is skipped, but one that is found must carry the expected
    // component.
    if (Object* smoke = gameObject().parent()->findChild("smoke"))
      smoke->GetComponent<ParticleSystem>()->emit(5);
    if (Object* slide = gameObject().parent()->findChild("slide"))
      slide->GetComponent<Animation>()->play("slide_back");
    Prefs().setInt("shots", Prefs().getInt("shots") + 1);  // saved at quit
    // The counter belongs to the UI and not to the weapon, so it is looked up by name in the whole
    // scene; without one the shot still counts.
    if (Object* counter = Find("txt_bullets_num"))
      counter->GetComponent<Text>()->text = std::to_string(rounds) + "/" + std::to_string(kCapacity);
  }
  void Update() override {
    if (Object* flash = gameObject().parent()->findChild("flash")) {
      flash->GetComponent<SpriteRenderer>()->setEnabled(flashFrames > 0);
      if (flashFrames > 0) --flashFrames;
    }
  }
  // Lets the touch handler be called by its name.
  static OpTable MakeOps() { return {{"OnTouchDown", &FixtureTrigger::OnTouchDown}}; }
};

// A slide handle: follows the finger along x, up to 0.6 back from where it rests.
class FollowFinger : public Component {
  ENG_COMPONENT(FollowFinger)
 public:
  float rest = 0, grab = 0;
  // The resting place is taken from the position part() set before this component was added.
  // Moving the handle before Awake would move the whole range of travel.
  void Awake() override { rest = gameObject().localPosition().x; }
  // Remembers how far the handle is from the finger, so it does not jump to the finger when
  // touched. One x is local and the other in the world, but a constant shift of the parents
  // cancels out when grab is added back.
  void OnTouchDown() { grab = gameObject().localPosition().x - finger(); }
  void OnTouchDrag() {
    glm::vec3 p = gameObject().localPosition();
    // On the pistol rest is 3 / 2 - 0.3 = 1.2, so x stays within 0.6..1.2. Touched at 1.1, grab is
    // 0.1; a finger at 0.7 gives 0.8, and one at 0.2 gives 0.3, which is held at 0.6.
    gameObject().setLocalPosition({std::clamp(finger() + grab, rest - 0.6f, rest), p.y, p.z});
  }
  static OpTable MakeOps() {
    return {{"OnTouchDown", &FollowFinger::OnTouchDown}, {"OnTouchDrag", &FollowFinger::OnTouchDrag}};
  }

 private:
  static float finger() {
    // The depth of 10 is measured from the camera, which stands at z = -10, so the point lies on
    // the plane z = 0.
    return Camera::main()->screenToWorldPoint(glm::vec3(Input::pointerPosition(), 10.f)).x;
  }
};

// What the phone, the accelerometer, the wall clock and the fingers say,
// shown on labels; the back key leads to the loader.
class Readouts : public Component {
  ENG_COMPONENT(Readouts)
 public:
  // Rewrites the labels on each update, so a test reads current values after a frame. The date is
  // the first ten characters of the clock's text.
  void Update() override {
    glm::vec3 g = Input::acceleration();
    show("txt_tilt", number(g.x) + " " + number(g.y) + " " + number(g.z));
    show("txt_date", Now().text().substr(0, 10));
    show("txt_touches", std::to_string(Input::touchCount()));
    if (Input::keyDown(Key::Back)) E().loadScene(0);
  }
  // Static, so it can serve directly as a button's click function. The phone is asked at the
  // moment of the press, not on each update.
  static void askForAnAd() {
    show("txt_ad", HostBridge::callBool("IsNativeAdLoaded") ? "ad ready" : "no ad");
  }
  static OpTable MakeOps() { return {}; }

 private:
  // Shortens the six decimals of to_string: 0.5 goes from "0.500000" to "0.5", and 1 from
  // "1.000000" through "1." to "1". The point stops the trimming, so 10 keeps its own zero. A tiny
  // negative value ends as "-0" and is shown as "0".
  static std::string number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
  }
  // A label that is not in the scene is passed over, but an object found under the name must have
  // a Text.
  static void show(const char* label, const std::string& text) {
    if (Object* t = Find(label)) t->GetComponent<Text>()->text = text;
  }
};

class Language : public Component {
  ENG_COMPONENT(Language)
 public:
  // Called by name with the phone's reply; the word is shown exactly as it arrives.
  void SetLanguage(std::string name) {
    if (Object* t = Find("txt_language")) t->GetComponent<Text>()->text = name;
  }
  static OpTable MakeOps() { return {{"SetLanguage", &Language::SetLanguage}}; }
};

// Lays the parts out in proportion to the length, so one function serves both the pistol (3) and
// the rifle (6). Smaller z is nearer the camera: the handle and flash at -0.2 stand in front of
// the slide at 0, and the magazine at 0.1 behind the grip.
Object* weapon(float length, Color metal) {
  Object* root = CreateObject("weapon");
  part("slide", root, {0, 0.6f, 0}, {length, 1.f}, PartKind::Metal, metal);
  part("grip", root, {length * 0.3f, -0.7f, 0}, {1.f, 2.f}, PartKind::Grip, {0.45f, 0.28f, 0.15f, 1});
  part("magazine", root, {length * 0.3f, -1.9f, 0.1f}, {0.8f, 1.2f}, PartKind::Magazine,
       {0.2f, 0.2f, 0.25f, 1});
  Object* trigger =
      part("trigger", root, {0, -0.4f, -0.1f}, {0.4f, 0.6f}, PartKind::Metal, {0.8f, 0.8f, 0.85f, 1});
  // The touch box is 0.8 x 0.8, larger than the 0.4 x 0.6 part that is seen, so a near miss still
  // fires.
  trigger->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(0.8f, 0.8f, 1.f));
  trigger->AddComponent<FixtureTrigger>();
  trigger->AddComponent<AudioSource>()->setClip(E().need<AudioModule>().addClip("GunShot", 0.4));
  root->findChild("slide")->AddComponent<Animation>()->addClip(
      std::make_shared<AnimationClip>("slide_back", 0.2f));
  CreateObject("smoke", root)->AddComponent<ParticleSystem>();
  CreateObject("sight", root)->setLocalEulerAngles({0, 0, 90});
  Object* handle = part("rel_button", root, {length / 2 - 0.3f, 0.6f, -0.2f}, {0.5f, 0.8f}, PartKind::Grip,
                        {0.7f, 0.7f, 0.75f, 1});
  handle->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(0.5f, 0.8f, 1.f));
  handle->AddComponent<FollowFinger>();
  // The flash is 1.6 wide and centred 0.8 beyond the slide's end, so it just touches it: for
  // length 3 it is centred at -2.3 and reaches -1.5.
  Object* flash = part("flash", root, {-length / 2 - 0.8f, 0.6f, -0.2f}, {1.6f, 1.6f}, PartKind::Flash,
                       {1, 0.85f, 0.2f, 1});
  // Switched off here so that it is hidden even before the trigger's first Update.
  flash->GetComponent<SpriteRenderer>()->setEnabled(false);
  return root;
}

void mainScene() {
  camera({0.16f, 0.2f, 0.26f, 1});
  Object* holder = CreateObject("MasterParent");
  holder->setLocalPosition({0, 0, -3});
  // The quaternion's first number is w, so this is no rotation at all.
  Object* gun = Instantiate(row0, {0, 0, -1}, glm::quat(1, 0, 0, 0), holder);
  // Keeps what follows the slash: "weapons/pistol" gives "pistol". With no slash, find returns
  // npos, adding one wraps to 0, and the whole name is used.
  std::string name = row0.substr(row0.find('/') + 1);
  Object* ui = canvas();
  label("txt_gun_name", ui, {0, 440}, name);
  // Fixed text until the first shot, when the trigger rewrites it from its own count.
  label("txt_bullets_num", ui, {760, 440}, "30/30");
  label("txt_language", ui, {0, -440}, "local_en");
  button("btn_back", ui, {-760, 440}, "Back", {0.9f, 0.9f, 0.95f, 1}, [] { E().loadScene(0); });
  button("btn_video", ui, {760, -440}, "Video", {0.9f, 0.7f, 0.3f, 1},
         [] { HostBridge::call("ShowVideo", "menu"); });
  // The phone's reply to ShowVideo is addressed to this object by name, so the two must match.
  CreateObject("_LNG")->AddComponent<Language>();
  CreateObject("readouts")->AddComponent<Readouts>();
  (void)gun;
  label("txt_tilt", ui, {-600, 300}, "");
  label("txt_date", ui, {-600, 240}, "");
  label("txt_touches", ui, {-600, 180}, "");
  label("txt_ad", ui, {600, 300}, "");
  button("btn_ad", ui, {600, 200}, "Ad?", {0.8f, 0.8f, 0.8f, 1}, Readouts::askForAnAd);
  plate("tgl_tips", ui, {600, 100})->AddComponent<Toggle>(false);
  plate("sld_speed", ui, {600, 0})->AddComponent<Slider>(1.f, 20.f, 10.f, true);
  nameField("fld_name", ui, {600, -100});
  // Two captions of one name under two panels; the right one has a hidden hint.
  Object* left = label("panel_left", ui, {-600, -200}, "");
  // Both captions have the same name, so telling them apart takes the panel above them.
  label("caption", left, {0, 0}, "left");
  Object* right = label("panel_right", ui, {-600, -300}, "");
  label("caption", right, {0, 0}, "right");
  label("hint", right, {0, 60}, "a hint")->SetActive(false);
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
    // Without this, a weapon chosen for an earlier game in the same process would carry over.
    row0 = "weapons/pistol";
    e.registerScene(0, "loader", loaderScene);
    e.registerScene(1, "main", mainScene);
    // The builder runs when the template is instantiated, not here, so setting up the content
    // makes no objects.
    e.registerTemplate("weapons/pistol", [] { return weapon(3.f, {0.55f, 0.57f, 0.6f, 1}); });
    e.registerTemplate("weapons/rifle", [] { return weapon(6.f, {0.35f, 0.4f, 0.35f, 1}); });
  };
  // The phone answers a video by switching the language half a second later.
  g.phone = [](DesktopHost& host) {
    host.onCall("ShowVideo", [](const std::optional<std::string>&) {
      // Half a second after the call, SetLanguage is called on the object "_LNG" with
      // "local_video". The argument sent along with ShowVideo is ignored.
      return std::vector<DesktopHost::Reply>{{0.5, {"_LNG", "SetLanguage", "local_video"}}};
    });
  };
  // Accepts only a name the engine already has, so content must have run first. On an unknown name
  // it explains in why, returns false and leaves the earlier choice in place.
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
