/*
 * Keeps a body's settings in plain fields and copies them into a Box2D body while one exists. A
 * setter stores its value and passes it on at once; without a body the fields wait until
 * createBody seeds a new one from them, so velocity, mass and forces can be set early. Calls that
 * make the library recompute the mass are followed by applyMass, which puts the component's own
 * mass back. Angles are degrees in the interface, but radians in frame_ and in Box2D.
 */
#include "engine/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics2d.h"

namespace eng {

namespace {

// Keeps mass_ above zero, since addImpulse divides by it.
constexpr float kMinMass = 1e-4f;

b2BodyType toB2(BodyType2D t) {
  switch (t) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

bool finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Rigidbody2D::Rigidbody2D() : physics_(&E().need<Physics2D>()) { physics_->add(this); }

Rigidbody2D::~Rigidbody2D() { physics_->remove(this); }

bool Rigidbody2D::inWorld() const { return body_ && body_->IsEnabled(); }

void Rigidbody2D::setBodyType(BodyType2D t) {
  type_ = t;
  if (!body_) return;
  // SetType makes Box2D recompute the mass from the shapes, so applyMass has to follow it.
  body_->SetType(toB2(t));
  applyMass();
}

glm::vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(glm::vec2 v) {
  if (!finite(v) || type_ == BodyType2D::Static) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float d) {
  if (!std::isfinite(d) || type_ == BodyType2D::Static || fixedRotation_) return;
  angularVelocity_ = d;
  if (body_) body_->SetAngularVelocity(glm::radians(d));
}

void Rigidbody2D::addForce(glm::vec2 f) {
  if (!finite(f) || type_ != BodyType2D::Dynamic) return;
  if (body_)
    body_->ApplyForceToCenter({f.x, f.y}, true);
  else
    pendingForce_ += f;
}

// Without a body the change goes straight into velocity_: an impulse of 6 on mass 2 adds 3.
void Rigidbody2D::addImpulse(glm::vec2 j) {
  if (!finite(j) || type_ != BodyType2D::Dynamic) return;
  if (body_)
    body_->ApplyLinearImpulseToCenter({j.x, j.y}, true);
  else
    velocity_ += j / mass_;
}

void Rigidbody2D::setGravityScale(float s) {
  if (!std::isfinite(s)) return;
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}

void Rigidbody2D::setMass(float m) {
  if (!std::isfinite(m)) return;
  mass_ = std::max(m, kMinMass);
  applyMass();
}

void Rigidbody2D::setFixedRotation(bool on) {
  fixedRotation_ = on;
  if (on) angularVelocity_ = 0;
  if (!body_) return;
  body_->SetFixedRotation(on);
  applyMass();
}

void Rigidbody2D::movePosition(glm::vec2 p) {
  if (!finite(p)) return;
  moveRequested_ = true;
  moveTarget_ = p;
}

// Switching off takes the body out at once; switching on only sets the flag that wantsWorld reads.
void Rigidbody2D::setSimulated(bool on) {
  if (simulated_ == on) return;
  simulated_ = on;
  if (!on) physics_->bodyLeaves(*this);
}

glm::vec2 Rigidbody2D::position() const {
  if (!body_) return glm::vec2(gameObject().position());
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return glm::degrees(body_ ? body_->GetAngle() : frame_.angle); }

void Rigidbody2D::OnDisable() { physics_->bodyLeaves(*this); }

// Reads the object's pose in the plane. The body turns with the object's x
// axis as drawn; when the object's turn about x or y mirrors the plane (a
// half turn), a turn of the body is the opposite turn about the object's z.
void Rigidbody2D::poseFromObject() {
  const Object& o = gameObject();
  glm::mat3 r = glm::mat3_cast(o.rotation());
  Pose2 p{glm::vec2(o.position()), std::atan2(r[0].y, r[0].x)};
  syncedVersion_ = o.transformVersion();
  wroteBack_ = false;
  if (!finite(p.position) || !std::isfinite(p.angle)) return;
  setFrame(p);
  depth_ = o.position().z;
  // The sign of the 2x2 determinant: a half turn about y gives r[0].x = -1 and r[1].y = 1, so the
  // product is negative and the plane is mirrored.
  mirror_ = r[0].x * r[1].y - r[1].x * r[0].y < 0 ? -1.f : 1.f;
  // Tolerates a tilt of about 0.08 degrees out of the world's plane.
  planar_ = std::abs(r[2].z) > 1 - 1e-6f;
}

void Rigidbody2D::setFrame(const Pose2& p) {
  frame_ = p;
  fromWorld_ = p.inverse();
}

void Rigidbody2D::createBody() {
  // The pose is read first, because the definition below is filled from frame_.
  poseFromObject();
  b2BodyDef def;
  def.type = toB2(type_);
  def.position = {frame_.position.x, frame_.position.y};
  def.angle = frame_.angle;
  def.linearVelocity = {velocity_.x, velocity_.y};
  def.angularVelocity = glm::radians(angularVelocity_);
  def.gravityScale = gravityScale_;
  def.fixedRotation = fixedRotation_;
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->world_->CreateBody(&def);
  applyMass();
  if (pendingForce_ != glm::vec2(0.f)) body_->ApplyForceToCenter({pendingForce_.x, pendingForce_.y}, true);
  // Cleared so that a body created later does not receive the same force again.
  pendingForce_ = glm::vec2(0.f);
}

// The mass is the component's; the library's density only places the centre
// of mass and shapes the rotational inertia.
void Rigidbody2D::applyMass() {
  if (!body_ || type_ != BodyType2D::Dynamic) return;
  // Drops the mass set by an earlier call, so the scaling below starts from what the densities
  // give.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  float cc = b2Dot(md.center, md.center);
  // Box2D reports inertia about the body's origin, so it is shifted to the centre of mass, scaled,
  // and shifted back. With md.mass 4, md.I 12 and cc 1 it is 8; for mass_ 2 it becomes 4, and md.I
  // is set to 4 + 2 = 6.
  float inertia = md.I - md.mass * cc;
  if (md.mass > 0) inertia *= mass_ / md.mass;
  md.mass = mass_;
  md.I = inertia + mass_ * cc;
  body_->SetMassData(&md);
}

}  // namespace eng
