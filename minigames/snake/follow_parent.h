// A segment of the snake: it keeps one segment's spacing behind the part
// ahead of it, along the line between them, so the body trails the head.
#pragma once

#include "engine/engine.h"

class FollowParent : public eng::Component {
  ENG_COMPONENT(FollowParent)
 public:
  eng::Ref<eng::Object> leader;  // the head or the segment ahead

  void Start() override;
  void Update() override;
};
