/*
 * Opens the download prompt under each kind of connection and presses its buttons. When the panel
 * is shown, the prompt picks its texts and buttons from the reachability and from a stored
 * download error. A press then starts a one-second wait for scene 0, warns first over mobile data,
 * or does nothing without a connection. The tests tell these apart by the status text and by
 * whether the loader scene has appeared.
 */
#include <gtest/gtest.h>

#include "engine/colors.h"
#include "engine/network.h"
#include "engine/testing/driver.h"
#include "engine/ui_controls.h"
#include "engine/ui_rect.h"
#include "services/game_hooks.h"
#include "services/network_connection_script.h"

using namespace eng;

namespace {

constexpr int kMenu = 3;

Object* button(const std::string& name, Object* panel, float x, const std::string& label,
               NetworkConnectionScript* prompt, const char* op) {
  Object* b = CreateObject(name, panel);
  auto* rect = b->AddComponent<RectTransform>();
  // At a width of 200 and centres 250 apart, neighbouring buttons have a gap of 50 between them,
  // so a click lands on one button only.
  rect->setSize({200, 80});
  rect->setAnchoredPosition({x, -200});
  b->AddComponent<Image>();
  // Must stay the first child, because label() reads child(0).
  Object* text = CreateObject("Text", b);
  text->AddComponent<RectTransform>();
  text->AddComponent<Text>(label);
  // Without an op the object stays a plain image, and a click on it has nothing to call.
  if (op) b->AddComponent<Button>()->onClick.bind(prompt, op);
  return b;
}

// The loading scene 0 and a menu with the prompt on its panel.
void content(Engine& e) {
  e.registerScene(0, "loader", [] { CreateObject("LoaderMark"); });
  e.registerScene(kMenu, "menu", [] {
    Object* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Object* panel = CreateObject("DownloadPanel", canvas);
    panel->AddComponent<RectTransform>()->setSize({900, 600});
    // Switched off while the parts are made and on again as the last step, so the prompt is first
    // enabled when all its references are set.
    panel->SetActive(false);
    auto* prompt = panel->AddComponent<NetworkConnectionScript>();
    prompt->connectionTypeText = CreateObject("Connection", panel)->AddComponent<Text>();
    prompt->statusText = CreateObject("Status", panel)->AddComponent<Text>();
    // "OK?", "DL?" and "NN?" are texts the prompt does not write itself, so a test can tell a
    // label it has set from one it left alone.
    prompt->okButton = button("btn_ok", panel, 0, "OK?", prompt, nullptr);
    prompt->downloadButton = button("btn_download", panel, 250, "DL?", prompt, "NotifiedAboutDownload");
    prompt->dontDownloadButton = button("btn_not_now", panel, -250, "NN?", prompt, nullptr);
    panel->SetActive(true);
  });
}

struct Prompt : ::testing::Test {
  TestDriver d{content};
  FakeNetwork* network = nullptr;
  // No scene is loaded yet, because the reachability has to be chosen first; open() does both.
  void SetUp() override { network = &d.engine().need<Network>().use<FakeNetwork>(); }
  NetworkConnectionScript& prompt() {
    // Looked up on each call, since every open() loads the menu anew and a reference from before
    // it would no longer be valid.
    return *d.find("DownloadPanel")->GetComponent<NetworkConnectionScript>();
  }
  void open(Reachability r) {
    // Must come before the load, as the prompt reads the connection when its panel is shown.
    network->setReachability(r);
    d.load(kMenu);
    d.frame();
  }
  bool shows(const Ref<Object>& o) { return o->activeSelf(); }
  std::string label(const Ref<Object>& o) { return o->child(0)->RequireComponent<Text>().text; }
  std::string status() { return prompt().statusText->text; }
  // The mark exists in scene 0 only, so finding it means that the loader scene was loaded.
  bool loaderLoaded() { return d.find("LoaderMark") != nullptr; }
  // Calls the handler directly, which also works while the download button is hidden.
  void pressDownload() { prompt().NotifiedAboutDownload(); }
};

TEST_F(Prompt, OnWifiOnePressHidesEveryButtonAndTheLoaderFollowsASecondLater) {
  open(Reachability::LocalNetwork);
  auto& p = prompt();
  EXPECT_EQ(p.connectionTypeText->text, "Wi-Fi");
  EXPECT_EQ(p.connectionTypeText->color, colors::green);
  EXPECT_FALSE(shows(p.okButton));
  EXPECT_TRUE(shows(p.downloadButton) && shows(p.dontDownloadButton));
  EXPECT_EQ(label(p.downloadButton), "Download");
  EXPECT_EQ(label(p.dontDownloadButton), "Not Now");
  EXPECT_EQ(status(), p.downloadRequired);

  d.clickUI("btn_download");
  EXPECT_EQ(status(), "Your download will begin shortly.");
  EXPECT_FALSE(shows(p.okButton) || shows(p.downloadButton) || shows(p.dontDownloadButton));
  // 0.9 s and then 1.1 s enclose the one-second wait from both sides.
  d.seconds(0.9);
  EXPECT_FALSE(loaderLoaded());
  d.seconds(0.2);
  EXPECT_TRUE(loaderLoaded());
}

TEST_F(Prompt, OverMobileDataTheFirstPressWarnsAndTheSecondStarts) {
  open(Reachability::MobileData);
  auto& p = prompt();
  EXPECT_EQ(p.connectionTypeText->text, "Carrier Data");
  EXPECT_EQ(p.connectionTypeText->color, colors::red);
  EXPECT_EQ(label(p.downloadButton), "DL?") << "the labels stay as they are";

  d.clickUI("btn_download");
  EXPECT_EQ(status(), "This may cause charge fees depending on your mobile carrier.");
  EXPECT_EQ(label(p.downloadButton), "Download Anyway");
  // Longer than the wait after a real start, so a loader set off by the first press would be there
  // by now.
  d.seconds(1.5);
  EXPECT_FALSE(loaderLoaded()) << "a warning only";

  d.clickUI("btn_download");
  EXPECT_EQ(status(), "Your download will begin shortly.");
  d.seconds(1.1);
  EXPECT_TRUE(loaderLoaded());
}

TEST_F(Prompt, WithoutAConnectionOnlyOkShowsAndADownloadDoesNothing) {
  open(Reachability::None);
  auto& p = prompt();
  EXPECT_EQ(p.connectionTypeText->text, "Not Connected");
  EXPECT_TRUE(shows(p.okButton));
  EXPECT_FALSE(shows(p.downloadButton) || shows(p.dontDownloadButton));
  EXPECT_EQ(label(p.okButton), "Ok");
  auto& rect = p.okButton->RequireComponent<RectTransform>();
  // Both anchors sit at the middle of the panel's bottom edge, with the button 120 above it. The
  // scene placed it at -200, so the prompt must have moved it.
  EXPECT_EQ(rect.anchorMin(), glm::vec2(0.5f, 0));
  EXPECT_EQ(rect.anchorMax(), glm::vec2(0.5f, 0));
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(0, 120));

  pressDownload();
  d.seconds(1.5);
  EXPECT_FALSE(loaderLoaded());
  EXPECT_EQ(status(), p.downloadRequired);
}

TEST_F(Prompt, AFailedDownloadOffersARedownloadWhateverTheConnection) {
  for (Reachability r : {Reachability::LocalNetwork, Reachability::MobileData, Reachability::None}) {
    SCOPED_TRACE(static_cast<int>(r));
    // Stores an error on top of a download that looks complete, so that the reset of each value
    // can be seen. All of it is set again in every pass, because showing the prompt changes it.
    d.store().setInt("ErrorOccured", 1);
    d.store().setInt("ImagesDownloaded", 1);
    services::imagesLoaded = true;
    services::deleteResources = false;
    open(r);
    auto& p = prompt();
    EXPECT_EQ(status(), p.errorWhileDownloading);
    EXPECT_FALSE(shows(p.okButton));
    // The error takes precedence over the connection: even with none, the download button shows
    // and the ok button does not.
    EXPECT_TRUE(shows(p.downloadButton) && shows(p.dontDownloadButton));
    EXPECT_EQ(label(p.dontDownloadButton), "Ok");
    EXPECT_EQ(label(p.downloadButton), "Redownload");
    EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("ImagesDownloaded")), 0) << "saved";
    EXPECT_FALSE(services::imagesLoaded);
    EXPECT_TRUE(services::deleteResources);
  }
}

TEST_F(Prompt, EachShowingStartsTheWarningOver) {
  open(Reachability::MobileData);
  auto& p = prompt();
  pressDownload();
  // One press has been counted, so a second would start the download. Hiding and showing the panel
  // returns the count to 0, and the next press warns again.
  EXPECT_EQ(p.control, 1);
  p.gameObject().SetActive(false);
  p.gameObject().SetActive(true);
  EXPECT_EQ(p.control, 0);
  pressDownload();
  d.seconds(1.5);
  EXPECT_FALSE(loaderLoaded()) << "the first press after showing it again only warns";
}

}  // namespace
