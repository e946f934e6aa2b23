// Sign-in to the host's leaderboard service, the player's name and picture in
// the menu, and score submission. Requests are process-wide; the host's
// answers go to the object carrying LeaderBoard (host_object::LeaderBoard).
// The signed-in state survives restarts in the stored "LogInLeader".
#pragma once

#include <string>

#include "engine/engine.h"

class LeaderBoard : public eng::Component {
  ENG_COMPONENT(LeaderBoard)
 public:
  static inline bool Login = false;    // the player is signed in
  static inline std::string iconPath;  // where the host writes the player's picture

  // The sign-in button: signs in when signed out, else signs out. Nothing
  // changes here until the host answers.
  static void LogIn();
  static void LogOut();
  static void LeaderboardOpen(int i);
  // Board 0 is the total of shots, 1 the range; "57" on board 0 goes as "57_0".
  static void AddScore(std::string score, int whatleaderboard);

  // Tells the host where to put the player's picture (the text is not read).
  void SendImagePath(std::string);

  // Host answers.
  void IsLogIn(std::string name);
  void LogOut(std::string name);
  void UpdatePic(std::string imgname);

  void OnEnable() override;
  static eng::OpTable MakeOps();

 private:
  void LogInButton() { LogIn(); }
  eng::Routine LoadPicture(std::string address, std::string imgname);
};
