#include "app/desktop.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "app/frame_pacer.h"
#include "app/program.h"
#include "draw/painter.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui_events.h"

namespace app {

namespace {

// The game's screens are laid out for 1920 x 1080; the window starts at
// that size, or at the largest 16:9 size the display has room for.
constexpr int kStartWidth = 1920, kStartHeight = 1080;

SDL_Point startSize() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0)
    return {kStartWidth, kStartHeight};
  double fit =
      std::min({1.0, static_cast<double>(room.w) / kStartWidth, static_cast<double>(room.h) / kStartHeight});
  return {static_cast<int>(kStartWidth * fit), static_cast<int>(kStartHeight * fit)};
}
constexpr double kLongestFrame = 0.25;  // seconds; a stall is not played back at once

class Window {
 public:
  explicit Window(eng::Engine& e) : e_(e), in_(e.need<eng::InputModule>()) {}
  ~Window() {
    speaker_.close();  // before the mixer it drains goes
    sound_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool open(std::string& why) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches, not also as a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return why = SDL_GetError(), false;
    // Without a screen there is nothing to speed up, and the GL drivers keep
    // memory of every frame presented offscreen: draw in software there
    // (what the environment asks for still comes first).
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Point size = startSize();
    window_ = SDL_CreateWindow("armsim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return why = SDL_GetError(), false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return why = SDL_GetError(), false;
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
      refreshRate_ = mode.refresh_rate;
    painter_ = std::make_unique<draw::Painter>(renderer_);
    followSize();
    SDL_StopTextInput();  // until a text field is edited
    return true;
  }

  void openSound(const WindowSound& sound) {
    if (!sound.on) {
      eng::Log::info("Sound is off (--mute)");
      return;
    }
    sound_ = std::make_unique<eng::SoundOutput>(sound.recipes);
    std::string why;
    if (!speaker_.open(sound_->mixer(), why)) {
      eng::Log::warning("The game plays without sound: " + why);
      sound_.reset();
    }
  }

  void play() {
    e_.loadSceneNow(0);
    if (sound_) sound_->prepare();
    orientation_ = e_.screen().orientation;
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    FramePacer pacer(paceRate(refreshRate_, vsync_));
    while (true) {
      pacer.waitForNext();
      if (!takeEvents()) {
        e_.quit();
        return;
      }
      uint64_t now = SDL_GetPerformanceCounter();
      double dt = std::clamp(static_cast<double>(now - last) / freq, 0.0, kLongestFrame);
      last = now;
      e_.step(dt);
      if (sound_) sound_->frame();
      if (e_.quitRequested()) return;  // the game quit and saved itself
      followOrientation();
      followTextInput();
      // A still screen is presented once; the window keeps showing it.
      if (painter_->paint(e_, lost_)) SDL_RenderPresent(renderer_);
      lost_ = false;
    }
  }

 private:
  // False when the window was closed.
  bool takeEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT:
          return false;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followSize();
          lost_ = true;  // shown, uncovered or resized: drawn afresh
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          lost_ = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
          if (ev.type == SDL_MOUSEBUTTONDOWN)
            in_.pointerDown(kMouse, fromWindow(ev.button.x, ev.button.y));
          else
            in_.pointerUp(kMouse, fromWindow(ev.button.x, ev.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (ev.motion.which != SDL_TOUCH_MOUSEID)
            in_.pointerMove(kMouse, fromWindow(ev.motion.x, ev.motion.y));
          break;
        case SDL_FINGERDOWN:
          in_.pointerDown(finger(ev.tfinger.fingerId), fromTouch(ev.tfinger.x, ev.tfinger.y));
          break;
        case SDL_FINGERMOTION:
          in_.pointerMove(finger(ev.tfinger.fingerId), fromTouch(ev.tfinger.x, ev.tfinger.y));
          break;
        case SDL_FINGERUP:
          in_.pointerUp(finger(ev.tfinger.fingerId), fromTouch(ev.tfinger.x, ev.tfinger.y));
          fingers_.erase(ev.tfinger.fingerId);
          break;
        case SDL_TEXTINPUT:
          in_.typeText(ev.text.text);
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          if (ev.key.repeat) break;
          std::string name = ev.key.keysym.sym == SDLK_ESCAPE ? std::string(eng::Key::Back)
                                                              : SDL_GetKeyName(ev.key.keysym.sym);
          if (name.empty()) break;
          if (ev.type == SDL_KEYDOWN)
            in_.keyDown(name);
          else
            in_.keyUp(name);
          break;
        }
        default:
          break;
      }
    }
    return true;
  }

  // The engine sees the window's pixels, which a high-density display makes
  // more than its points.
  void followSize() {
    SDL_GetRendererOutputSize(renderer_, &e_.screen().width, &e_.screen().height);
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    pointScale_ = {static_cast<float>(e_.screen().width) / static_cast<float>(std::max(1, w)),
                   static_cast<float>(e_.screen().height) / static_cast<float>(std::max(1, h))};
  }

  // A new portrait or landscape request turns the window when it stands the other way.
  void followOrientation() {
    int wanted = e_.screen().orientation;
    if (wanted == orientation_) return;
    orientation_ = wanted;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    bool portrait = wanted == static_cast<int>(eng::Orientation::Portrait);
    bool landscape = wanted == static_cast<int>(eng::Orientation::LandscapeLeft);
    if ((portrait && w > h) || (landscape && h > w)) SDL_SetWindowSize(window_, h, w);
  }

  // The keyboard types text only while a text field is edited (a touch
  // screen shows its keyboard then).
  void followTextInput() {
    auto* ui = e_.module<eng::UiModule>();
    bool editing = ui && ui->editing();
    if (editing == typing_) return;
    typing_ = editing;
    if (editing)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }

  // Screen pixels have their origin at the bottom-left corner.
  glm::vec2 fromWindow(int x, int y) const {
    return {static_cast<float>(x) * pointScale_.x,
            static_cast<float>(e_.screen().height) - static_cast<float>(y) * pointScale_.y};
  }
  glm::vec2 fromTouch(float x, float y) const {
    return {x * static_cast<float>(e_.screen().width), (1.f - y) * static_cast<float>(e_.screen().height)};
  }
  int finger(SDL_FingerID id) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    int next = kMouse + 1;
    for (auto& [f, n] : fingers_) next = std::max(next, n + 1);
    return fingers_[id] = next;
  }

  static constexpr int kMouse = 0;
  eng::Engine& e_;
  eng::InputModule& in_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<draw::Painter> painter_;
  std::unique_ptr<eng::SoundOutput> sound_;
  SoundDevice speaker_;
  bool vsync_ = false;
  bool lost_ = true;     // the window's picture is to be drawn afresh
  int refreshRate_ = 0;  // unknown
  int orientation_ = 0;
  bool typing_ = false;
  glm::vec2 pointScale_{1.f};
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace

bool SoundDevice::open(eng::AudioMixer& mixer, std::string& why) {
  close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return why = SDL_GetError(), false;
  started_ = true;
  SDL_AudioSpec want{};
  want.freq = eng::kSoundRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = fill;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  // SDL converts to whatever the hardware takes, so the mixer always runs at 48 kHz.
  id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id_ == 0) {
    why = SDL_GetError();
    close();
    return false;
  }
  SDL_PauseAudioDevice(id_, 0);
  return true;
}

void SoundDevice::close() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  id_ = 0;
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  started_ = false;
}

void SoundDevice::fill(void* mixer, Uint8* stream, int bytes) {
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  static_cast<eng::AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames, 2);
}

int runWindow(eng::Engine& e, std::ostream& err, const WindowSound& sound) {
  eng::Log::setEcho(true);  // host calls and the game's log show in the terminal
  Window window(e);
  std::string why;
  if (!window.open(why)) {
    err << "armsim: the game's window could not be opened: " << why << "\n" << scriptModeHint();
    return kExitFailed;
  }
  window.openSound(sound);
  window.play();
  return kExitOk;
}

}  // namespace app
