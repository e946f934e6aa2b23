/*
 * Turns the argument list into an Options value or a sentence saying why it is refused, and writes
 * the help text. parseOptions makes one pass over the arguments and records each flag in a set,
 * which first catches repeats and afterwards decides the mode. Nothing is printed here: the caller
 * tells the two outcomes apart by the variant's alternative. The help text takes its command list
 * from the script parser's own table.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "app/script.h"

namespace app {

namespace {

constexpr int64_t kMaxFrames = 10'000'000;

// from_chars skips no blanks and takes no plus sign, and the end check refuses trailing
// characters, so ' 12', '+12' and '12x' all fail. For an unsigned T a minus sign fails too, and a
// number too large for T comes back as an error code instead of wrapping.
template <class T>
bool wholeNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string usage() {
  return "Usage:\n"
         "  armsim [OPTIONS]                  play the game in a window\n"
         "  armsim --script FILE [OPTIONS]    run a script of inputs without a window\n"
         "  armsim --frames N [OPTIONS]       run N frames without a window and print the log\n"
         "  armsim --help                     show this text\n"
         "\n"
         "Options:\n"
         "  --data-dir DIR    where the settings store and the game's files live\n"
         "                    (default: $XDG_DATA_HOME/armsim or ~/.local/share/armsim)\n"
         "  --seed N          the seed of the game's random numbers (default 1)\n"
         "  --template NAME   show this weapon template in the gun view instead of\n"
         "                    the first catalogue row's weapon\n"
         "  --mute            play in the window without sound\n"
         "\n"
         "A script is a text file of commands, one a line; '#' starts a comment line.\n" +
         scriptCommandsHelp() +
         "\n"
         "A TARGET is an object's name (a UI control or a collider) or an X Y screen\n"
         "point in pixels from the bottom-left corner; put a name with blanks in \"quotes\".\n"
         "A NAME may be a path of names, Parent/Child, where one name is not enough.\n"
         "The first command that cannot be done, or an expectation that fails, stops\n"
         "the run with status 1 and names the line. The wall clock starts at\n"
         "2025-01-01 12:00 and the phone answers as a friendly one would.\n";
}

std::variant<Options, std::string> parseOptions(const std::vector<std::string>& args) {
  Options o;
  // Looked for before anything else, so help wins even beside an unknown option or in the place of
  // a value, as in '--script --help'.
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      std::find(args.begin(), args.end(), "-h") != args.end()) {
    o.mode = Mode::Help;
    return o;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--mute") {
      if (!seen.insert(a).second) return a + " is given twice";
      o.mute = true;
      continue;
    }
    bool takesValue =
        a == "--script" || a == "--frames" || a == "--data-dir" || a == "--seed" || a == "--template";
    if (!takesValue) return "unknown option '" + a + "'";
    if (!seen.insert(a).second) return a + " is given twice";
    if (i + 1 >= args.size()) return a + " needs a value";
    // The next argument is taken whatever it looks like: '--script --mute' names a file called
    // --mute. The increment keeps the loop from reading it again as an option.
    const std::string& v = args[++i];
    if (a == "--script") {
      if (v.empty()) return "--script needs a file";
      o.script = v;
    } else if (a == "--frames") {
      if (!wholeNumber(v, o.frames) || o.frames < 0 || o.frames > kMaxFrames)
        return "--frames takes a whole number from 0 to " + std::to_string(kMaxFrames) + ", not '" + v + "'";
    } else if (a == "--data-dir") {
      if (v.empty()) return "--data-dir needs a folder";
      o.dataDir = v;
    } else if (a == "--seed") {
      if (!wholeNumber(v, o.seed))
        return "--seed takes a whole number from 0 to 18446744073709551615, not '" + v + "'";
    } else {
      if (v.empty()) return "--template needs a name";
      o.templateName = v;
    }
  }
  // The flags seen pick the mode, not the values: '--frames 0' is still a run without a window,
  // though 0 is also the field's default.
  if (seen.count("--script") && seen.count("--frames")) return "--script and --frames do not go together";
  if (seen.count("--script"))
    o.mode = Mode::Script;
  else if (seen.count("--frames"))
    o.mode = Mode::Frames;
  return o;
}

}  // namespace app
