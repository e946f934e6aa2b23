/*
 * Turns script text into a list of Commands, or into one message naming the first bad line.
 * parseScript cuts the text into lines; parseLine splits a line into words, picks the row of
 * kForms that matches the most of them and hands the rest to that row's read function through a
 * Reader. Errors travel as a thrown Fault, which parseScript catches and returns as a string. The
 * help text is made from the same table, so a new row shows up in both.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace app {

namespace {

constexpr double kMaxSeconds = 3600;
constexpr int64_t kMaxFrames = 216'000;  // an hour at 60 frames a second
constexpr int kMaxScreenSide = 4096;
constexpr int64_t kMoveFrames = 10;
constexpr int64_t kMaxFinger = 9;
constexpr double kMaxHours = 100'000;  // a little over eleven years
constexpr float kPlaceTolerance = 0.01f;

// quoted is kept because quotes change the meaning: a quoted 12 is a name and not a number, and a
// quoted command word matches no form.
struct Word {
  std::string text;
  bool quoted = false;
  size_t end = 0;  // just past the word in its line
};

struct Fault {
  std::string what;
};

std::string_view trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// A quote opens a quoted word only at the word's start; inside a plain word it is an ordinary
// character. The closing quote ends the word at once, so "a"b gives the two words a and b. A
// quoted word cannot hold a quote, as there is no escape for one.
std::vector<Word> split(std::string_view line) {
  std::vector<Word> words;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) return words;
    Word w;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw Fault{"a quote is not closed"};
      w.text = line.substr(i + 1, close - i - 1);
      w.quoted = true;
      i = close + 1;
    } else {
      size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      w.text = line.substr(start, i - start);
    }
    // For a quoted word this lies past the closing quote, so that rest() does not pick the quote
    // up.
    w.end = i;
    words.push_back(std::move(w));
  }
}

bool isNumber(const Word& w, double& out) {
  if (w.quoted || w.text.empty()) return false;
  const char* b = w.text.data();
  const char* e = b + w.text.size();
  // from_chars takes no plus sign, so it is stepped over by hand. The last test keeps '+-5' from
  // reading as -5; a lone '+' leaves nothing to parse and fails below.
  if (*b == '+' && ++b != e && *b == '-') return false;  // "+24" reads as 24
  auto [end, ec] = std::from_chars(b, e, out);
  // from_chars also reads 'inf' and 'nan'; isfinite turns them away, so later range checks need
  // not think of them.
  return ec == std::errc() && end == e && std::isfinite(out);
}

// The words of one line after its command's own, read in order.
class Reader {
 public:
  // at is the number of words the command's name took: for 'expect text' reading starts at word 2.
  // Only a view of the line is kept, so its text must outlive the reader.
  Reader(std::string_view line, std::vector<Word> words, size_t at, std::string cmd, std::string usage)
      : line_(line), w_(std::move(words)), at_(at), cmd_(std::move(cmd)), usage_(std::move(usage)) {}

  const std::string& cmd() const { return cmd_; }
  size_t left() const { return w_.size() - at_; }
  [[noreturn]] void wrong() const { fail("write it as '" + usage_ + "'"); }
  [[noreturn]] void fail(const std::string& what) const { throw Fault{cmd_ + ": " + what}; }
  // Counts the words still unread, so a call after some reads, as in readMove, checks only what
  // remains.
  void count(size_t lo, size_t hi) const {
    if (left() < lo || left() > hi) wrong();
  }
  // Looks without moving on; the word is still there for number() or whole().
  bool numberNext() const {
    double v;
    return left() > 0 && isNumber(w_[at_], v);
  }

  double number(const char* what) {
    if (left() == 0) wrong();
    double v;
    if (!isNumber(w_[at_], v)) fail(std::string(what) + " must be a number, not '" + w_[at_].text + "'");
    ++at_;
    return v;
  }

  int64_t whole(const char* what, int64_t lo, int64_t hi) {
    if (left() == 0) wrong();
    const Word& w = w_[at_++];
    int64_t v = 0;
    const char* b = w.text.data();
    const char* e = b + w.text.size();
    auto [end, ec] = std::from_chars(b, e, v);
    // Stricter than number(): '+5' and '5.0' are both refused. The word has already been passed by
    // then, which does not matter since fail never returns.
    if (w.quoted || ec != std::errc() || end != e || w.text.empty() || v < lo || v > hi)
      fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi) + ", not '" + w.text + "'");
    return v;
  }

  std::string word() {
    if (left() == 0 || w_[at_].text.empty()) wrong();
    return w_[at_++].text;
  }

  // An object's name, or a path of names from a parent down to its child.
  std::string name() {
    if (left() == 0) wrong();
    std::string n = w_[at_++].text;
    if (n.empty()) fail("an empty name");
    if (n.front() == '/' || n.back() == '/' || n.find("//") != std::string::npos)
      fail("the path '" + n + "' has an empty part");
    return n;
  }

  // One word (a name) or two (a point, when the first is a number).
  Target target() {
    Target t;
    if (left() == 0) fail("name an object or give an x y screen point");
    // A leading number always means a point, so an object whose name is a number has to be quoted
    // to be found by name.
    if (numberNext()) {
      float x = static_cast<float>(number("x"));
      if (left() == 0) fail("a screen point needs x and y");
      t.point = glm::vec2(x, static_cast<float>(number("y")));
    } else {
      t.name = name();
    }
    return t;
  }

  // The rest of the line as written; a lone quoted word gives its inside.
  std::string rest() {
    std::string out;
    // Cutting the text from the line and not from the words keeps inner blanks and quotes as
    // written. The quotes are dropped only when one quoted word is all that is left, which is the
    // way to give leading or trailing blanks.
    if (left() == 1 && w_[at_].quoted)
      out = w_[at_].text;
    else if (left() > 0)
      out = std::string(trim(line_.substr(at_ == 0 ? 0 : w_[at_ - 1].end)));
    at_ = w_.size();
    return out;
  }

 private:
  std::string_view line_;
  std::vector<Word> w_;
  size_t at_;
  std::string cmd_, usage_;
};

// A target and nothing after it.
void readTarget(Reader& r, Command& c) {
  c.target = r.target();
  // An unquoted name with a blank ends up here: in 'tap Play Button' the name is Play and Button
  // is left over.
  if (r.left() != 0) r.fail("one object name or an x y point (put a name with blanks in quotes)");
}

// The op is a template argument because kForms holds plain function pointers, which could not
// carry it along.
template <Op kOp>
void readOneTarget(Reader& r, Command& c) {
  c.op = kOp;
  readTarget(r, c);
}

template <Op kOp>
void readFrameCount(Reader& r, Command& c) {
  r.count(1, 1);
  c.op = kOp;
  c.frames = r.whole("the frame count", 0, kMaxFrames);
}

// Serves both 'move' and 'finger K move', so it sets the op itself. A point takes two words: in
// 'move 100 200 5' the 5 is the frame count.
void readMove(Reader& r, Command& c) {
  c.op = Op::Move;
  c.target = r.target();
  r.count(0, 1);
  c.frames = r.left() ? r.whole("the frame count", 1, kMaxFrames) : kMoveFrames;
}

// Gives the same Press, Move and Release ops as the short commands, with c.finger telling which
// finger is meant. The reader keeps its own command, so a mistake in any of the three is reported
// under 'finger'.
void readFinger(Reader& r, Command& c) {
  if (r.left() < 2) r.wrong();
  c.finger = static_cast<int>(r.whole("the finger", 0, kMaxFinger));
  std::string verb = r.word();
  if (verb == "press") {
    c.op = Op::Press;
    readTarget(r, c);
  } else if (verb == "move") {
    readMove(r, c);
  } else if (verb == "release") {
    c.op = Op::Release;
    r.count(0, 0);
  } else {
    r.wrong();
  }
}

void readAnswer(Reader& r, Command& c) {
  r.count(2, 2);
  c.op = Op::Answer;
  c.name = r.word();
  // Asked first, so that a numeric word gets the error about whole numbers: '1.5' counts as a
  // number here and is then refused by whole().
  if (r.numberNext()) {
    c.value = static_cast<int>(
        r.whole("the value", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return;
  }
  std::string v = r.word();
  if (v != "true" && v != "false") r.fail("the value must be true, false or a whole number, not '" + v + "'");
  c.value = v == "true";
}

bool endsWithPng(const std::string& s) {
  // A name of four characters could be no more than the ending itself, so '.png' alone is refused.
  if (s.size() < 5) return false;
  std::string tail = s.substr(s.size() - 4);
  // tolower is undefined for negative values other than EOF, which a plain char may hold for bytes
  // from 0x80 up.
  for (char& ch : tail) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return tail == ".png";
}

// One command: the words that name it, how it is written, what it does
// (for --help; '\n' continues on the next line) and how its words are read.
struct Form {
  // Parted by single spaces, as naming() cuts them: 'expect no log' is three words.
  std::string_view words;
  std::string_view usage;
  std::string_view help;
  // The lambdas in the table capture nothing, so they convert to this plain pointer.
  void (*read)(Reader&, Command&);
};

// An expectation that takes one object's name and nothing else.
template <Op kOp>
void readExpectName(Reader& r, Command& c) {
  r.count(1, 1);
  c.op = kOp;
  c.name = r.name();
}

template <Op kOp>
void readExpectLog(Reader& r, Command& c) {
  c.op = kOp;
  c.text = r.rest();
  // An empty text is contained in every line, so such an expectation would test nothing.
  if (c.text.empty()) r.wrong();
}

// The order of the rows is the order of the help text. It does not decide which form wins, since
// parseLine goes by the number of words matched.
const Form kForms[] = {
    {"wait", "wait SECONDS", "let the game run (60 frames a second)",
     [](Reader& r, Command& c) {
       r.count(1, 1);
       c.op = Op::Wait;
       c.seconds = r.number("the seconds");
       if (c.seconds < 0 || c.seconds > kMaxSeconds) r.fail("the seconds must be from 0 to 3600");
     }},
    {"frames", "frames N", "let the game run N frames", readFrameCount<Op::Frames>},
    {"tap", "tap TARGET", "press and release a finger on a target", readOneTarget<Op::Tap>},
    {"press", "press TARGET", "put a finger down on a target", readOneTarget<Op::Press>},
    {"hold", "hold N", "keep the fingers that are down still for N frames", readFrameCount<Op::Hold>},
    {"move", "move TARGET [N]",
     "the finger that is down moves to a target over N\n"
     "frames (10)",
     readMove},
    {"rest", "rest N", "hold after a move: the finger rests N frames", readFrameCount<Op::Rest>},
    {"release", "release", "lift that finger",
     [](Reader& r, Command& c) {
       r.count(0, 0);
       c.op = Op::Release;
     }},
    {"finger", "finger K press TARGET",
     "another finger K (1 to 9; 0 is the first one),\n"
     "also 'finger K move TARGET [N]', 'finger K release'",
     readFinger},
    {"drag", "drag TARGET DX DY [N]",
     "press, move by DX DY over N frames (10), release;\n"
     "world units for a collider, pixels for the UI",
     [](Reader& r, Command& c) {
       c.op = Op::Drag;
       c.target = r.target();
       // Checked after the target, which may be one word or two: in 'drag 10 20 5 0' the point is
       // 10 20 and the offset is 5 0.
       if (r.left() < 2 || r.left() > 3) r.wrong();
       c.offset.x = static_cast<float>(r.number("dx"));
       c.offset.y = static_cast<float>(r.number("dy"));
       c.frames = r.left() ? r.whole("the frame count", 1, kMaxFrames) : kMoveFrames;
     }},
    {"key", "key NAME",
     "press and release a key (back is Escape; Return\n"
     "ends typing)",
     [](Reader& r, Command& c) {
       r.count(1, 1);
       c.op = Op::Key;
       c.name = r.word();
     }},
    {"type", "type TEXT", "type into the text field being edited (tap it first)",
     [](Reader& r, Command& c) {
       c.op = Op::Type;
       c.text = r.rest();
       if (c.text.empty()) r.wrong();
     }},
    {"accel", "accel X Y Z [N]",
     "the accelerometer reads X Y Z (in g) from now on;\n"
     "let N frames (1) run; a jerk is two lines",
     [](Reader& r, Command& c) {
       r.count(3, 4);
       c.op = Op::Accel;
       c.acceleration.x = static_cast<float>(r.number("x"));
       c.acceleration.y = static_cast<float>(r.number("y"));
       c.acceleration.z = static_cast<float>(r.number("z"));
       // 0 is accepted here, unlike in move and drag, which need at least one frame.
       c.frames = r.left() ? r.whole("the frame count", 0, kMaxFrames) : 1;
     }},
    {"clock", "clock +H",
     "the wall clock (the reward calendar's days) moves\n"
     "on by H hours",
     [](Reader& r, Command& c) {
       r.count(1, 1);
       c.op = Op::Clock;
       // number() steps over the plus sign, so 'clock +24' and 'clock 24' both give 24.
       c.hours = r.number("the hours");
       if (c.hours < 0) r.fail("the clock only moves forward; write it as 'clock +HOURS'");
       if (c.hours > kMaxHours) r.fail("the hours must be from 0 to 100000");
     }},
    {"phone", "phone off|on",
     "the desktop's phone stops or starts answering by\n"
     "itself",
     [](Reader& r, Command& c) {
       r.count(1, 1);
       c.op = Op::Phone;
       std::string v = r.word();
       if (v != "on" && v != "off") r.wrong();
       c.on = v == "on";
     }},
    {"answer", "answer QUERY VALUE",
     "what the phone returns to a value query such as\n"
     "IsNativeAdLoaded: true, false or a whole number",
     readAnswer},
    {"host", "host OBJECT OP [TEXT]", "an answer from the phone to an object",
     [](Reader& r, Command& c) {
       if (r.left() < 2) r.wrong();
       c.op = Op::Host;
       c.name = r.word();
       c.operation = r.word();
       // May stay empty, as the text is optional here.
       c.text = r.rest();
     }},
    {"screen", "screen W H", "the screen's size in pixels",
     [](Reader& r, Command& c) {
       r.count(2, 2);
       c.op = Op::Screen;
       c.size.x = static_cast<int>(r.whole("the width", 1, kMaxScreenSide));
       c.size.y = static_cast<int>(r.whole("the height", 1, kMaxScreenSide));
     }},
    {"dump", "dump",
     "print the scene: objects, texts, toggles, sliders,\n"
     "then the log lines (sounds, bursts, clips among\n"
     "them) since the last dump",
     [](Reader& r, Command& c) {
       r.count(0, 0);
       c.op = Op::Dump;
     }},
    {"shot", "shot FILE.png", "write a screenshot",
     [](Reader& r, Command& c) {
       r.count(1, 1);
       c.op = Op::Shot;
       c.name = r.word();
       if (!endsWithPng(c.name)) r.fail("the file's name must end in .png");
     }},
    {"expect text", "expect text NAME TEXT", "NAME shows exactly TEXT",
     [](Reader& r, Command& c) {
       if (r.left() < 1) r.wrong();
       c.op = Op::ExpectText;
       c.name = r.name();
       // An empty text is let through, unlike in the log expectations, so that NAME can be
       // expected to show nothing.
       c.text = r.rest();
     }},
    {"expect log", "expect log TEXT",
     "a log line (as dump prints it) contains TEXT, after\n"
     "the line the last 'expect log' found (or the start)",
     readExpectLog<Op::ExpectLog>},
    {"expect no log", "expect no log TEXT", "no such line since then", readExpectLog<Op::ExpectNoLog>},
    {"expect active", "expect active NAME", "an object of that name is active",
     readExpectName<Op::ExpectActive>},
    {"expect inactive", "expect inactive NAME", "none is (none at all counts as inactive)",
     readExpectName<Op::ExpectInactive>},
    {"expect at", "expect at NAME X Y [TOL]",
     "NAME is at X Y give or take TOL (0.01): its world\n"
     "position, or for the UI its centre in pixels",
     [](Reader& r, Command& c) {
       if (r.left() < 3 || r.left() > 4) r.wrong();
       c.op = Op::ExpectAt;
       c.name = r.name();
       // For this op offset holds the expected place, not a distance as it does for drag.
       c.offset.x = static_cast<float>(r.number("x"));
       c.offset.y = static_cast<float>(r.number("y"));
       c.tolerance = kPlaceTolerance;
       if (r.left()) {
         c.tolerance = static_cast<float>(r.number("the tolerance"));
         if (c.tolerance < 0) r.fail("the tolerance must not be below 0");
       }
     }},
    {"expect on", "expect on NAME", "the toggle NAME is on", readExpectName<Op::ExpectOn>},
    {"expect off", "expect off NAME", "the toggle NAME is off", readExpectName<Op::ExpectOff>},
    {"expect shown", "expect shown NAME",
     "NAME's renderer or UI graphic is drawn (enabled,\n"
     "on an active object)",
     readExpectName<Op::ExpectShown>},
    {"expect hidden", "expect hidden NAME", "it is not drawn", readExpectName<Op::ExpectHidden>},
};

// How many of the line's first words name the form; 0 when they do not.
size_t naming(const Form& f, const std::vector<Word>& w) {
  size_t n = 0, from = 0;
  while (from <= f.words.size()) {
    size_t to = f.words.find(' ', from);
    if (to == std::string_view::npos) to = f.words.size();
    // A line with fewer words than the form gives 0, so 'expect no' does not match 'expect no
    // log'.
    if (n >= w.size() || w[n].quoted || w[n].text != f.words.substr(from, to - from)) return 0;
    ++n;
    // After the last word this is one past the end of f.words, which ends the loop.
    from = to + 1;
  }
  return n;
}

// The line must hold at least one word, as w[0] is read when no form matches; parseScript sees to
// that by skipping blank lines.
Command parseLine(std::string_view line) {
  std::vector<Word> w = split(line);
  const Form* form = nullptr;
  size_t used = 0;
  for (const Form& f : kForms)
    if (size_t n = naming(f, w); n > used) form = &f, used = n;
  if (!form) {
    if (w[0].text == "expect")
      throw Fault{"expect: write it as 'expect text|log|no log|active|inactive|at|on|off|shown|hidden ...'"};
    throw Fault{"unknown command '" + w[0].text + "'"};
  }
  Command c;
  Reader r(line, std::move(w), used, std::string(form->words), std::string(form->usage));
  form->read(r, c);
  return c;
}

}  // namespace

std::variant<Script, std::string> parseScript(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  Script script;
  int number = 0;
  // The <= lets a last line without a newline, or an empty text, have its turn; pos then becomes
  // size + 1 and the loop ends. A text that ends in a newline gives one more, empty line, which is
  // skipped.
  for (size_t pos = 0; pos <= text.size();) {
    size_t nl = text.find('\n', pos);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines and comments are skipped, so messages give the line's place in
    // the file.
    ++number;
    // Takes off the first half of a CRLF line end, which the control character test would
    // otherwise refuse.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view body = trim(line);
    if (body.empty() || body[0] == '#') continue;
    try {
      // Comment lines are already skipped and may hold such characters. Bytes from 0x80 up pass,
      // so UTF-8 names and texts are kept.
      for (char ch : body)
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t')
          throw Fault{"a control character in the line"};
      Command c = parseLine(body);
      c.line = number;
      script.commands.push_back(std::move(c));
    } catch (const Fault& f) {
      // The commands gathered so far are dropped with the script, so a mistake on the last line
      // keeps the first from running.
      return "line " + std::to_string(number) + ": " + f.what;
    }
  }
  return script;
}

std::string scriptCommandsHelp() {
  constexpr int kColumn = 26;
  std::string out;
  for (const Form& f : kForms) {
    std::string_view help = f.help;
    std::string usage(f.usage);
    // Pads the usage to 26 characters: 'wait SECONDS' has 12 and gets 14 blanks. A usage of 26 or
    // more gets one blank and pushes its help to the right.
    out += "  " + usage + std::string(usage.size() < kColumn ? kColumn - usage.size() : 1, ' ');
    // Each further help line is indented by 28, the two leading blanks and the column, to stand
    // under the first.
    for (size_t nl; (nl = help.find('\n')) != std::string_view::npos; help.remove_prefix(nl + 1))
      out += std::string(help.substr(0, nl)) + "\n" + std::string(kColumn + 2, ' ');
    out += std::string(help) + "\n";
  }
  return out;
}

}  // namespace app
