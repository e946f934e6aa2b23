// The native-advertisement cards of the menu: a picture, texts and an
// install button, shown with the host's native content or as the in-house
// card of the game's own weapons.
#include "content/scenes.h"
#include "content/ui.h"
#include "services/native_ad_unit.h"

namespace content {

NativeADUnit* buildNativeCard(const std::string& name, eng::Object* panel, glm::vec2 offset,
                              NativeCardPlace place) {
  eng::Object* card = ui::panel(name, panel, offset, {620, 460}, {0.05f, 0.05f, 0.08f, 1});
  auto* unit = card->AddComponent<NativeADUnit>();
  unit->rootObject = panel;
  unit->locationDaily = place == NativeCardPlace::Daily;
  unit->locationInterstitial = place == NativeCardPlace::Interstitial;
  unit->locationWeaponsMenu = place == NativeCardPlace::WeaponsMenu;
  unit->nativeAdTexture =
      ui::panel("Picture", card, {0, 60}, {300, 160}, {0.4f, 0.4f, 0.45f, 1})->GetComponent<eng::Image>();
  unit->headlineContent = ui::label("Headline", card, {0, -60}, {580, 40}, "", 26);
  unit->bodyContent = ui::label("Body", card, {0, -100}, {580, 40}, "", 18);
  eng::Object* install = ui::panel("Install", card, {0, -170}, {260, 60}, ui::palette::bar);
  install->AddComponent<eng::Button>()->onClick.bind(unit, "AdOnClick");
  unit->installBtn = install->GetComponent<eng::Image>();
  unit->callToActionContent = ui::label("CallToAction", install, {0, 0}, {260, 60}, "", 22);
  unit->dugmeOkvir = ui::panel("ButtonFrame", card, {0, -170}, {272, 72}, {1, 1, 1, 0.3f});
  unit->dugmeOkvir->GetComponent<eng::Image>()->raycastTarget = false;
  auto* info = ui::button("Info", card, {280, 200}, {40, 40}, ui::palette::button, "i");
  info->onClick.bind(unit, "AdInfo");
  unit->InfoBtn = info->object();
  unit->TitleTxt = ui::label("Title", card, {0, 190}, {580, 40}, "ARMSIM", 28)->object();
  unit->KestruneTxt = ui::label("Maker", card, {0, 150}, {580, 30}, "MORE FROM US", 18)->object();
  unit->Stars = ui::label("Stars", card, {0, -130}, {300, 30}, "*****", 22)->object();
  unit->WeaponImage = eng::Res().load<eng::Sprite>("scene_menu/Oruzja/9");
  unit->headlineContentWeapon = "MORE WEAPONS";
  unit->callToActionContentWeapon = "INSTALL";
  unit->OtvoriLink = "market://details?id=armsim.promo.weapons";
  card->SetActive(false);
  return unit;
}

}  // namespace content
