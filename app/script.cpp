#include "app/script.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

constexpr double kMaxSeconds = 3600;
constexpr int64_t kMaxFrames = 216'000;  // an hour at 60 frames a second
constexpr int kMaxScreenSide = 4096;
constexpr int64_t kDragFrames = 10;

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
    w.end = i;
    words.push_back(std::move(w));
  }
}

bool isNumber(const Word& w, double& out) {
  if (w.quoted || w.text.empty()) return false;
  const char* b = w.text.data();
  const char* e = b + w.text.size();
  auto [end, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && end == e && std::isfinite(out);
}

double number(const std::string& cmd, const Word& w, const char* what) {
  double v;
  if (!isNumber(w, v)) throw Fault{cmd + ": " + what + " must be a number, not '" + w.text + "'"};
  return v;
}

int64_t wholeNumber(const std::string& cmd, const Word& w, const char* what, int64_t lo, int64_t hi) {
  int64_t v = 0;
  const char* b = w.text.data();
  const char* e = b + w.text.size();
  auto [end, ec] = std::from_chars(b, e, v);
  if (w.quoted || ec != std::errc() || end != e || w.text.empty() || v < lo || v > hi)
    throw Fault{cmd + ": " + what + " must be a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi) + ", not '" + w.text + "'"};
  return v;
}

// The rest of the line after a word, as written; a lone quoted word gives its inside.
std::string rest(std::string_view line, const std::vector<Word>& words, size_t after) {
  if (words.size() == after + 1 && words[after].quoted) return words[after].text;
  size_t from = after == 0 ? 0 : words[after - 1].end;
  return std::string(trim(line.substr(from)));
}

// A target takes one word (a name) or two (a point, when the first is a number).
size_t target(const std::string& cmd, const std::vector<Word>& w, size_t at, Target& out) {
  double x;
  if (at >= w.size()) throw Fault{cmd + ": name an object or give an x y screen point"};
  if (isNumber(w[at], x)) {
    if (at + 1 >= w.size()) throw Fault{cmd + ": a screen point needs x and y"};
    out.point = glm::vec2(static_cast<float>(x), static_cast<float>(number(cmd, w[at + 1], "y")));
    return at + 2;
  }
  if (w[at].text.empty()) throw Fault{cmd + ": an empty name"};
  out.name = w[at].text;
  return at + 1;
}

void expectCount(const std::string& cmd, const std::vector<Word>& w, size_t lo, size_t hi,
                 const std::string& form) {
  if (w.size() < lo || w.size() > hi) throw Fault{cmd + ": write it as '" + form + "'"};
}

bool endsWithPng(const std::string& s) {
  if (s.size() < 5) return false;
  std::string tail = s.substr(s.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

Command parseLine(std::string_view line) {
  std::vector<Word> w = split(line);
  Command c;
  const std::string cmd = w[0].text;
  if (cmd == "wait") {
    expectCount(cmd, w, 2, 2, "wait SECONDS");
    c.op = Op::Wait;
    c.seconds = number(cmd, w[1], "the seconds");
    if (c.seconds < 0 || c.seconds > kMaxSeconds) throw Fault{"wait: the seconds must be from 0 to 3600"};
  } else if (cmd == "frames" || cmd == "hold") {
    expectCount(cmd, w, 2, 2, cmd == "hold" ? "hold FRAMES" : "frames N");
    c.op = cmd == "hold" ? Op::Hold : Op::Frames;
    c.frames = wholeNumber(cmd, w[1], "the frame count", 0, kMaxFrames);
  } else if (cmd == "tap" || cmd == "press") {
    c.op = cmd == "tap" ? Op::Tap : Op::Press;
    if (target(cmd, w, 1, c.target) != w.size())
      throw Fault{cmd + ": one object name or an x y point (put a name with blanks in quotes)"};
  } else if (cmd == "release" || cmd == "dump") {
    expectCount(cmd, w, 1, 1, cmd);
    c.op = cmd == "release" ? Op::Release : Op::Dump;
  } else if (cmd == "drag") {
    c.op = Op::Drag;
    size_t at = target(cmd, w, 1, c.target);
    if (w.size() < at + 2 || w.size() > at + 3) throw Fault{"drag: write it as 'drag TARGET DX DY [FRAMES]'"};
    c.offset = {static_cast<float>(number(cmd, w[at], "dx")),
                static_cast<float>(number(cmd, w[at + 1], "dy"))};
    c.frames =
        w.size() == at + 3 ? wholeNumber(cmd, w[at + 2], "the frame count", 1, kMaxFrames) : kDragFrames;
  } else if (cmd == "key") {
    expectCount(cmd, w, 2, 2, "key NAME");
    c.op = Op::Key;
    c.name = w[1].text;
    if (c.name.empty()) throw Fault{"key: an empty name"};
  } else if (cmd == "host") {
    if (w.size() < 3) throw Fault{"host: write it as 'host OBJECT OPERATION [TEXT]'"};
    c.op = Op::Host;
    c.name = w[1].text;
    c.operation = w[2].text;
    c.text = rest(line, w, 3);
  } else if (cmd == "screen") {
    expectCount(cmd, w, 3, 3, "screen WIDTH HEIGHT");
    c.op = Op::Screen;
    c.size = {static_cast<int>(wholeNumber(cmd, w[1], "the width", 1, kMaxScreenSide)),
              static_cast<int>(wholeNumber(cmd, w[2], "the height", 1, kMaxScreenSide))};
  } else if (cmd == "shot") {
    expectCount(cmd, w, 2, 2, "shot FILE.png");
    c.op = Op::Shot;
    c.name = w[1].text;
    if (!endsWithPng(c.name)) throw Fault{"shot: the file's name must end in .png"};
  } else if (cmd == "expect") {
    if (w.size() < 3 || w[1].text != "text") throw Fault{"expect: write it as 'expect text NAME TEXT'"};
    c.op = Op::ExpectText;
    c.name = w[2].text;
    c.text = rest(line, w, 3);
  } else {
    throw Fault{"unknown command '" + cmd + "'"};
  }
  return c;
}

}  // namespace

std::variant<Script, std::string> parseScript(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  Script script;
  int number = 0;
  for (size_t pos = 0; pos <= text.size();) {
    size_t nl = text.find('\n', pos);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view body = trim(line);
    if (body.empty() || body[0] == '#') continue;
    try {
      for (char ch : body)
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t')
          throw Fault{"a control character in the line"};
      Command c = parseLine(body);
      c.line = number;
      script.commands.push_back(std::move(c));
    } catch (const Fault& f) {
      return "line " + std::to_string(number) + ": " + f.what;
    }
  }
  return script;
}

}  // namespace app
