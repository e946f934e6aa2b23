/*
 * Merges the log and the records of sounds, particles and animations into one list of lines. Each
 * log entry triggers a catch-up that takes the records first, so what played before a message
 * stands above it. Counters of what has been seen keep entries from being added twice.
 */
#include "engine/transcript.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation_module.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/particles.h"

namespace eng {

namespace {

struct Played {
  double time;
  std::string line;
};

// The entries of a record noted since `seen` that it still keeps.
template <class Record, class Fn>
void since(const Record& record, uint64_t noted, uint64_t& seen, Fn&& fn) {
  // With 120 noted, 100 seen and 15 still kept, the last 15 are passed on and 5 are lost. The
  // count noted must not fall below seen, or the unsigned difference wraps.
  uint64_t fresh = std::min<uint64_t>(noted - seen, record.size());
  for (size_t i = record.size() - fresh; i < record.size(); ++i) fn(record[i]);
  seen = noted;
}

}  // namespace

Transcript::Transcript(Engine& e) : e_(e) {
  catchUp();
  subscription_ = Log::subscribe([this](const LogEntry&) { catchUp(); });
}

// The callback holds this object's address, so it must not outlive it.
Transcript::~Transcript() { Log::unsubscribe(subscription_); }

uint64_t Transcript::end() {
  catchUp();
  // Dropped lines still count, so a position taken earlier keeps its meaning after old lines are
  // erased.
  return dropped_ + lines_.size();
}

void Transcript::add(std::string line) {
  if (lines_.size() >= kLineLimit) {
    lines_.erase(lines_.begin(), lines_.begin() + kLineLimit / 2);
    dropped_ += kLineLimit / 2;
  }
  lines_.push_back(std::move(line));
}

void Transcript::catchUp() {
  takeRecords();
  const auto& log = Log::entries();
  // The log drops its oldest half now and then (and tests clear it); this
  // runs at every entry, so only the newest one can be unseen then.
  if (logSeen_ > log.size()) logSeen_ = log.empty() ? 0 : log.size() - 1;
  for (; logSeen_ < log.size(); ++logSeen_)
    add(std::string("[") + logTypeName(log[logSeen_].type) + "] " + log[logSeen_].message);
}

void Transcript::takeRecords() {
  std::vector<Played> played;
  if (auto* audio = e_.module<AudioModule>())
    since(audio->record(), audio->noted(), soundsSeen_, [&](const AudioEvent& a) {
      if (a.kind != AudioKind::Stop) played.push_back({a.time, "sound: " + a.clip + " on " + a.object});
    });
  if (auto* particles = e_.module<ParticleModule>())
    since(particles->record(), particles->noted(), burstsSeen_, [&](const ParticleEvent& p) {
      played.push_back({p.time, p.kind == ParticleKind::Play
                                    ? "particles: " + p.object
                                    : "burst: " + p.object + " " + std::to_string(p.count)});
    });
  if (auto* animation = e_.module<AnimationModule>())
    since(animation->plays(), animation->noted(), clipsSeen_, [&](const AnimationPlay& a) {
      if (a.kind == PlayKind::Stop) return;
      played.push_back(
          {a.time, (a.kind == PlayKind::State ? "state: " : "clip: ") + a.name + " on " + a.object});
    });
  // The three records were gathered one after another, so they are put in time order here. The
  // stable sort keeps sounds before particles before animations at equal times.
  std::stable_sort(played.begin(), played.end(),
                   [](const Played& a, const Played& b) { return a.time < b.time; });
  for (Played& p : played) add(std::move(p.line));
}

}  // namespace eng
