// The levers of the shotgun and machine-gun sets, on a weapon that carries
// only its lever (and, for set B, both selectors), shown in the gun view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "mechanism/machine_gun_a/swipe_horiz_mg.h"
#include "mechanism/machine_gun_b/set_b_levers.h"
#include "mechanism/shotgun/swipe_lock_shotgun.h"
#include "shell/tool_buttons.h"
#include "weapon_kit.h"

using namespace eng;

namespace {

// Takes the haptic pulses the set-A lever sends to "clip".
class PulseCounter : public Component {
  ENG_COMPONENT(PulseCounter)
 public:
  int pulses = 0;
  void HapticsOn(int) { ++pulses; }
  // The lever sends its pulse by name, and this table is what ties the name to the method.
  static OpTable MakeOps() { return {{"HapticsOn", &PulseCounter::HapticsOn}}; }
};

// A short clip with a real turn of 30° in it, so a lever has something to play and is done after
// 0.1 s.
std::shared_ptr<AnimationClip> turn(const std::string& name) {
  auto c = std::make_shared<AnimationClip>(name, 0.1f);
  c->rotation("", {{0, {0, 0, 0}}, {0.1f, {0, 0, 30}}});
  return c;
}

// A weapon of one lever on "lock", bound to button 3; `addLevers` adds the
// lever components in the order they start.
template <class AddLevers>
void registerLeverWeapon(Engine& e, const std::string& name, AddLevers addLevers) {
  // The builder runs later, when the weapon is shown, so it holds its own copies of the name and
  // of `addLevers`.
  e.registerTemplate("Weapons/" + name, [name, addLevers] {
    Object* root = CreateObject(name);
    auto* tools = root->AddComponent<_toolScript>();
    Object* lock = CreateObject("lock", root);
    lock->setLocalPosition({0, 0, -0.3f});
    lock->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(0.6f, 0.6f, 0.2f));
    auto* anim = lock->AddComponent<Animation>();
    // The lever's own clips and the states on "Kocnica" are two separate sets with partly
    // different names; a lever added by a test finds either kind in place.
    for (const char* c : {"locked_auto", "semi_auto", "fullauto_semi", "fullauto_locked"})
      anim->addClip(turn(c));
    lock->AddComponent<AudioSource>();
    Object* kocnica = CreateObject("Kocnica", root);
    auto* states = kocnica->AddComponent<Animator>();
    for (const char* s : {"locked_auto", "auto_semi", "semi_auto", "auto_locked"})
      states->addState(s, turn(s));
    CreateObject("clip", root)->AddComponent<PulseCounter>();
    // Called once the collider, the animations, the audio source and "clip" exist, so a lever can
    // look them up as soon as it is added.
    addLevers(*lock);
    // This link is how button 3 reaches the lever.
    tools->scrLOCK = lock;
    return root;
  });
}

// The clips are named after the fields they fill, so a test can tell by name which of the two was
// played.
template <class T>
void withSounds(T* lever) {
  auto& audio = E().need<AudioModule>();
  lever->on = audio.addClip("on", 0.1);
  lever->off = audio.addClip("off", 0.1);
}

// Shows a weapon with just the lever under test, then moves it by swipes at chosen angles or by
// button 3 and reads its static flags, sounds and trace lines. The order in showLever matters: the
// engine is started, the template registered, and only then the weapon shown.
struct Levers : kit::WeaponTest {
  template <class AddLevers>
  void showLever(const std::string& name, AddLevers add) {
    start();
    registerLeverWeapon(d.engine(), name, add);
    view().oruzja[0] = "Weapons/" + name;
    showBound(0);
  }
  // Degrees run counter-clockwise from the right: 0 is right, 90 up, 180 left and 270 down, with
  // 90 pixels for each swipe.
  void swipeDeg(float degrees) {
    float r = glm::radians(degrees);
    swipe("lock", glm::vec2(std::cos(r), std::sin(r)) * 90.f);
  }
};

TEST_F(Levers, TheSelectorOfSetBStepsOnePositionPerVerticalSwipe) {
  showLever("KalasOnly", [](Object& lock) { withSounds(lock.AddComponent<kalasLock>()); });
  struct Step {
    float degrees;
    bool safe, automatic, semi;
    const char* sound;
  };
  // Each row starts from the position the row before left. "on" sounds when the selector moves and
  // "off" when it is already at that end; a level swipe makes no sound.
  for (const Step s : {Step{90, true, false, false, "off"}, Step{270, false, true, false, "on"},
                       Step{270, false, false, true, "on"}, Step{270, false, false, true, "off"},
                       Step{90, false, true, false, "on"}, Step{90, true, false, false, "on"},
                       Step{0, true, false, false, nullptr}}) {
    clearRecords();
    swipeDeg(s.degrees);
    SCOPED_TRACE(s.degrees);
    EXPECT_EQ(kalasLock::locked, s.safe);
    EXPECT_EQ(kalasLock::auto_, s.automatic);
    EXPECT_EQ(kalasLock::semi, s.semi);
    EXPECT_EQ(sounds("on") + sounds("off"), s.sound ? 1 : 0);
    if (s.sound) {
      EXPECT_EQ(sounds(s.sound), 1);
    }
  }
  EXPECT_TRUE(mg_swipeHoriz::locked) << "the selector's creation puts the other safety on";
}

TEST_F(Levers, TheSafetyOfSetBHasADeadBandAndButtonThreeMovesItOnce) {
  showLever("MgSafety", [](Object& lock) { withSounds(lock.AddComponent<mg_swipeHoriz>()); });
  // A swipe this far from level falls in the dead band, so there is neither a move nor a sound.
  swipeDeg(149);  // 31° above the horizontal, to the left
  EXPECT_TRUE(mg_swipeHoriz::locked);
  EXPECT_EQ(sounds("on") + sounds("off"), 0);
  tapButton(3);
  EXPECT_FALSE(mg_swipeHoriz::locked);
  EXPECT_EQ(sounds("on"), 1) << "the release does nothing";
}

TEST(SetBSelectors, TheLaterCreatedSelectorsWritesStand) {
  struct Case {
    bool selectorFirst;
    bool safetyLocked, selectorLocked;
  };
  // Both levers write both safeties as they start. With lockFree the safety's lever leaves them
  // off, while the selector leaves them on, so whichever starts last decides both flags.
  for (const Case c : {Case{true, false, false}, Case{false, true, true}}) {
    kit::Weapon w;
    w.start();
    // The order is copied into the lambda, because the template outlives this call.
    registerLeverWeapon(w.d.engine(), "Both", [first = c.selectorFirst](Object& lock) {
      if (first) lock.AddComponent<kalasLock>();
      lock.AddComponent<mg_swipeHoriz>()->lockFree = true;
      if (!first) lock.AddComponent<kalasLock>();
    });
    w.view().oruzja[0] = "Weapons/Both";
    w.showBound(0);
    EXPECT_EQ(mg_swipeHoriz::locked, c.safetyLocked) << c.selectorFirst;
    EXPECT_EQ(kalasLock::locked, c.selectorLocked) << c.selectorFirst;
  }
}

TEST_F(Levers, TheShotgunSafetyMovesTheHolderOnlyWhenTheButtonTakesItOff) {
  showLever("ShotgunSafety", [](Object& lock) {
    auto* l = lock.AddComponent<swipeLockShotgun>();
    withSounds(l);
    l->zoomLock = true;
    // Two different targets, so the final check also shows which one was used.
    l->movePosOnZoom = {0.5f, 0.2f, 1};
    l->movePosOnZoom43 = {0.3f, 0.2f, 1};
  });
  Object& holder = d.require("MasterParent_drag");
  const glm::vec3 home = holder.position();
  swipeDeg(180);
  d.seconds(0.3);
  EXPECT_FALSE(swipeLockShotgun::locked);
  // The swipe took the safety off too, but only the button may move the holder.
  EXPECT_EQ(holder.position(), home);
  EXPECT_TRUE(d.logged("  LEVO   "));
  swipeDeg(0);
  d.seconds(0.2);
  ASSERT_TRUE(swipeLockShotgun::locked);
  // The swipe back put the safety on again, so this press is one that takes it off.
  tapButton(3);
  d.seconds(0.2);
  EXPECT_FALSE(swipeLockShotgun::locked);
  EXPECT_EQ(holder.position(), glm::vec3(0.5f, 0.2f, 1));
}

TEST_F(Levers, SetAButtonThreeWorksTheSafetyAloneAndEachMovePulses) {
  showLever("MgALever", [](Object& lock) {
    auto* l = lock.AddComponent<swipeHoriz_MG>();
    withSounds(l);
    l->threeStates = true;
    l->lockedsnd = E().need<AudioModule>().addClip("lockedsnd", 0.1);
  });
  // Bound to the field itself, so it follows the count as the lever pulses.
  auto& pulses = d.require("clip").RequireComponent<PulseCounter>().pulses;
  tapButton(3);
  EXPECT_FALSE(swipeHoriz_MG::locked);
  swipeDeg(180);  // semi to full by a swipe
  EXPECT_TRUE(swipeHoriz_MG::fAutob);
  tapButton(3);  // in full automatic the button finds nothing settled to apply
  EXPECT_TRUE(swipeHoriz_MG::fAutob);
  EXPECT_FALSE(swipeHoriz_MG::locked);
  // One pulse for safe to semi and one for semi to full; the last press moved nothing and adds
  // none.
  EXPECT_EQ(pulses, 2);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Levers, SetAThreePositionSwipesEachWriteTheirTraceLine) {
  showLever("MgAThreeWay", [](Object& lock) {
    auto* l = lock.AddComponent<swipeHoriz_MG>();
    withSounds(l);
    l->threeStates = true;
    l->lockedsnd = E().need<AudioModule>().addClip("lockedsnd", 0.1);
  });
  auto& lever = d.require("lock").RequireComponent<swipeHoriz_MG>();
  // The trace lines a swipe wrote.
  auto traced = [&](float degrees) {
    // Remembers the length of the log, so that only entries written by this swipe are read.
    const size_t from = Log::entries().size();
    swipeDeg(degrees);
    d.frame();  // settled at the end of the frame
    std::string lines;
    for (size_t i = from; i < Log::entries().size(); ++i)
      if (Log::entries()[i].message.find("!! ") != std::string::npos)
        lines += Log::entries()[i].message + "|";
    // Every line found ends in a bar, so a swipe that traced twice would not match the single line
    // expected.
    return lines;
  };
  enum : int { Safe, Semi, Full };
  // Full is what remains when the first two flags are false; fAutob itself is not read, so a lever
  // with no position at all would also read as Full.
  auto position = [] { return swipeHoriz_MG::locked ? Safe : swipeHoriz_MG::auto_ ? Semi : Full; };
  struct Step {
    bool xm8;
    float degrees;
    const char* line;
    int then;
  };
  // The rows form one walk through the positions, each starting where the last ended. A swipe down
  // from semi stays in semi without xm8 and goes to full with it, though both write the same trace
  // line, so `then` has to be checked as well.
  for (const Step s : {
           Step{false, 180, "  Locked  -   Semi Auto   !! ", Semi},
           Step{false, 270, "  Semi Auto  -   Semi Auto   !! ", Semi},
           Step{false, 180, "  Semi Auto  -   Full Auto   !! ", Full},
           Step{false, 90, "  FULL Auto    !! ", Full},
           Step{false, 180, "        FULL AUTO   !! ", Full},
           Step{false, 270, "        FULL AUTO  -  SEMI AUTO   !! ", Semi},
           Step{false, 180, "  Semi Auto  -   Full Auto   !! ", Full},
           Step{false, 0, "  FULL Auto - Semi Auto   !! ", Semi},
           Step{false, 0, "   Auto -  LockedOn   !! ", Safe},
           Step{false, 90, "  locked   !! ", Safe},
           Step{false, 270, "  Locked  -   Semi Auto   !! ", Semi},
           Step{false, 90, "   auto -  LockedOn   !! ", Safe},
           Step{true, 270, "  Locked  -   Semi Auto   !! ", Semi},
           Step{true, 270, "  Semi Auto  -   Semi Auto   !! ", Full},
           Step{true, 270, "  fAutob   !! ", Full},
       }) {
    lever.xm8 = s.xm8;
    SCOPED_TRACE(s.line);
    EXPECT_EQ(traced(s.degrees), std::string(s.line) + "|");
    EXPECT_EQ(position(), s.then);
  }
  // With no flag set the lever matches no position and takes its last branch.
  swipeHoriz_MG::locked = swipeHoriz_MG::auto_ = swipeHoriz_MG::fAutob = false;
  EXPECT_EQ(traced(0), "  ELSE   !! |") << "no position at all";
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
