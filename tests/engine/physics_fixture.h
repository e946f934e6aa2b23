// A headless scene for the 2D physics tests: frames of 0.02 s, so that every
// frame is exactly one physics step, and objects made in one line each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d.h"
#include "engine/testing/driver.h"
#include "journal.h"

namespace phys {

using testlog::journal;
using testlog::take;

using namespace eng;

// Every contact step any Recorder gets, as "self>kind>other", in delivery order.
class Recorder : public Component {
  ENG_COMPONENT(Recorder)
 public:
  std::function<void(const Collision2D&)> onCollision;  // at each collision enter
  std::function<void(Collider2D&)> onTrigger;           // at each trigger enter
  int stays = 0;
  Collision2D last;

  void OnCollisionEnter2D(const Collision2D& c) override {
    note("hit", c.gameObject->name());
    last = c;
    if (onCollision) onCollision(c);
  }
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
  void OnCollisionExit2D(const Collision2D& c) override { note("left", c.gameObject->name()); }
  void OnTriggerEnter2D(Collider2D& c) override {
    note("enter", c.name());
    if (onTrigger) onTrigger(c);
  }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D& c) override { note("exit", c.name()); }

 private:
  void note(const char* kind, const std::string& other) {
    journal().push_back(name() + ">" + kind + ">" + other);
  }
};

struct World {
  TestDriver d{[](Engine& e) { e.registerScene(0, "physics", [] {}); }};
  World() {
    d.load(0);
    d.setDelta(0.02);
    journal().clear();
  }

  static Object* place(const std::string& name, glm::vec2 at, Object* parent = nullptr) {
    Object* o = CreateObject(name, parent);
    if (parent)
      o->setLocalPosition({at, 0.f});
    else
      o->setPosition({at, 0.f});
    o->AddComponent<Recorder>();
    return o;
  }
  static BoxCollider2D* box(const std::string& name, glm::vec2 at, glm::vec2 size, bool trigger = false,
                            Object* parent = nullptr) {
    auto* c = place(name, at, parent)->AddComponent<BoxCollider2D>();
    c->setSize(size);
    c->setTrigger(trigger);
    return c;
  }
  // A dynamic ball of mass 1.
  static Rigidbody2D* ball(const std::string& name, glm::vec2 at, float radius = 0.5f,
                           float bounciness = 0.f) {
    Object* o = place(name, at);
    auto* rb = o->AddComponent<Rigidbody2D>();
    auto* c = o->AddComponent<CircleCollider2D>();
    c->setRadius(radius);
    c->setBounciness(bounciness);
    return rb;
  }
};

inline Recorder& rec(Object* o) { return o->RequireComponent<Recorder>(); }
inline Recorder& rec(Component* c) { return rec(c->object()); }

}  // namespace phys
