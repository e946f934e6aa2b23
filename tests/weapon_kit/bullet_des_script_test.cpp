// An ejected round or case of any part set is removed when its clip ends.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation.h"
#include "engine/testing/driver.h"
#include "weapon_kit/bullet_des_script.h"

using namespace eng;

namespace {

TEST(BulletDesScript, AnEjectedRoundIsGoneWhenItsClipEnds) {
  TestDriver d;
  Object* round = CreateObject("ejected_round");
  round->AddComponent<bullet_des_script>();
  auto clip = std::make_shared<AnimationClip>("fall", 0.2f);
  clip->event(0.2f, "UnistiME");
  round->AddComponent<Animation>()->addClip(clip);
  round->GetComponent<Animation>()->play("fall");
  d.seconds(0.3);
  EXPECT_EQ(d.find("ejected_round"), nullptr);
}

}  // namespace
