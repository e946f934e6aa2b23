/*
 * Checks how a frame rate is chosen and how frames are spaced at that rate. The spacing is run on
 * made-up times, so 600 frames need no waiting, and once on the real clock. A pacer remembers the
 * last start between calls, so each spacing case makes its own.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

using namespace app;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, KeepsToTheDisplaysRateOnlyWhenTheRendererWaitsForIt) {
  EXPECT_EQ(paceRate(144, true), 144);
  EXPECT_EQ(paceRate(0, true), 60) << "an unknown rate";
  EXPECT_EQ(paceRate(144, false), 60) << "no vsync";
  EXPECT_EQ(paceRate(-1, false), 60);
  // 1 s / 60 is 16,666,666.7 ns, so the period has to be rounded up.
  EXPECT_GE(FramePacer(60).period(), std::chrono::nanoseconds(16'666'667)) << "never a hair faster";
  EXPECT_GE(FramePacer(0).period(), std::chrono::nanoseconds(16'666'667));
}

struct Frames {
  const char* name;
  std::chrono::microseconds work;   // a frame's own time, present included
  std::chrono::microseconds apart;  // between the starts of two frames
};

class FramePacerWork : public ::testing::TestWithParam<Frames> {};

TEST_P(FramePacerWork, StartsAFrameOnePeriodAfterTheLastOrAtOnceWhenLate) {
  FramePacer pacer(60);
  FramePacer::Clock::time_point now{}, start = pacer.nextStart(now);
  EXPECT_EQ(start, now) << "the first frame starts at once";
  for (int f = 0; f < 600; ++f) {
    now = start + GetParam().work;
    FramePacer::Clock::time_point next = pacer.nextStart(now);
    ASSERT_GE(next, now);
    // A row's 0us stands for "the period": after 8000us of work the next start is still a full
    // period after the last. After 25000us the frame is late and starts at now.
    ASSERT_EQ(next - start, std::max<FramePacer::Clock::duration>(GetParam().apart, pacer.period()))
        << "frame " << f;
    start = next;
  }
}

INSTANTIATE_TEST_SUITE_P(Window, FramePacerWork,
                         ::testing::Values(Frames{"PresentAtOnce", 50us, 0us},
                                           Frames{"HalfAPeriod", 8000us, 0us},
                                           Frames{"VsyncHonoured", 16667us, 16667us},
                                           Frames{"SlowFrames", 25000us, 25000us}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FramePacer, WaitsInRealTime) {
  FramePacer pacer(100);
  auto first = pacer.waitForNext();
  pacer.waitForNext();
  auto third = pacer.waitForNext();
  // These are lower bounds alone, as a busy machine may wake the thread late.
  EXPECT_GE(FramePacer::Clock::now() - first, 20ms) << "two periods of 10 ms";
  EXPECT_GE(third - first, 20ms);
}

}  // namespace
