/*
 * Takes the program from its arguments to an exit status. run parses the options, reads and parses
 * the script, and checks for a display before it makes the data folder and the engine, so a bad
 * command line or script fails before the folder is touched. The helpers report failure by an
 * empty result and a reason in why, which run prints after the program's name. The engine is then
 * driven by the window, by a plain frame loop or by a ScriptRunner, as the mode says.
 */
#include "app/program.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/options.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/window.h"
#include "engine/store.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;

std::optional<std::string> readScript(const std::string& path, std::string& why) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    why = "cannot read the script " + path + ": " + (fs::exists(path, ec) ? "not a file" : "no such file");
    return std::nullopt;
  }
  if (fs::file_size(path, ec) > kMaxScriptBytes) {
    why = "the script " + path + " is over 1 MiB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Copying the buffer leaves in's own state alone, so this tests whether the file opened. An
  // empty file sets the fail bit on text instead, and is returned as an empty script.
  if (!in) {
    why = "cannot read the script " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return text.str();
}

// The data folder as an absolute path, made when it is missing.
std::optional<std::string> dataFolder(const std::string& given, std::string& why) {
  std::error_code ec;
  // The error_code overloads report instead of throwing; the first failure skips the later steps
  // and is reported once below.
  fs::path dir = fs::absolute(given.empty() ? fs::path(eng::defaultDataDir()) : fs::path(given), ec);
  if (!ec && fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
    why = "cannot use " + dir.string() + " as the data folder: not a folder";
    return std::nullopt;
  }
  // An existing folder is no error here, and missing parents are made too.
  if (!ec) fs::create_directories(dir, ec);
  if (ec) {
    why = "cannot use " + dir.string() + " as the data folder: " + ec.message();
    return std::nullopt;
  }
  // Takes out '.' and '..' by the text alone, without following links: '/a/b/../c' becomes '/a/c'.
  return dir.lexically_normal().string();
}

std::unique_ptr<eng::Engine> makeEngine(const Options& o, const Game& game, const std::string& dataDir,
                                        std::string& why) {
  auto host = std::make_unique<eng::DesktopHost>();
  // The host is taught its answers now, because its ownership passes to the engine two steps on.
  if (game.phone) game.phone(*host);
  auto store = std::make_unique<eng::SqliteStore>((fs::path(dataDir) / "settings.db").string());
  auto e = std::make_unique<eng::Engine>(std::move(host), std::move(store), o.seed);
  e->setDataDir(dataDir);
  // The content goes in before the check for scene 0 and before useTemplate, which both depend on
  // what it registers.
  if (game.content) game.content(*e);
  if (!e->hasScene(0)) {
    why = "the game has no first scene";
    return nullptr;
  }
  if (!o.templateName.empty()) {
    if (!game.useTemplate) {
      why = "this build has no weapon templates to show";
      return nullptr;
    }
    if (!game.useTemplate(*e, o.templateName, why)) return nullptr;
  }
  return e;
}

// A variable that is set but empty counts as missing. Any value of SDL_VIDEODRIVER passes, so a
// run with SDL's offscreen driver needs no display server to get by this check.
bool displayNamed() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

std::string scriptModeHint() {
  return "To run the game without a window, give it a script of inputs:\n"
         "  armsim --script examples/first_shot.txt        (make run ARGS=\"--script "
         "examples/first_shot.txt\")\n"
         "or a number of frames, printing the log:\n"
         "  armsim --frames 600\n"
         "'armsim --help' lists the script's commands.\n";
}

int run(const std::vector<std::string>& args, const Game& game, std::ostream& out, std::ostream& err) {
  auto parsed = parseOptions(args);
  if (auto* why = std::get_if<std::string>(&parsed)) {
    err << "armsim: " << *why << "\nTry 'armsim --help'.\n";
    return kExitUsage;
  }
  const Options& o = std::get<Options>(parsed);
  if (o.mode == Mode::Help) {
    out << usage();
    return kExitOk;
  }

  std::string why;
  Script script;
  if (o.mode == Mode::Script) {
    std::optional<std::string> text = readScript(o.script, why);
    if (!text) {
      err << "armsim: " << why << "\n";
      return kExitUsage;
    }
    auto read = parseScript(*text);
    // A script that cannot be read ends with the usage status, 2; one that is read but has a bad
    // line ends with 1.
    if (auto* fault = std::get_if<std::string>(&read)) {
      err << "armsim: " << o.script << ", " << *fault << "\n";
      return kExitFailed;
    }
    script = std::move(std::get<Script>(read));
  }
  if (o.mode == Mode::Window && !displayNamed()) {
    err << "armsim: there is no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY are not "
           "set).\n"
        << scriptModeHint();
    return kExitFailed;
  }

  std::optional<std::string> dataDir = dataFolder(o.dataDir, why);
  if (!dataDir) {
    err << "armsim: " << why << "\n";
    return kExitUsage;
  }
  std::unique_ptr<eng::Engine> e = makeEngine(o, game, *dataDir, why);
  if (!e) {
    err << "armsim: " << why << "\n";
    return kExitUsage;
  }

  int status = kExitOk;
  switch (o.mode) {
    case Mode::Window:
      if (const WindowCalls* window = windowCalls(why)) {
        status = window->runWindow(*e, err, {.on = !o.mute, .recipes = game.sounds});
      } else {
        err << "armsim: " << why << "\n";
        status = kExitFailed;
      }
      break;
    case Mode::Frames: {
      // The transcript is made before the scene loads and printed after quit, so it spans loading
      // and quitting too. With --frames 0 both still happen, with no step between them.
      eng::Transcript log(*e);
      useRunClock(*e);
      e->loadSceneNow(0);
      for (int64_t i = 0; i < o.frames; ++i) e->step(ScriptRunner::kFrameTime);
      e->quit();
      for (uint64_t n = log.begin(), end = log.end(); n < end; ++n) out << log.line(n) << "\n";
      break;
    }
    case Mode::Script: {
      ScriptRunner runner(*e, out);
      e->loadSceneNow(0);
      std::string fault;
      // A failed script still goes on to quit the engine; only the status and the message differ
      // from a good run.
      if (!runner.run(script, fault)) {
        err << "armsim: " << o.script << ", " << fault << "\n";
        status = kExitFailed;
      }
      e->quit();
      break;
    }
    case Mode::Help:
      break;
  }
  return status;
}

}  // namespace app
