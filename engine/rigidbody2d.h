// A body of the 2D physics world. Its colliders are the Collider2D components
// on its object and on descendants that have no body of their own.
//
// Writing the object's transform from code moves the body there at the next
// step, keeping its velocity; after each step a moving body writes its
// position and its turn about z back, keeping the object's depth and any turn
// about x or y. Bodies never sleep.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/shape2d.h"

class b2Body;

namespace eng {

class Physics2D;

enum class BodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
  ENG_COMPONENT(Rigidbody2D)
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  BodyType2D bodyType() const { return type_; }
  void setBodyType(BodyType2D t);

  glm::vec2 velocity() const;
  void setVelocity(glm::vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);
  // A force over the next step, at the centre of mass.
  void addForce(glm::vec2 force);
  // A push at the centre of mass: the velocity changes by impulse / mass at once.
  void addImpulse(glm::vec2 impulse);

  // Multiplies the world's gravity for this body; negative makes it rise.
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  // The body's mass, whatever the size of its shapes (default 1).
  float mass() const { return mass_; }
  void setMass(float m);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool on);

  // The body is at the point after the next step (the last request before a step wins).
  void movePosition(glm::vec2 worldPoint);

  // A body that is not simulated, or whose component is disabled, leaves the
  // world with its colliders until it is simulated again.
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);

  glm::vec2 position() const;
  float rotation() const;  // degrees

  void OnDisable() override;

 private:
  friend class Physics2D;
  bool wantsWorld() const { return simulated_ && isActiveAndEnabled(); }
  bool inWorld() const;
  void createBody();
  void poseFromObject();
  void setFrame(const Pose2& p);
  void applyMass();

  Physics2D* physics_;
  size_t slot_ = 0;                   // its place in the world's list
  std::vector<Collider2D*> carried_;  // the colliders it is the owner of
  BodyType2D type_ = BodyType2D::Dynamic;
  glm::vec2 velocity_{0.f};
  float angularVelocity_ = 0;  // degrees per second
  glm::vec2 pendingForce_{0.f};
  float gravityScale_ = 1;
  float mass_ = 1;
  bool fixedRotation_ = false;
  bool simulated_ = true;
  bool moveRequested_ = false;
  glm::vec2 moveTarget_{0.f};

  b2Body* body_ = nullptr;
  Pose2 frame_;             // where its shapes are measured from
  Affine2 fromWorld_;       // the inverse of frame_
  float depth_ = 0;         // its object's world z, kept by the write-back
  float mirror_ = 1;        // -1 when the object's turn about x/y mirrors its plane
  bool planar_ = true;      // its object's plane is the world's, so writing back keeps its shapes
  bool wroteBack_ = false;  // its pose last came from the world, not from code
  uint64_t syncedVersion_ = 0;
};

}  // namespace eng
