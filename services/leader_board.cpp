/*
 * Sends leaderboard requests to the host and applies the answers that come back later as named
 * operations. An answer first updates the shared sign-in state and the stored preferences, then
 * touches the menu through hooks that may be unset. The picture takes a longer path: the host is
 * told a folder, later names a file in it, and a routine loads that file and hands it to the menu.
 */
#include "services/leader_board.h"

#include <exception>
#include <utility>

#include "engine/files.h"
#include "engine/png_codec.h"
#include "engine/web.h"
#include "services/game_hooks.h"
#include "services/host_names.h"
#include "services/host_road.h"
#include "services/safe_paths.h"

using services::request;

namespace {

// Used alone with eng::Files, and joined to the data folder wherever a full path is needed.
constexpr char kIconFolder[] = "UserIcon";

// The menu's controls may be missing (another scene is loaded): the failure
// is logged and the stored state, already written, stands. A hook that no
// menu set reads as a menu that is not loaded.
template <class Hook, class... Args>
void touchMenu(Hook* hook, Args&&... args) {
  try {
    // Thrown inside the try so that an unset hook ends in the same log line as a hook that fails.
    if (!hook) throw eng::MissingReference("missing reference: the menu's scene globals");
    hook(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    eng::Log::info(std::string("catch : ") + e.what());
  }
}

// Both values are written before the one save, so the flag and the name are saved together.
void storeSignIn(int signedIn, const std::string& playerName) {
  auto& prefs = eng::Prefs();
  prefs.setInt("LogInLeader", signedIn);
  prefs.setString("PlayerName", playerName);
  prefs.save();
}

}  // namespace

void LeaderBoard::LogIn() {
  if (Login)
    LogOut();
  else
    request(host_method::LogIn, "");
}

// This overload asks the host to sign out; the one taking a name handles the host's answer and
// changes the state.
void LeaderBoard::LogOut() { request(host_method::LogOut, ""); }

void LeaderBoard::LeaderboardOpen(int i) { request(host_method::LeaderboardOpen, std::to_string(i)); }

void LeaderBoard::AddScore(std::string score, int whatleaderboard) {
  request(host_method::AddScore, score + "_" + std::to_string(whatleaderboard));
}

void LeaderBoard::SendImagePath(std::string) {
  iconPath = eng::E().dataDir() + "/" + kIconFolder;
  // The folder is made before the host learns its path, so it exists by the time the host is asked
  // to use it.
  if (eng::Files::exists(kIconFolder))
    eng::Log::info("folder found");
  else
    eng::Files::makeFolder(kIconFolder);
  request(host_method::SetIconPath, iconPath);
}

void LeaderBoard::IsLogIn(std::string name) {
  Login = true;
  storeSignIn(1, name);
  touchMenu(services::hooks::showPlayerName, name);
}

void LeaderBoard::LogOut(std::string name) {
  eng::Log::info("LogOut :  " + name);
  Login = false;
  // The stored name is the untranslated key; the menu shows its translation.
  storeSignIn(0, "SIGN IN");
  touchMenu(services::hooks::showSignedOutPlayer, "SIGN IN");
}

void LeaderBoard::UpdatePic(std::string imgname) {
  // The name becomes part of a file path, so it is checked before the address is built.
  if (!services::isPlainName(imgname)) {
    eng::Log::warning("UpdatePic: refused the picture name \"" + imgname + "\"");
    return;
  }
  // iconPath stays empty until SendImagePath has run; the fallback is the same folder that method
  // would set.
  std::string folder = iconPath.empty() ? eng::E().dataDir() + "/" + kIconFolder : iconPath;
  std::string address = "file:///" + folder + "/" + imgname + ".png";
  eng::Log::info("trying location :" + address);
  StartRoutine(LoadPicture(address, imgname));
}

// The parameters are taken by value because the routine suspends at the download, after
// UpdatePic's local strings may be gone.
eng::Routine LeaderBoard::LoadPicture(std::string address, std::string imgname) {
  auto download = eng::E().need<eng::Web>().getPicture(address);
  co_await download;
  if (!download->ok()) {
    eng::Log::warning("ERROR LOADING IMAGE");
    eng::Log::warning(download->error());
    co_return;
  }
  download->picture()->name = imgname;
  auto sprite = eng::makePictureSprite(download->picture());
  touchMenu(services::hooks::showPlayerPicture, sprite);
  eng::Log::info("string.IsNullOrEmpty " + sprite->name);
}

// Restores the shared flag from the stored one, so that after a restart the sign-in button knows
// whether to sign in or out.
void LeaderBoard::OnEnable() { Login = eng::Prefs().getInt("LogInLeader", 0) != 0; }

// LogOut is overloaded, so the cast selects the version that takes the host's text.
eng::OpTable LeaderBoard::MakeOps() {
  return {
      {"LogIn", &LeaderBoard::LogInButton},
      {"SendImagePath", &LeaderBoard::SendImagePath},
      {host_answer::IsLogIn, &LeaderBoard::IsLogIn},
      {host_answer::LogOut, static_cast<void (LeaderBoard::*)(std::string)>(&LeaderBoard::LogOut)},
      {host_answer::UpdatePic, &LeaderBoard::UpdatePic},
  };
}
