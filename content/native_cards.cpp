// The native-advertisement cards of the menu: a picture, texts and an
// install button, shown with the host's native content or as the in-house
// card of the game's own weapons. Each place has its card's layout: the
// panels' cards are large, the calendar's and the carousel's share the
// screen with the days and the weapon.
#include "content/scenes.h"
#include "content/ui.h"
#include "services/native_ad_unit.h"

namespace content {

namespace {

// Where each piece of a card lies, from the card's centre, in the card's
// own units. The picture and the install button start where the in-house
// card of the card's place puts them (the card moves them when it shows).
struct Piece {
  glm::vec2 at;
  glm::vec2 size;
  int fontSize = 0;
};

struct CardLayout {
  glm::vec2 size;
  float scale = 1;  // the carousel's card is shown larger, its install button a finger tall
  Piece title, maker, picture, headline, body, stars, install, info;
};

const CardLayout kPanelCard{
    .size = {620, 560},
    .title = {.at = {-150, 262}, .size = {280, 30}, .fontSize = 22},
    .maker = {.at = {150, 262}, .size = {280, 30}, .fontSize = 16},
    .picture = {.at = {0, 110}, .size = {310, 275}},
    .headline = {.at = {0, -45}, .size = {580, 36}, .fontSize = 26},
    .body = {.at = {0, -75}, .size = {580, 26}, .fontSize = 18},
    .stars = {.at = {0, -105}, .size = {300, 26}, .fontSize = 20},
    .install = {.at = {6.1f, -198}, .size = {300, 150}, .fontSize = 26},
    .info = {.at = {275, 250}, .size = {56, 56}, .fontSize = 24},
};

const CardLayout kDailyCard{
    .size = {420, 440},
    .title = {.at = {0, 190}, .size = {300, 34}, .fontSize = 26},
    .maker = {.at = {0, 155}, .size = {300, 22}, .fontSize = 16},
    .picture = {.at = {0, 65}, .size = {270, 95}},
    .headline = {.at = {0, -10}, .size = {380, 30}, .fontSize = 22},
    .body = {.at = {0, -45}, .size = {380, 22}, .fontSize = 16},
    .stars = {.at = {0, -85}, .size = {300, 26}, .fontSize = 20},
    .install = {.at = {6.1f, -182.8f}, .size = {192, 56}, .fontSize = 22},
    .info = {.at = {178, 188}, .size = {56, 56}, .fontSize = 24},
};

const CardLayout kWeaponsMenuCard{
    .size = {380, 270},
    .scale = 1.265f,
    .title = {.at = {-80, 123}, .size = {200, 24}, .fontSize = 18},
    .maker = {.at = {85, 123}, .size = {200, 20}, .fontSize = 13},
    .picture = {.at = {0, 65}, .size = {270, 95}},
    .headline = {.at = {0, 0}, .size = {340, 24}, .fontSize = 18},
    .body = {.at = {0, -24}, .size = {340, 16}, .fontSize = 12},
    .stars = {.at = {0, -50}, .size = {200, 20}, .fontSize = 16},
    .install = {.at = {0, -94.6f}, .size = {350, 38}, .fontSize = 18},
    .info = {.at = {165, 118}, .size = {40, 40}, .fontSize = 20},
};

const CardLayout& layoutAt(NativeCardPlace place) {
  switch (place) {
    case NativeCardPlace::WeaponsMenu:
      return kWeaponsMenuCard;
    case NativeCardPlace::Daily:
      return kDailyCard;
    default:
      return kPanelCard;
  }
}

eng::Text* text(const std::string& name, eng::Object* card, const Piece& p, const std::string& shown) {
  return ui::label(name, card, p.at, p.size, shown, p.fontSize);
}

}  // namespace

NativeADUnit* buildNativeCard(const std::string& name, eng::Object* panel, glm::vec2 offset,
                              NativeCardPlace place) {
  const CardLayout& l = layoutAt(place);
  eng::Object* card = ui::panel(name, panel, offset, l.size, {0.05f, 0.05f, 0.08f, 1});
  card->setLocalScale({l.scale, l.scale, 1});
  auto* unit = card->AddComponent<NativeADUnit>();
  unit->rootObject = panel;
  unit->locationDaily = place == NativeCardPlace::Daily;
  unit->locationInterstitial = place == NativeCardPlace::Interstitial;
  unit->locationWeaponsMenu = place == NativeCardPlace::WeaponsMenu;
  unit->nativeAdTexture = ui::panel("Picture", card, l.picture.at, l.picture.size, {0.4f, 0.4f, 0.45f, 1})
                              ->GetComponent<eng::Image>();
  unit->headlineContent = text("Headline", card, l.headline, "");
  unit->bodyContent = text("Body", card, l.body, "");
  eng::Object* install = ui::panel("Install", card, l.install.at, l.install.size, ui::palette::bar);
  install->AddComponent<eng::Button>()->onClick.bind(unit, "AdOnClick");
  unit->installBtn = install->GetComponent<eng::Image>();
  unit->callToActionContent =
      ui::label("CallToAction", install, {0, 0}, l.install.size, "", l.install.fontSize);
  unit->dugmeOkvir =
      ui::panel("ButtonFrame", card, l.install.at, l.install.size + glm::vec2(12), {1, 1, 1, 0.3f});
  unit->dugmeOkvir->GetComponent<eng::Image>()->raycastTarget = false;
  unit->dugmeOkvir->setSiblingIndex(install->siblingIndex());  // behind the button
  auto* info = ui::button("Info", card, l.info.at, l.info.size, ui::palette::button, "i");
  info->onClick.bind(unit, "AdInfo");
  unit->InfoBtn = info->object();
  unit->TitleTxt = text("Title", card, l.title, "ARMSIM")->object();
  unit->KestruneTxt = ui::keyed(text("Maker", card, l.maker, "MORE FROM US"))->object();
  unit->Stars = text("Stars", card, l.stars, "*****")->object();
  unit->WeaponImage = eng::Res().load<eng::Sprite>("scene_menu/Oruzja/9");
  unit->headlineContentWeapon = "MORE WEAPONS";
  unit->callToActionContentWeapon = "INSTALL";
  unit->OtvoriLink = "market://details?id=armsim.promo.weapons";
  card->SetActive(false);
  return unit;
}

}  // namespace content
