// The MP7's folding stock (`mp_gunstock`, on "mp_012_gunstock") and fore grip
// (`mp_handle`, on "mp_012_handle"): each tap closes or opens the piece with
// its clip and sound; closing the stock also rocks the weapon. Nothing else
// reads them. Both start open (their flag down) at each showing; the first
// tap closes.
#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

namespace sets {

// The piece's object and its two clips.
struct FoldingRow {
  const char* object;
  const char* openClip;
  const char* closedClip;
};

class FoldingPart : public eng::Component {
 protected:
  // Closes an open piece and opens a closed one; true when it closed.
  bool fold(const FoldingRow& row, bool& closed) {
    closed = !closed;
    mech::playClip(look_.component<eng::Animation>(row.object), closed ? row.closedClip : row.openClip);
    return closed;
  }
  void sound(const FoldingRow& row, const std::shared_ptr<eng::AudioClip>& clip) {
    mech::oneShot(look_.component<eng::AudioSource>(row.object), clip);
  }

  mech::Lookups look_{this};
};

}  // namespace sets

class mp_gunstock : public sets::FoldingPart {
  ENG_COMPONENT(mp_gunstock)
 public:
  static constexpr sets::FoldingRow kRow{
      .object = "mp_012_gunstock", .openClip = "mp_gunstock_open", .closedClip = "mp_gunstock_closed"};

  bool gunstock = false;  // closed
  std::shared_ptr<eng::AudioClip> stockIn, stockOut;

  void Start() override { gunstock = false; }
  void OnTouchUp();
  static eng::OpTable MakeOps() { return {{"OnTouchUp", &mp_gunstock::OnTouchUp}}; }

 private:
  eng::Routine Shake();
};

class mp_handle : public sets::FoldingPart {
  ENG_COMPONENT(mp_handle)
 public:
  static constexpr sets::FoldingRow kRow{
      .object = "mp_012_handle", .openClip = "mp_handle_open", .closedClip = "mp_handle_closed"};

  bool handle_up = false;  // closed
  std::shared_ptr<eng::AudioClip> cock;

  void Start() override { handle_up = false; }
  void OnTouchUp() {
    fold(kRow, handle_up);
    sound(kRow, cock);
  }
  static eng::OpTable MakeOps() { return {{"OnTouchUp", &mp_handle::OnTouchUp}}; }
};
