#include "content/sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/sound_output.h"
#include "menu_kit.h"
#include "minigames/ball_shoot/ball_shoot_main.h"
#include "minigames/frame/game_profile.h"
#include "minigames/frame/mini_game_frame.h"
#include "shell/settings_flags.h"

using namespace eng;

namespace {

// Every clip the game registers: its scenes built, and a copy of every
// template made (out of play, under a switched-off holder), as weapon
// builders register their clips when a weapon is made.
std::map<std::string, double> everyClip(TestDriver& d) {
  for (int scene = 0; scene < 32; ++scene) {
    if (!d.engine().hasScene(scene)) continue;
    d.load(scene);
    d.frame();
  }
  Object* holder = CreateObject("holder");
  holder->SetActive(false);
  for (const std::string& path : d.engine().templatePaths()) d.engine().instantiateUnder(path, holder);
  std::map<std::string, double> clips;
  for (const auto& [name, clip] : d.engine().need<AudioModule>().clips()) clips[name] = clip->length;
  return clips;
}

TEST(Sounds, EveryClipTheGameRegistersHasASoundOfItsOwn) {
  TestDriver d{content::RegisterAll};
  std::map<std::string, double> clips = everyClip(d);
  ASSERT_GT(clips.size(), 30u);
  SoundOutput out(content::soundRecipe);
  out.prepare();
  EXPECT_EQ(out.neutral(), std::vector<std::string>{}) << "clips that would only click";

  std::set<std::string> kinds;
  for (const content::SoundKind& k : content::soundKinds())
    EXPECT_TRUE(kinds.insert(k.name).second) << k.name;
  for (const content::ClipSound& c : content::clipSounds())
    EXPECT_TRUE(kinds.count(c.kind)) << c.clip << " names no kind: " << c.kind;
}

TEST(Sounds, EachSoundFillsItsClipsLengthAudiblyAndNeverClips) {
  TestDriver d{content::RegisterAll};
  std::vector<std::pair<std::string, double>> renders;
  for (const auto& [name, length] : everyClip(d)) renders.emplace_back(name, length);
  for (const content::SoundKind& k : content::soundKinds()) renders.emplace_back(k.name, 1.0);
  for (const auto& [name, length] : renders) {
    const SoundRecipe* recipe = content::soundRecipe(name);
    for (const content::SoundKind& k : content::soundKinds())
      if (name == k.name) recipe = &k.recipe;
    ASSERT_NE(recipe, nullptr) << name;
    std::vector<float> s = renderSound(*recipe, length, name);
    const int rate = renderRate(*recipe);
    EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(length * rate))) << name;
    // Heard: its loudest 10 ms are well above a whisper.
    const size_t window = std::min<size_t>(s.size(), static_cast<size_t>(rate / 100));
    double energy = 0, loudest = 0;
    float peak = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      ASSERT_TRUE(std::isfinite(s[i])) << name << " at " << i;
      energy += static_cast<double>(s[i]) * s[i];
      if (i >= window) energy -= static_cast<double>(s[i - window]) * s[i - window];
      loudest = std::max(loudest, energy);
      peak = std::max(peak, std::abs(s[i]));
    }
    EXPECT_GT(std::sqrt(loudest / static_cast<double>(window)), 0.05) << name << " is too quiet to hear";
    EXPECT_LT(peak, 1.f) << name;
  }
}

// The game heard through a mixer the test drains.
struct Listening {
  SoundOutput out{content::soundRecipe};
  // The clips sounding after the last frame, at what rate.
  std::map<std::string, float> sounding() {
    out.frame();
    std::vector<float> buffer(480);
    out.mixer().mix(buffer.data(), 480, 1);
    out.mixer().mix(buffer.data(), 480, 1);
    std::map<std::string, float> clips;
    for (const auto& v : out.mixer().voices())
      if (v.gain * v.scale > 0) clips[v.clip->name] = v.rate;
    return clips;
  }
};

void storeFlags(std::initializer_list<size_t> on) {
  std::vector<bool> flags(20, false);
  for (size_t f : on) flags[f] = true;
  StoredArrays::writeBools("checkKontrole", flags);
}

TEST(Sounds, TheMenuMusicIsHeardOnlyWithItsSetting) {
  for (bool music : {true, false}) {
    kit::MenuStage t;
    Listening ear;
    if (music)
      storeFlags({Flag::kMenuMusic});
    else
      storeFlags({});
    t.startMenu();
    t.d.seconds(1.5);
    EXPECT_EQ(ear.sounding().count("MenuMusic"), music ? 1u : 0u) << (music ? "on" : "off");
  }
}

TEST(Sounds, AMiniGamesMusicAndEffectsAreHeardOnlyWhileTheirSettingsAllowThem) {
  for (int off : {0, 1}) {
    TestDriver d{content::RegisterAll};
    Listening ear;
    d.store().setInt(minigames::key::musicOn, off);       // nonzero: no music
    d.store().setInt(minigames::key::effectsOn, off);     // nonzero: the effects are muted
    d.store().setInt(minigames::key::prviUlazStanje, 1);  // launched from the mini-games panel
    d.load(minigames::kBallShoot.scene);
    d.seconds(0.45);  // the menu-in sound comes a third of a second after the scene
    auto heard = ear.sounding();
    EXPECT_EQ(heard.count("mg_music"), off ? 0u : 1u) << off;
    EXPECT_EQ(heard.count("mg_menu_in"), off ? 0u : 1u) << off;
    // Game over plays its clip whatever the setting; a muted source keeps it silent.
    auto& frame = FindObjectOfType<BallShootMain>()->frame;
    frame.playEffect(frame.gameOverSound);
    d.frame();
    EXPECT_EQ(ear.sounding().count("mg_game_over"), off ? 0u : 1u) << off;
  }
}

TEST(Sounds, TheAmbienceIsHeardByItsSettingsAndSlowsWithTheGame) {
  kit::MenuStage t;
  Listening ear;
  storeFlags({Flag::kAmbience0 + 1, Flag::kAmbience4});
  t.d.store().setFloat(kSliderKey, 6);  // 30 % speed: every sound at the lowest pitch, half
  t.startMenu();
  t.showBound(0);
  auto heard = ear.sounding();
  EXPECT_EQ(heard.count("Ambience_Birds"), 0u);
  ASSERT_EQ(heard.count("Ambience_Wind"), 1u);
  ASSERT_EQ(heard.count("Ambience_Night"), 1u);
  EXPECT_FLOAT_EQ(heard["Ambience_Wind"], 0.5f);

  storeFlags({Flag::kAmbience0});
  t.d.engine().sendMessage(t.d.find("_init"), "init_obj_after_settings");
  t.d.frame();
  heard = ear.sounding();
  EXPECT_EQ(heard.count("Ambience_Wind"), 0u);
  EXPECT_EQ(heard.count("Ambience_Night"), 0u);
  EXPECT_EQ(heard.count("Ambience_Birds"), 1u);
}

}  // namespace
