#include <gtest/gtest.h>

#include "engine/testing/driver.h"

using namespace eng;

namespace {

// A gun part's pieces: a family of parts, a feature the game asks for on
// some of them (a second base, so it does not start where the part starts),
// and more kinds than the finders keep answers for at once.
struct Part : Component {};
struct Light : Part {};
struct Heavy : Part {
  double mass = 2;
};
struct Marked {
  virtual ~Marked() = default;
  int mark = 7;
};
struct Sight : Heavy, Marked {};
struct Grip : Light, Marked {};
template <int N>
struct Spare : Component {};

// What each finder gives, checked against the plain type test over every
// component, on the first look and after the answers are kept.
template <class T>
void expectSameAsPlainTest(const Object& o) {
  T* plain = nullptr;
  std::vector<T*> all;
  for (size_t i = 0; i < o.componentCount(); ++i)
    if (auto* t = dynamic_cast<T*>(o.componentAt(i))) {
      if (!plain) plain = t;
      all.push_back(t);
    }
  for (int look = 0; look < 3; ++look) {
    EXPECT_EQ(o.GetComponent<T>(), plain);
    EXPECT_EQ(o.GetComponents<T>(), all);
  }
}

TEST(ComponentLookup, FindsWhatThePlainTypeTestFindsForEveryKindOfPart) {
  TestDriver d([](Engine& e) { e.registerScene(0, "s", [] {}); });
  d.load(0);
  Object* rifle = CreateObject("rifle");
  rifle->AddComponent<Spare<1>>();
  rifle->AddComponent<Light>();
  rifle->AddComponent<Sight>()->mark = 3;
  rifle->AddComponent<Spare<2>>();
  rifle->AddComponent<Grip>();
  rifle->AddComponent<Heavy>();
  rifle->AddComponent<Sight>();
  for (int round = 0; round < 2; ++round) {
    expectSameAsPlainTest<Part>(*rifle);
    expectSameAsPlainTest<Light>(*rifle);
    expectSameAsPlainTest<Heavy>(*rifle);
    expectSameAsPlainTest<Marked>(*rifle);
    expectSameAsPlainTest<const Marked>(*rifle);
    expectSameAsPlainTest<Sight>(*rifle);
    expectSameAsPlainTest<Grip>(*rifle);
    expectSameAsPlainTest<Spare<2>>(*rifle);
    expectSameAsPlainTest<Spare<3>>(*rifle);
  }
  EXPECT_EQ(rifle->GetComponent<Marked>()->mark, 3);

  // More kinds than answers kept: each is still told apart.
  Object* box = CreateObject("box");
  box->AddComponent<Spare<10>>();
  box->AddComponent<Spare<11>>();
  box->AddComponent<Spare<12>>();
  box->AddComponent<Spare<13>>();
  box->AddComponent<Spare<14>>();
  box->AddComponent<Spare<15>>();
  box->AddComponent<Spare<16>>();
  box->AddComponent<Spare<17>>();
  box->AddComponent<Spare<18>>();
  box->AddComponent<Grip>();
  for (int round = 0; round < 2; ++round) {
    expectSameAsPlainTest<Part>(*box);
    expectSameAsPlainTest<Marked>(*box);
    expectSameAsPlainTest<Spare<14>>(*box);
    expectSameAsPlainTest<Spare<18>>(*box);
  }

  // A removed component is no longer found, its kind's answer kept or not.
  Destroy(rifle->GetComponent<Light>());
  EXPECT_EQ(rifle->GetComponent<Light>(), rifle->GetComponent<Grip>());
  d.frame();
  expectSameAsPlainTest<Light>(*rifle);
}

}  // namespace
