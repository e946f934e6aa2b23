// Asks the host to schedule the game's local notification.
#pragma once

#include "engine/engine.h"

class NotificationManager : public eng::Component {
  ENG_COMPONENT(NotificationManager)
 public:
  static void SendNotif();
  void Check() {}

  static eng::OpTable MakeOps() { return {{"Check", &NotificationManager::Check}}; }
};
