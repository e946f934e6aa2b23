/*
 * Builds a menu with four advertisement cards and drives NativeADControl and its NativeADUnit
 * cards against a recording host and a fake network. The host's content arrives as one string,
 * split at "*" into static texts, and its picture is read from a folder. Showing a card then
 * depends on whether a native advertisement is loaded: the card is filled either from those
 * statics or from its own in-house fields. The last tests follow the timers, which are the
 * blinking of a card and the watch for new content after a tap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/network.h"
#include "engine/testing/driver.h"
#include "engine/ui_rect.h"
#include "engine/web.h"
#include "services/host_names.h"
#include "services/native_ad_control.h"
#include "services_kit.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

// Says which one of the card's three location flags makeCard sets. None leaves them all false, so
// the card has no layout of its own.
enum class Place { None, Daily, Interstitial, WeaponsMenu };

Object* part(const std::string& name, Object* parent) {
  Object* o = CreateObject(name, parent);
  // The RectTransform is what the layout tests read back through rect().
  o->AddComponent<RectTransform>();
  return o;
}

// A card "<name>" on its panel "Panel<name>", hidden until shown, with every
// part the card needs, named after its field.
NativeADUnit* makeCard(const std::string& name, Object* canvas, Place place) {
  Object* panel = part("Panel" + name, canvas);
  Object* card = part(name, panel);
  card->AddComponent<Image>();
  auto* u = card->AddComponent<NativeADUnit>();
  // The panel and not the card itself, so a test can close the panel around a card while the
  // card's own active flag stays as it was.
  u->rootObject = panel;
  u->nativeAdTexture = part("nativeAdTexture", card)->AddComponent<Image>();
  u->headlineContent = part("headlineContent", card)->AddComponent<Text>();
  u->bodyContent = part("bodyContent", card)->AddComponent<Text>();
  u->callToActionContent = part("callToActionContent", card)->AddComponent<Text>();
  u->installBtn = part("installBtn", card)->AddComponent<Image>();
  u->dugmeOkvir = part("dugmeOkvir", card);
  u->InfoBtn = part("InfoBtn", card);
  u->TitleTxt = part("TitleTxt", card);
  u->KestruneTxt = part("KestruneTxt", card);
  u->Stars = part("Stars", card);
  u->WeaponImage = makeSolidSprite("WeaponImage", {2, 1}, Color(0.3f));
  u->headlineContentWeapon = "TRY THIS GUN";
  u->callToActionContentWeapon = "PLAY";
  // The two colours differ so that the card's image tells which kind of content was shown:
  // nativeColor for the host's, blackColor for the in-house card.
  u->nativeColor = Color(1, 1, 1, 1);
  u->blackColor = Color(0, 0, 0, 1);
  u->locationDaily = place == Place::Daily;
  u->locationInterstitial = place == Place::Interstitial;
  u->locationWeaponsMenu = place == Place::WeaponsMenu;
  u->OtvoriLink = "market://details?id=com.example.guns";
  // Switched off last, once every field is set, so a card found active later was shown by the call
  // under test.
  card->SetActive(false);
  return u;
}

// The menu's native-advertisement control with its four cards.
void menu() {
  Object* canvas = CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto* c = CreateObject(host_object::NativeADControl)->AddComponent<NativeADControl>();
  // The tests reach these cards through the static pointers of the same names without the
  // underscore.
  c->_weaponsMenuAd = makeCard("WeaponsCard", canvas, Place::WeaponsMenu);
  c->_dailyPanelAd = makeCard("DailyCard", canvas, Place::Daily);
  c->_interstPanelAd = makeCard("InterstitialCard", canvas, Place::Interstitial);
  c->_exitPanelAd = makeCard("ExitCard", canvas, Place::None);
}

struct Menu : ::testing::Test {
  TestDriver d{kit::scene(menu)};
  FakeNetwork* network = nullptr;
  void SetUp() override {
    // The fake has to be in place before the load creates the control.
    network = &d.engine().need<Network>().use<FakeNetwork>();
    d.load(0);
  }
  void content(const std::string& text) {
    d.answer(host_object::NativeADControl, host_answer::GetNativeAdContent, text);
    d.frame();
  }
  // Reads the object's own flag, so a closed panel above a card does not make the card count as
  // hidden.
  static bool shown(const Ref<Object>& o) { return o->activeSelf(); }
  static bool shown(NativeADUnit& u) { return u.gameObject().activeSelf(); }
  static RectTransform& rect(Component& c) { return c.gameObject().RequireComponent<RectTransform>(); }
  // Same order as in the content string: headline, body, call to action.
  static std::vector<std::string> texts(NativeADUnit& card) {
    return {card.headlineContent->text, card.bodyContent->text, card.callToActionContent->text};
  }
};

TEST_F(Menu, CreationTellsTheHostThePictureFolderAndAsksForARefreshOncePerProcess) {
  std::string folder = d.engine().dataDir() + "/NativeAds";
  // The refresh is recorded with no argument at all, which is not the same as an empty one.
  EXPECT_EQ(d.host().calls(),
            (std::vector<Call>{{"SetNativeAdsPath", folder}, {"refresh_Native_AdMob", std::nullopt}}));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(d.logged("folderNotFound"));

  Log::clear();
  d.host().clear();
  // The second load still sends the folder but asks for no refresh, and as the folder now exists
  // "folderNotFound" is not logged again.
  d.load(0);  // the menu again
  EXPECT_EQ(d.host().calls(), (std::vector<Call>{{"SetNativeAdsPath", folder}}));
  EXPECT_FALSE(d.logged("folderNotFound"));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Menu, ContentFillsTheTextsByPosition) {
  struct Case {
    const char* content;
    const char* headline;
    const char* body;
    const char* cta;
  };
  const Case cases[] = {
      {"H*B*C", "H", "B", "C"}, {"H**C", "H", "", "C"},  // an empty body stays empty
      {"H", "H", "", ""},       {"", "", "", ""},       {"*B", "", "B", ""}, {"A*B*C*D", "A", "B", "C"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.content);
    // Fills all three texts first, so that a short content such as "H" must empty the other two
    // instead of leaving "old" in them. In "A*B*C*D" the fourth piece is dropped.
    content("old*old*old");
    content(c.content);
    EXPECT_EQ(NativeADControl::headlineContent, c.headline);
    EXPECT_EQ(NativeADControl::bodyContent, c.body);
    EXPECT_EQ(NativeADControl::callToActionContent, c.cta);
  }
}

TEST_F(Menu, ContentLoadsTheHostsPictureAndABrokenOneKeepsTheLast) {
  // The content string names no picture; the control looks for this fixed file name in its folder.
  ASSERT_TRUE(Files::write("NativeAds/mainImageNativeAd.png", kit::pngOf(6, 4)));
  content("H*B*C");
  ASSERT_TRUE(kit::settle(d, [] { return NativeADControl::nativeAdTexture != nullptr; }));
  auto picture = NativeADControl::nativeAdTexture;
  EXPECT_EQ(picture->rectSize, glm::vec2(6, 4));

  // Starts like a PNG, so the failure comes from decoding and not from a missing file.
  ASSERT_TRUE(Files::write("NativeAds/mainImageNativeAd.png", std::string_view("\x89PNG but not really")));
  content("H2*B2*C2");
  // A failed load changes no sprite that could be waited for, so the test waits until Web has
  // nothing left to do, then gives the result two more frames to arrive.
  ASSERT_TRUE(kit::settle(d, [this] { return d.engine().need<Web>().idle(); }));
  d.frames(2);
  EXPECT_EQ(NativeADControl::nativeAdTexture, picture);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Menu, TheHostMayMoveThePictureFolderOnlyWithinTheDataFolder) {
  std::string data = d.engine().dataDir();
  auto* control = d.require(host_object::NativeADControl).GetComponent<NativeADControl>();
  // Comparing the start of the path would not be enough: with a data folder "/d", both "/dx" and
  // "/d/../x" begin with "/d" yet lie outside it. A path with "." in it is refused although it
  // stays inside.
  for (std::string refused : {std::string("/tmp/elsewhere"), data + "/../x", data + "/a/./b", data + "x",
                              data + "/a\nb", std::string("relative/NativeAds")}) {
    SCOPED_TRACE(refused);
    d.answer(host_object::NativeADControl, host_answer::SetNativeAdsPath, refused);
    d.frame();
    // A refused path leaves the former folder in use rather than an empty one.
    EXPECT_EQ(control->nativeAdsPath, data + "/NativeAds");
  }
  d.answer(host_object::NativeADControl, host_answer::SetNativeAdsPath, data + "/ads/native");
  d.frame();
  EXPECT_EQ(control->nativeAdsPath, data + "/ads/native");
}

// Anchored position and size of the picture and of the install button.
TEST_F(Menu, EachCardLaysOutItsKindOfContent) {
  struct Case {
    bool native;
    NativeADUnit* card;
    glm::vec2 picPos, picSize, btnPos, btnSize;
  };
  auto& weapons = *NativeADControl::weaponsMenuAd;
  auto& daily = *NativeADControl::dailyPanelAd;
  auto& inter = *NativeADControl::interstPanelAd;
  // The rows run in order on the same three cards, so the in-house rows also prove that the native
  // layout is replaced: the daily picture shrinks from 337.6 by 166.55 to 270 by 95, while its
  // button stays at (6.1, -182.8).
  const Case cases[] = {
      {true, &daily, {0, 45.7f}, {337.6f, 166.55f}, {6.1f, -182.8f}, {192, 56}},
      {true, &inter, {0, 52}, {550, 332.4f}, {0, -150}, {550, 150}},
      {true, &weapons, {0, 14.8f}, {337.6f, 166.55f}, {0, -102.3f}, {220, 30}},
      {false, &daily, {0, 65}, {270, 95}, {6.1f, -182.8f}, {192, 56}},
      {false, &inter, {0, 110}, {310, 275}, {6.1f, -198}, {300, 150}},
      {false, &weapons, {0, 65}, {270, 95}, {0, -94.6f}, {350, 38}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.card->name() + (c.native ? " native" : " in-house"));
    // This answer selects the layout. ShowAd is called directly with no sprite and dummy texts,
    // since only positions and sizes matter here.
    d.host().setBool("IsNativeAdLoaded", c.native);
    c.card->ShowAd(nullptr, "h", "b", "c");
    auto& pic = rect(*c.card->nativeAdTexture);
    auto& btn = rect(*c.card->installBtn);
    // Allows each coordinate to be off by less than 0.001, as the values are floats.
    auto near = [](glm::vec2 got, glm::vec2 want) {
      return glm::all(glm::lessThan(glm::abs(got - want), glm::vec2(1e-3f)));
    };
    EXPECT_TRUE(near(pic.anchoredPosition(), c.picPos));
    EXPECT_TRUE(near(pic.sizeDelta(), c.picSize));
    EXPECT_TRUE(near(btn.anchoredPosition(), c.btnPos));
    EXPECT_TRUE(near(btn.sizeDelta(), c.btnSize));
  }
}

TEST_F(Menu, TheFirstLocationFlagSetWinsAndACardWithNoneKeepsItsLayout) {
  auto& daily = *NativeADControl::dailyPanelAd;
  // Now the daily card has all three flags and the interstitial card two. The order is daily,
  // interstitial, weapons menu: the daily picture lands at 45.7, not at the 52 or 14.8 of the
  // other two.
  daily.locationInterstitial = daily.locationWeaponsMenu = true;
  auto& inter = *NativeADControl::interstPanelAd;
  inter.locationWeaponsMenu = true;
  d.host().setBool("IsNativeAdLoaded", true);
  NativeADControl::ShowDailyPanelNativeAD();
  NativeADControl::ShowInterstitialNativeAD();
  EXPECT_EQ(rect(*daily.nativeAdTexture).anchoredPosition(), glm::vec2(0, 45.7f));
  EXPECT_EQ(rect(*inter.nativeAdTexture).anchoredPosition(), glm::vec2(0, 52));

  auto& exit = *NativeADControl::exitPanelAd;
  // A position that none of the layouts uses, so finding it again shows that the card was not
  // moved.
  rect(*exit.nativeAdTexture).setAnchoredPosition({7, 8});
  NativeADControl::ShowExitPanelNativeAD();
  EXPECT_EQ(rect(*exit.nativeAdTexture).anchoredPosition(), glm::vec2(7, 8));
  EXPECT_TRUE(shown(exit.dugmeOkvir)) << "with native content and no layout the button frame shows";
}

TEST_F(Menu, ANativeCardShowsTheHostsContent) {
  auto sprite = makeSolidSprite("native", {3, 2}, Color(1));
  // Set directly because this test writes no picture file, so the load started by content() has
  // nothing to replace it with.
  NativeADControl::nativeAdTexture = sprite;
  content("Headline*Body*Install");
  d.host().setBool("IsNativeAdLoaded", true);
  Object* shownCard = NativeADControl::ShowWeaponMenuNativeAD();
  auto& card = *NativeADControl::weaponsMenuAd;
  // The show call returns the card's object and not its panel.
  ASSERT_EQ(shownCard, &card.gameObject());
  EXPECT_TRUE(shown(card));
  EXPECT_EQ(card.nativeAdTexture->sprite, sprite);
  EXPECT_TRUE(card.nativeAdTexture->preserveAspect);
  EXPECT_EQ(texts(card), (std::vector<std::string>{"Headline", "Body", "Install"}));
  EXPECT_EQ(card.gameObject().GetComponent<Image>()->color, card.nativeColor);
  EXPECT_TRUE(shown(card.InfoBtn));
  // These parts belong to the in-house card. InfoBtn is the reverse and shows with native content.
  for (auto* o : {&card.TitleTxt, &card.KestruneTxt, &card.Stars, &card.dugmeOkvir}) EXPECT_FALSE(shown(*o));
  EXPECT_TRUE(d.logged("Prolazi li gore"));
}

TEST_F(Menu, WithoutANativeAdvertisementTheInHouseCardShowsAndATapOpensItsLink) {
  // The two passes reach the in-house card in different ways. Outside the editor the host says
  // that nothing is loaded; in the editor it would say yes but is not asked, and its call list
  // stays empty even after the tap.
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor);
    d.engine().setEditor(editor);
    d.host().setBool("IsNativeAdLoaded", editor);  // the editor never asks
    // Drops the calls made while the menu was created, which would spoil the check for an empty
    // list.
    d.host().clear();
    content("Headline*Body*Install");
    NativeADControl::ShowWeaponMenuNativeAD();
    auto& card = *NativeADControl::weaponsMenuAd;
    EXPECT_EQ(card.nativeAdTexture->sprite, card.WeaponImage);
    // The body is empty: none of the host's three texts may reach the in-house card.
    EXPECT_EQ(texts(card), (std::vector<std::string>{"TRY THIS GUN", "", "PLAY"}));
    EXPECT_EQ(card.gameObject().GetComponent<Image>()->color, card.blackColor);
    EXPECT_FALSE(shown(card.InfoBtn));
    for (auto* o : {&card.TitleTxt, &card.KestruneTxt, &card.Stars, &card.dugmeOkvir}) EXPECT_TRUE(shown(*o));

    SendMessage(&card.gameObject(), "AdOnClick");
    EXPECT_EQ(network->opened().back(), card.OtvoriLink);
    auto events = d.host().callsOf("FlurryCall2");
    if (editor)
      EXPECT_TRUE(d.host().calls().empty());
    else
      EXPECT_EQ(events, (std::vector<Call>{{"FlurryCall2", "CrossPromoOnButtons : ***" + card.OtvoriLink}}));
  }
}

TEST_F(Menu, ABlinkingCardAlternatesUntilItsPanelClosesWhileItIsHidden) {
  auto& card = *NativeADControl::weaponsMenuAd;
  card.autoEnableAndDisable = true;
  // Here waitTime is how long the card stays visible and waitTimeEnabled how long it stays hidden.
  // With 1 and 0.5 it hides at 1 s, returns at 1.5 s and hides again at 2.5 s.
  card.waitTime = 1;
  card.waitTimeEnabled = 0.5f;
  NativeADControl::ShowWeaponMenuNativeAD();
  d.seconds(0.9);
  EXPECT_TRUE(shown(card));
  d.seconds(0.2);  // 1.1 s: hidden
  EXPECT_FALSE(shown(card));
  d.seconds(0.5);  // 1.6 s: shown again
  EXPECT_TRUE(shown(card));
  EXPECT_TRUE(d.logged("OvdeProsloooNative"));
  d.seconds(1);  // 2.6 s: hidden, then its panel closes
  EXPECT_FALSE(shown(card));
  // Closing the panel in the hidden phase ends the blinking for good. The 3 s after reopening
  // would hold two full cycles of 1.5 s, yet the card stays hidden and no timer is pending.
  card.rootObject->SetActive(false);
  d.seconds(3);
  card.rootObject->SetActive(true);
  d.seconds(3);
  EXPECT_FALSE(shown(card));
  EXPECT_FALSE(card.IsInvoking());
}

TEST_F(Menu, TappingANativeCardHidesTheMenuCardsAndWatchesForTheNextAdvertisement) {
  // The plus turns each lambda into a plain function pointer; without it the list would hold four
  // different types and the loop would not compile.
  d.host().setBool("IsNativeAdLoaded", true);
  for (auto* show : {+[] { NativeADControl::ShowWeaponMenuNativeAD(); },
                     +[] { NativeADControl::ShowDailyPanelNativeAD(); },
                     +[] { NativeADControl::ShowInterstitialNativeAD(); },
                     +[] { NativeADControl::ShowExitPanelNativeAD(); }})
    show();
  auto& card = *NativeADControl::interstPanelAd;
  // Set on the tapped card alone, so it is the one that comes back when new content arrives.
  card.autoRefresh = true;
  d.host().clear();
  SendMessage(&card.gameObject(), "AdOnClick");
  EXPECT_EQ(d.host().callsOf("prikaziNativeP").size(), 1u);
  EXPECT_FALSE(shown(*NativeADControl::weaponsMenuAd));
  EXPECT_FALSE(shown(*NativeADControl::dailyPanelAd));
  EXPECT_FALSE(shown(card));
  // The tap hides the three menu cards but leaves the exit panel's card as it was.
  EXPECT_TRUE(shown(*NativeADControl::exitPanelAd));

  d.host().setBool("IsNativeAdLoaded", false);
  d.host().clear();
  // The extra 0.1 s makes sure that the check at 4 s has run, while the next one at 6 s is still
  // ahead.
  d.seconds(4.1);  // checks at 2 and 4 s
  EXPECT_EQ(d.host().count("IsNativeAdLoaded"), 2u);
  EXPECT_FALSE(shown(card));

  NativeADControl::nativeAdTexture = makeSolidSprite("next", {1, 1}, Color(1));
  content("Next*Body*Go");
  d.host().setBool("IsNativeAdLoaded", true);
  // Reaches about 6.1 s after the tap, so the check at 6 s finds the advertisement and fills the
  // card with the new texts and picture.
  d.seconds(2);
  EXPECT_TRUE(shown(card));
  EXPECT_EQ(texts(card), (std::vector<std::string>{"Next", "Body", "Go"}));
  EXPECT_EQ(card.nativeAdTexture->sprite, NativeADControl::nativeAdTexture);
  d.host().clear();
  // Long enough for two more checks if the watch were still running.
  d.seconds(4);
  EXPECT_EQ(d.host().count("IsNativeAdLoaded"), 0u) << "the watch ends once filled";
}

}  // namespace
