// Seeded random play over every scene the game registers, as an impatient
// player and a badly behaved phone would: taps on controls and colliders,
// taps anywhere, holds with a second finger, drags, the back key and other
// keys, texts typed, host answers with odd texts, other screen sizes. No
// step may throw, no routine may fail to start, the program must not crash,
// and the store must open again afterwards. A scene added later is played
// without a change here.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/game.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/store.h"
#include "engine/testing/driver.h"
#include "engine/ui_controls.h"
#include "engine/ui_events.h"
#include "engine/ui_rect.h"
#include "engine/web.h"
#include "services/host_names.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr int kActions = 250;     // per scene and seed
constexpr int kActionsAway = 15;  // in another scene, before coming back
constexpr double kFrame = 1.0 / 60.0;

// What the phone may answer, to whichever object it names that takes it.
const char* const kHostObjects[] = {host_object::Ads,
                                    host_object::GameModeSelection,
                                    host_object::AdManager,
                                    host_object::NativeADControl,
                                    host_object::LeaderBoard,
                                    host_object::start_init,
                                    host_object::_initScript_globalVar,
                                    host_object::ZSound,
                                    host_object::Panel_Main_Menu2,
                                    host_object::LevelAsyncLoading,
                                    host_object::TextManager};
const char* const kHostAnswers[] = {host_answer::GivePremissionToCameraFromAS,
                                    host_answer::OpenNotifPanel,
                                    host_answer::InstalledApps,
                                    host_answer::nastaviContinueIzAS,
                                    host_answer::IzAS_statusRewardVideo,
                                    host_answer::IzAS_OdgledaoVideo,
                                    host_answer::onIncomplete,
                                    host_answer::TurnOnCS,
                                    host_answer::SetLanguage,
                                    host_answer::SetVideoTrue,
                                    host_answer::VideoEndedGood,
                                    host_answer::NoExitPanelAd,
                                    host_answer::SetNativeAdsPath,
                                    host_answer::GetNativeAdContent,
                                    host_answer::IsLogIn,
                                    host_answer::LogOut,
                                    host_answer::UpdatePic};

std::vector<std::string> oddTexts() {
  return {"",
          "true",
          "false",
          "ima",
          "0",
          "-1",
          "2147483648",
          "1e309",
          "NaN",
          " ",
          "\n",
          "*",
          "a*b*c*d*e",
          "**",
          "../../../etc/passwd",
          "/dev/zero",
          "fifo",
          "UserIcon",
          "local_en",
          "zz-ZZ",
          "%s%s%n",
          "\xc5\xbe\xc4\x91 \xf0\x9f\x98\x80",
          "\xff\xfe\xc3",
          "com.example.one*com.example.two",
          "market://details?id=com.example.game",
          std::string(30000, 'W'),
          std::string(3000, '*')};
}

const glm::ivec2 kScreens[] = {{1920, 1080}, {1440, 1080}, {2160, 1080}, {2400, 1080},
                               {1280, 720},  {1024, 768},  {2960, 1440}};

bool takesTouches(const Object& o) {
  for (Component* c : o.GetComponents<Component>())
    if (c->enabled() &&
        (dynamic_cast<ClickHandler*>(c) || dynamic_cast<PressHandler*>(c) || dynamic_cast<DragHandler*>(c)))
      return true;
  return false;
}

// One seeded run: the game as the program makes it (the desktop phone's
// answers, a real store in a folder of its own), one scene, random play.
class Soak {
 public:
  Soak(int scene, uint64_t seed)
      : scene_(scene),
        seed_(seed),
        rng_(scene * 1000003ull + seed),
        dir_(fs::temp_directory_path() /
             ("armsim-soak-" + std::to_string(::getpid()) + "-" + std::to_string(scene))) {
    fs::remove_all(dir_);
    // Pictures the phone names that never end: reading them must not wait.
    fs::create_directories(dir_ / "UserIcon");
    fs::create_directories(dir_ / "NativeAds");
    ::mkfifo((dir_ / "UserIcon" / "fifo.png").c_str(), 0600);
    ::mkfifo((dir_ / "NativeAds" / "mainImageNativeAd.png").c_str(), 0600);
    Log::clear();
  }
  ~Soak() {
    e_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string storePath() const { return (dir_ / "settings.db").string(); }

  // Plays; the first failure, with the actions that led to it, or nothing.
  std::string play() {
    start();
    int away = 0;
    for (int i = 0; i < kActions; ++i) {
      if (e().quitRequested()) {
        // The player starts the game again, on the store the last run saved.
        note("quits the game and starts it again");
        e_.reset();
        start();
      }
      // A way out is soon found; after a while there the player comes back
      // (to any scene but the loader, which the game shows once).
      if (scene_ != 0 && e().activeSceneIndex() != scene_ && ++away > kActionsAway) {
        note("comes back to scene " + std::to_string(scene_));
        e().loadScene(scene_);
        frames(1);
        away = 0;
      }
      act();
      if (std::string failure = failed(); !failure.empty()) return failure + "\nafter:\n" + recent();
    }
    e_->quit();
    e_.reset();
    return failed();
  }

 private:
  // The game as the program makes it, from the loader (whose survivors the
  // player always has) to the scene played.
  void start() {
    app::Game game = app::theGame();
    auto host = std::make_unique<DesktopHost>();
    if (game.phone) game.phone(*host);
    e_ = std::make_unique<Engine>(std::move(host), std::make_unique<SqliteStore>(storePath()),
                                  seed_ * 100 + ++runs_);
    e_->setDataDir(dir_.string());
    if (game.content) game.content(*e_);
    e_->need<Network>().use<FakeNetwork>();  // no browser opens
    e_->loadSceneNow(0);
    frames(1);
    if (scene_ != 0) e_->loadSceneNow(scene_);
  }
  Engine& e() { return *e_; }
  InputModule& in() { return e().need<InputModule>(); }
  int below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(below(static_cast<int>(v.size())))];
  }
  // As in script mode, a frame first waits for the downloads under way, so
  // that a seed plays the same way whatever the threads' pace.
  void step(double dt) {
    if (auto* web = e().module<Web>()) web->waitUntilIdle();
    e().step(dt);
  }
  void frames(int n) {
    for (int i = 0; i < n && e_; ++i) step(kFrame);
  }
  void note(std::string what) {
    done_.push_back("scene " + std::to_string(e().activeSceneIndex()) + ": " + std::move(what));
    if (done_.size() > 12) done_.erase(done_.begin());
  }
  std::string recent() const {
    std::string s;
    for (const auto& d : done_) s += "  " + d + "\n";
    return s;
  }

  bool onScreen(glm::vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(e().screen().width) &&
           p.y <= static_cast<float>(e().screen().height);
  }
  // Where a finger would go: a control, a collider, or anywhere.
  std::optional<std::pair<std::string, glm::vec2>> target(int kind) {
    std::vector<std::pair<std::string, glm::vec2>> found;
    e().forEachActive([&](Object& o) {
      if (kind == 0) {
        auto* rt = o.GetComponent<RectTransform>();
        if (rt && takesTouches(o) && onScreen(rt->screenRect().center()))
          found.emplace_back(o.name(), rt->screenRect().center());
      } else if (Camera* cam = Camera::main()) {
        std::optional<glm::vec3> at;
        if (auto* box = o.GetComponent<BoxCollider>(); box && box->enabled()) at = box->worldCenter();
        if (auto* shape = o.GetComponent<Collider2D>(); shape && shape->enabled())
          at = glm::vec3(shape->bounds().center, o.position().z);
        if (!at) return;
        glm::vec3 s = cam->worldToScreenPoint(*at);
        if (s.z > 0 && onScreen(glm::vec2(s))) found.emplace_back(o.name(), glm::vec2(s));
      }
    });
    if (kind == 2 || found.empty()) {
      glm::vec2 p(below(e().screen().width), below(e().screen().height));
      if (kind != 2 && found.empty()) return std::nullopt;
      return std::pair<std::string, glm::vec2>{"a point", p};
    }
    return pick(found);
  }

  void act() {
    int roll = below(100);
    if (roll < 30) return tap(0);
    if (roll < 45) return tap(1);
    if (roll < 50) return tap(2);
    if (roll < 57) return hold();
    if (roll < 67) return drag();
    if (roll < 73) return key(std::string(Key::Back));
    if (roll < 75) return key(below(2) ? "Space" : "R");
    if (roll < 84) return hostAnswer();
    if (roll < 87) return type();
    if (roll < 89) return screen();
    if (roll < 91) return stutter();
    int n = 1 + below(45);
    note("waits " + std::to_string(n) + " frames");
    frames(n);
  }

  void tap(int kind) {
    auto t = target(kind);
    if (!t) return;
    note("taps " + t->first);
    in().pointerDown(0, t->second);
    frames(1);
    in().pointerUp(0, t->second);
    frames(1);
    frames(below(3));  // the next tap may follow at once
  }
  // A finger held, and now and then a second finger's tap meanwhile.
  void hold() {
    auto t = target(below(2));
    if (!t) return;
    int n = 3 + below(40);
    note("holds " + t->first + " for " + std::to_string(n) + " frames");
    in().pointerDown(0, t->second);
    frames(n / 2);
    if (auto other = target(below(3)); other && below(2)) {
      note("and taps " + other->first + " with a second finger");
      in().pointerDown(1, other->second);
      frames(1);
      in().pointerUp(1, other->second);
    }
    frames(n - n / 2);
    in().pointerUp(0);
    frames(1);
  }
  void drag() {
    auto t = target(below(3));
    if (!t) return;
    glm::vec2 by(below(1201) - 600, below(801) - 400);
    int n = 2 + below(15);
    note("drags " + t->first + " by (" + std::to_string(static_cast<int>(by.x)) + ", " +
         std::to_string(static_cast<int>(by.y)) + ") in " + std::to_string(n) + " frames");
    in().pointerDown(0, t->second);
    frames(1);
    for (int i = 1; i <= n; ++i) {
      in().pointerMove(0, t->second + by * (static_cast<float>(i) / static_cast<float>(n)));
      frames(1);
    }
    in().pointerUp(0);
    frames(1);
  }
  void key(const std::string& name) {
    note("presses " + name);
    in().keyDown(name);
    frames(1);
    in().keyUp(name);
    frames(1);
  }
  void hostAnswer() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const char* object : kHostObjects) {
      Object* o = e().find(object);
      if (!o) continue;
      for (const char* answer : kHostAnswers)
        for (Component* c : o->GetComponents<Component>())
          if (c->ops().find(opId(answer))) {
            pairs.emplace_back(object, answer);
            break;
          }
    }
    if (pairs.empty()) return;
    auto [object, answer] = pick(pairs);
    const std::string text = pick(oddTexts());
    note("the phone answers " + object + "." + answer + "(\"" + text.substr(0, 40) + "\")");
    e().host().post({object, answer, text});
    frames(1);
  }
  void type() {
    std::vector<InputField*> fields;
    e().forEachActive([&](Object& o) {
      if (auto* f = o.GetComponent<InputField>()) fields.push_back(f);
    });
    if (fields.empty()) return;
    InputField* f = pick(fields);
    f->text = pick(oddTexts());
    note("types into " + f->gameObject().name());
    f->endEdit();
    frames(1);
  }
  // A slow phone: a few long frames, as the desktop allows (at most 0.25 s).
  void stutter() {
    int n = 1 + below(6);
    double dt = 0.05 + 0.2 * static_cast<double>(below(101)) / 100.0;
    note("stutters for " + std::to_string(n) + " frames of " + std::to_string(dt) + " s");
    for (int i = 0; i < n; ++i) step(dt);
  }
  void screen() {
    glm::ivec2 size = kScreens[below(static_cast<int>(std::size(kScreens)))];
    note("turns to a " + std::to_string(size.x) + " x " + std::to_string(size.y) + " screen");
    e().screen().width = size.x;
    e().screen().height = size.y;
    frames(1);
  }

  // Since the last look: an exception, a routine that could not start, a
  // store that could not be opened or saved.
  std::string failed() {
    const auto& log = Log::entries();
    for (; seen_ < log.size(); ++seen_) {
      const LogEntry& entry = log[seen_];
      auto says = [&](const char* text) { return entry.message.find(text) != std::string::npos; };
      bool error = entry.type == LogType::Error && (says("could not start") || says("settings"));
      if (entry.type == LogType::Exception || error)
        return "[" + std::string(logTypeName(entry.type)) + "] " + entry.message;
    }
    return "";
  }

  int scene_;
  uint64_t seed_;
  std::mt19937_64 rng_;
  fs::path dir_;
  std::unique_ptr<Engine> e_;
  std::vector<std::string> done_;
  size_t seen_ = 0;
  uint64_t runs_ = 0;
};

struct Case {
  int scene;
  uint64_t seed;
};
void PrintTo(const Case& c, std::ostream* os) { *os << "scene " << c.scene << ", seed " << c.seed; }

// Every scene the game registers, each with two seeds.
std::vector<Case> cases() {
  TestDriver d(app::theGame().content);
  std::vector<Case> out;
  for (int index : d.engine().sceneIndexes())
    for (uint64_t seed : {1u, 2u}) out.push_back({index, seed});
  return out;
}

class RandomPlay : public ::testing::TestWithParam<Case> {};

TEST_P(RandomPlay, NeverThrowsAndLeavesAStoreThatOpensAgain) {
  const Case& c = GetParam();
  std::string path;
  {
    Soak soak(c.scene, c.seed);
    path = soak.storePath();
    std::string failure = soak.play();
    EXPECT_EQ(failure, "") << "scene " << c.scene << ", seed " << c.seed;
    Log::clear();
    SqliteStore again(path);
    EXPECT_TRUE(again.persistent());
    EXPECT_EQ(Log::count(LogType::Error), 0u) << (Log::entries().empty() ? "" : Log::entries()[0].message);
    EXPECT_FALSE(fs::exists(path + ".damaged"));
  }
}

INSTANTIATE_TEST_SUITE_P(Game, RandomPlay, ::testing::ValuesIn(cases()), [](const auto& p) {
  return "Scene" + std::to_string(p.param.scene) + "Seed" + std::to_string(p.param.seed);
});

}  // namespace
