/*
 * Drives LeaderBoard from both sides: messages sent by name, as a button would, and answers from
 * the host delivered through TestDriver. The sign-in state lives in three places that have to
 * agree, the static Login, the store and the menu's label and picture, and the tests compare them
 * after each answer. The picture tests write files into the UserIcon folder and step frames until
 * the load has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/testing/driver.h"
#include "engine/ui_graphics.h"
#include "services/host_names.h"
#include "services/leader_board.h"
#include "services_kit.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

// The leaderboard's object, and the menu's name and picture when asked for.
TestDriver::Content menu(bool withControls = true) {
  return kit::scene([withControls] {
    CreateObject(host_object::LeaderBoard)->AddComponent<LeaderBoard>();
    // Leaving the globals out gives the component no menu to write to, which the tests use to show
    // that signing in and out does not depend on one.
    if (!withControls) return;
    kit::menuGlobals();
  });
}

void answer(TestDriver& d, const char* op, const std::string& text) {
  d.answer(host_object::LeaderBoard, op, text);
  // The frame lets the engine handle the answer before the caller checks its effects.
  d.frame();
}

TEST(LeaderBoard, TheSignInStateIsRestoredFromTheStoreWhenEnabled) {
  for (int stored : {0, 1}) {
    TestDriver d(menu());
    // Has to be stored before the load, because the component reads it while the scene comes up.
    d.store().setInt("LogInLeader", stored);
    d.load(0);
    EXPECT_EQ(LeaderBoard::Login, stored == 1);
  }
}

TEST(LeaderBoard, TheSignInButtonAsksTheHostAndChangesNothingUntilItAnswers) {
  TestDriver d(menu());
  d.load(0);
  SendMessage(host_object::LeaderBoard, "LogIn");
  EXPECT_EQ(d.host().calls(), (std::vector<Call>{{"LogIn", ""}}));
  EXPECT_FALSE(LeaderBoard::Login);

  // With Login set, the same message becomes a LogOut request. Login stays true and no key is
  // written, since the state changes with the host's answer and not with the press.
  LeaderBoard::Login = true;
  d.host().clear();
  SendMessage(host_object::LeaderBoard, "LogIn");
  EXPECT_EQ(d.host().calls(), (std::vector<Call>{{"LogOut", ""}}));
  EXPECT_TRUE(LeaderBoard::Login);
  EXPECT_FALSE(d.store().hasKey("LogInLeader"));
}

TEST(LeaderBoard, SigningInStoresTheNameEvenWithoutTheMenu) {
  for (bool withMenu : {true, false}) {
    SCOPED_TRACE(withMenu);
    TestDriver d(menu(withMenu));
    d.load(0);
    answer(d, host_answer::IsLogIn, "Ana");
    EXPECT_TRUE(LeaderBoard::Login);
    // Looks at the persisted values, so setting them without saving is not enough.
    auto& saved = d.store().persisted();
    EXPECT_EQ(std::get<int32_t>(saved.at("LogInLeader")), 1);
    EXPECT_EQ(std::get<std::string>(saved.at("PlayerName")), "Ana");
    // Without the menu the label cannot be written. That failure is caught and logged with "catch
    // : ", does not count as an error, and must not keep the name from being stored.
    if (withMenu)
      EXPECT_EQ(_initScript_globalVar::instance->PlayerName->text, "Ana");
    else
      EXPECT_TRUE(d.logged("catch : "));
    EXPECT_EQ(d.errors(), 0u);
  }
}

TEST(LeaderBoard, SigningOutShowsTheDefaultsAndStoresTheUntranslatedSignIn) {
  TestDriver d(menu());
  d.load(0);
  answer(d, host_answer::IsLogIn, "Ana");
  // Any picture other than the default will do; it makes the change back to SpriteDefLeader
  // visible.
  _initScript_globalVar::instance->ImageForLeaderboard->sprite = makeSolidSprite("me", {1, 1}, Color(0.5f));
  answer(d, host_answer::LogOut, "bye");

  EXPECT_TRUE(d.logged("LogOut :  bye"));
  EXPECT_FALSE(LeaderBoard::Login);
  EXPECT_EQ(_initScript_globalVar::instance->ImageForLeaderboard->sprite,
            _initScript_globalVar::instance->SpriteDefLeader);
  // The label and the store differ after signing out: the menu shows "PRIJAVI SE" while PlayerName
  // holds "SIGN IN".
  EXPECT_EQ(_initScript_globalVar::instance->PlayerName->text, "PRIJAVI SE");
  auto& saved = d.store().persisted();
  EXPECT_EQ(std::get<int32_t>(saved.at("LogInLeader")), 0);
  EXPECT_EQ(std::get<std::string>(saved.at("PlayerName")), "SIGN IN");
  EXPECT_EQ(d.host().count(host_method::LogOut), 0u) << "the answer must not ask the host again";
}

TEST(LeaderBoard, SigningOutWithoutTheMenuStillSignsOut) {
  TestDriver d(menu(false));
  d.load(0);
  answer(d, host_answer::IsLogIn, "Ana");
  answer(d, host_answer::LogOut, "");
  EXPECT_FALSE(LeaderBoard::Login);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(d.store().getInt("LogInLeader", -1), 0);
  EXPECT_EQ(d.store().getString("PlayerName"), "SIGN IN");
  EXPECT_TRUE(d.logged("catch : "));
}

TEST(LeaderBoard, ThePictureFolderIsMadeAndSentToTheHost) {
  TestDriver d(menu());
  d.load(0);
  // The text sent along has no effect: the folder is the data folder plus "/UserIcon".
  SendMessage(host_object::LeaderBoard, "SendImagePath", std::string("ignored"));
  std::string folder = d.engine().dataDir() + "/UserIcon";
  EXPECT_EQ(LeaderBoard::iconPath, folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(d.host().calls(), (std::vector<Call>{{"SetIconPath", folder}}));
  SendMessage(host_object::LeaderBoard, "SendImagePath", std::string());
  EXPECT_TRUE(d.logged("folder found"));

  d.engine().setEditor(true);
  // Clearing the path and removing the folder makes the editor pass start from nothing, so both
  // must be made again. The removal works only on an empty folder, so no picture may be written
  // before it.
  LeaderBoard::iconPath.clear();
  std::filesystem::remove(folder);
  SendMessage(host_object::LeaderBoard, "SendImagePath", std::string());
  EXPECT_EQ(LeaderBoard::iconPath, folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // Three messages were sent by now, but the host was told only twice.
  EXPECT_EQ(d.host().calls().size(), 2u);
}

// The host writes the picture; UpdatePic shows it in the menu. Without the
// folder sent yet, the picture is looked for in the same place.
TEST(LeaderBoard, ThePlayersPictureIsLoadedFromTheIconFolder) {
  for (bool sentFolder : {true, false}) {
    SCOPED_TRACE(sentFolder);
    TestDriver d(menu());
    d.load(0);
    if (sentFolder) SendMessage(host_object::LeaderBoard, "SendImagePath", std::string());
    // Width and height differ, so that swapping them would show in rectSize.
    ASSERT_TRUE(Files::write("UserIcon/me.png", kit::pngOf(4, 3)));
    answer(d, host_answer::UpdatePic, "me");
    auto& image = *_initScript_globalVar::instance->ImageForLeaderboard;
    // The load may take several frames, so this waits for the sprite. It is an ASSERT because the
    // next lines dereference it.
    ASSERT_TRUE(kit::settle(d, [&] { return image.sprite != nullptr; }));
    EXPECT_EQ(image.sprite->rectSize, glm::vec2(4, 3));
    EXPECT_EQ(image.sprite->pivot, glm::vec2(0.5f));
    EXPECT_EQ(image.sprite->pixelsPerUnit, 100.f);
    EXPECT_TRUE(d.logged("trying location :file:///" + d.engine().dataDir() + "/UserIcon/me.png"));
    EXPECT_TRUE(d.logged("string.IsNullOrEmpty me"));
  }
}

TEST(LeaderBoard, APictureThatDoesNotLoadLeavesTheOneShown) {
  TestDriver d(menu());
  d.load(0);
  auto shown = makeSolidSprite("shown", {1, 1}, Color(1));
  _initScript_globalVar::instance->ImageForLeaderboard->sprite = shown;
  // Covers two ways to fail: "missing" has no file at all, while "broken" has one whose bytes are
  // not a picture.
  ASSERT_TRUE(Files::write("UserIcon/broken.png", std::string_view("not a picture at all")));
  for (const char* name : {"missing", "broken"}) {
    SCOPED_TRACE(name);
    // Without this the error logged for "missing" would end the wait for "broken" at once.
    Log::clear();
    answer(d, host_answer::UpdatePic, name);
    ASSERT_TRUE(kit::settle(d, [&] { return d.logged("ERROR LOADING IMAGE"); }));
    EXPECT_EQ(_initScript_globalVar::instance->ImageForLeaderboard->sprite, shown);
  }
}

TEST(LeaderBoard, PictureNamesThatWouldLeaveTheIconFolderAreRefused) {
  TestDriver d(menu());
  d.load(0);
  // A real picture one level above the icon folder, exactly where "../outside" would lead, so a
  // name that slipped through would change the sprite.
  ASSERT_TRUE(Files::write("outside.png", kit::pngOf(2, 2)));
  // Covers a step to the parent, a subfolder, a bare "..", a backslash and two control characters.
  for (const char* name : {"../outside", "sub/me", "..", "a\\b", "me\n", "me\x7f"}) {
    SCOPED_TRACE(name);
    Log::clear();
    answer(d, host_answer::UpdatePic, name);
    EXPECT_TRUE(d.logged("UpdatePic: refused the picture name"));
    EXPECT_FALSE(d.logged("trying location"));
  }
  // Gives a load that was started in spite of the refusal time to finish before the sprite is
  // checked.
  d.frames(20);
  EXPECT_EQ(_initScript_globalVar::instance->ImageForLeaderboard->sprite, nullptr);
}

}  // namespace
