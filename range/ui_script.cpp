/*
 * Keeps one weapon card on show and lays out the panel around it. Awake reads the names and the
 * remembered card from the preferences and shows that card; the two browse methods then move
 * weaponID, wrap it and store it at once. OnEnable picks an aspect band and hands its positions to
 * the controls. Card references may be empty, so the helpers here check them before use.
 */
#include "range/ui_script.h"

#include <array>
#include <optional>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/ui_controls.h"
#include "engine/ui_rect.h"
#include "range/level_manager_script.h"
#include "services/ads.h"
#include "shell/game_mode_selection.h"

namespace {

// The gun view's catalogue row of each card's weapon.
constexpr std::array<int, 13> kCardRows{4, 12, 2, 9, 0, 13, 1, 6, 7, 8, 10, 15, 5};

// The panel's layout by aspect band, tested in this order. Positions are
// anchored positions; the arrows' scale applies to x and y. A band without
// an arrow, toggle or frame value leaves those as they are.
struct Band {
  // The upper bound is never part of the band; the lower one is only with fromIncluded.
  double from, to;
  bool fromIncluded;
  float xPos;
  std::optional<glm::vec2> prev, next, toggle, start, frame;
  bool compact;  // the 4:3 screen: the briefing's items close up, the cards at scale 1
};
constexpr float kArrowScale = 1.35f;
// The first match wins where bands overlap: an aspect of 1.9 fits the second and third rows and
// takes the second. Between the bands there are gaps, so 1.5 or 2.25 matches none.
const Band kBands[] = {
    {1.3, 1.35, false, 230, glm::vec2(225, 0), glm::vec2(-225, 0), glm::vec2(345, -75), glm::vec2(-146, -180),
     glm::vec2(908, 683), true},
    {1.76, 1.95, false, 70, glm::vec2(65, 0), glm::vec2(-65, 0), glm::vec2(410, -75), glm::vec2(-44, -180),
     glm::vec2(1182, 665), false},
    {1.78, 2.229, true, -55, glm::vec2(-70, 0), glm::vec2(70, 0), glm::vec2(410, -75), glm::vec2(-44, -180),
     glm::vec2(1495, 665), false},
    {2.3, 2.45, true, -140, glm::vec2(-150, 0), glm::vec2(150, 0), glm::vec2(410, -75), glm::vec2(-44, -180),
     glm::vec2(1610, 665), false},
    {2.456, 1e9, true, -185, glm::vec2(-200, 0), glm::vec2(200, 0), glm::vec2(410, -75), glm::vec2(-44, -180),
     glm::vec2(1785, 665), false},
};
constexpr float kOtherXPos = 145;

// Where the briefing's items go on the 4:3 screen.
constexpr glm::vec2 kCompactAmmo{-310, 3.6f}, kCompactDistance{-145, 45}, kCompactReqScore{130, 38},
    kCompactTime{335, 38};

// The camera's single-precision aspect against the bounds as written.
bool inBand(const Band& b, float aspect) {
  // Widening to double keeps the float's rounding: 2.3 in single precision is slightly under 2.3,
  // so it misses the band that starts there.
  const double a = aspect;
  return (b.fromIncluded ? a >= b.from : a > b.from) && a < b.to;
}

// Null for an empty reference as well as for an object without a RectTransform, so callers need
// one test.
eng::RectTransform* rect(const eng::Ref<eng::Object>& o) {
  return o ? o->GetComponent<eng::RectTransform>() : nullptr;
}

void place(const eng::Ref<eng::Object>& o, glm::vec2 at) {
  if (eng::RectTransform* r = rect(o)) r->setAnchoredPosition(at);
}

}  // namespace

// Card 0 gives "VirPozAr4" and card 5 "VirPozAr13"; a card outside the table gives an empty key.
std::string UIScript::nameKeyOf(int card) {
  if (card < 0 || card >= static_cast<int>(kCardRows.size())) return "";
  return "VirPozAr" + std::to_string(kCardRows[static_cast<size_t>(card)]);
}

void UIScript::Awake() {
  auto& prefs = eng::Prefs();
  const size_t cards = weapons.size();
  weaponNames.assign(cards, "");
  tmpName.assign(cards, "");
  // Cards beyond the table have no row, so their names stay empty.
  for (size_t k = 0; k < cards && k < kCardRows.size(); ++k) {
    weaponNames[k] = prefs.getString(nameKeyOf(static_cast<int>(k)));
    tmpName[k] = weaponNames[k].empty() ? "" : "NAME: " + weaponNames[k];
  }
  // The last slot is no valid choice: with 14 cards the highest index accepted is 12. The count is
  // cast to int before the subtraction, so an empty list gives a limit of -2 and not a huge
  // unsigned number.
  lastLookedWeapon = prefs.getInt("lastLookedWeapon");
  // A card that is not there (another version's store) is the first card.
  if (lastLookedWeapon < 0 || lastLookedWeapon > static_cast<int>(cards) - 2) lastLookedWeapon = 0;
  // All cards are hidden first, so that showCard leaves a single one on show.
  for (auto& card : weapons)
    if (card) card->SetActive(false);
  showCard(lastLookedWeapon);
  prefs.setInt("lastLookedWeapon", lastLookedWeapon);
  // weaponID is static and can hold a value from an earlier instance, so it is set again here.
  weaponID = lastLookedWeapon;
}

// An index out of range or an empty slot is ignored. The card's button is made pressable again
// each time the card is shown.
void UIScript::showCard(int card) {
  if (card < 0 || card >= static_cast<int>(weapons.size()) || !weapons[static_cast<size_t>(card)]) return;
  eng::Object& o = *weapons[static_cast<size_t>(card)];
  o.SetActive(true);
  if (auto* b = o.GetComponent<eng::Button>()) b->interactable = true;
}

void UIScript::NextWeapon() {
  const int n = static_cast<int>(weapons.size());
  // With a single card the step forward would go past the end without meeting the wrap test.
  if (n < 2) return;
  if (weapons[static_cast<size_t>(weaponID)]) weapons[static_cast<size_t>(weaponID)]->SetActive(false);
  // Wraps one short of the end: with 14 cards, 12 steps to 13, which is the last slot, and so
  // becomes 0.
  if (++weaponID == n - 1) weaponID = 0;
  showCard(weaponID);
  eng::Prefs().setInt("lastLookedWeapon", weaponID);
  PlayAudio();
}

void UIScript::PreviousWeapon() {
  const int n = static_cast<int>(weapons.size());
  if (n < 2) return;
  if (weapons[static_cast<size_t>(weaponID)]) weapons[static_cast<size_t>(weaponID)]->SetActive(false);
  // The mirror of NextWeapon: from card 0 of 14 it goes to 12, passing over the last slot.
  if (--weaponID == -1) weaponID = n - 2;
  showCard(weaponID);
  eng::Prefs().setInt("lastLookedWeapon", weaponID);
  PlayAudio();
}

void UIScript::PlayAudio() {
  auto* source = gameObject().GetComponent<eng::AudioSource>();
  if (source && GameModeSelection::nextButtonAudio) source->playOneShot(GameModeSelection::nextButtonAudio);
}

void UIScript::MoreGames() { Ads::MoreGames(); }
void UIScript::Rate() { Ads::Rate(); }

// The stored value is the inverse of the toggle: on stores 0, off stores 1. A missing manager or
// toggle counts as off.
void UIScript::VibrationOnOff() {
  LevelManagerScript* r = LevelManagerScript::Instance.get();
  const bool on = r && r->vibrationToggle && r->vibrationToggle->isOn();
  auto& prefs = eng::Prefs();
  prefs.setInt("vibrationOn", on ? 0 : 1);
  prefs.save();
  // Read back from the preferences, so the running range and the stored setting agree.
  if (r) r->vibrationOn = prefs.getInt("vibrationOn");
}

void UIScript::OnEnable() {
  eng::Camera* cam = eng::Camera::main();
  // Without a main camera the aspect is 0, which fits no band.
  layOut(cam ? cam->aspect() : 0.f);
}

void UIScript::layOut(float aspect) {
  const Band* band = nullptr;
  for (const Band& b : kBands)
    if (inBand(b, aspect)) {
      band = &b;
      break;
    }
  // Outside the bands only the back and leaderboard buttons are moved; the other controls keep
  // their places.
  xPos = band ? band->xPos : kOtherXPos;
  if (band) {
    for (auto [button, at] : {std::pair{&prevButton, band->prev}, std::pair{&nextButton, band->next}}) {
      if (eng::RectTransform* r = rect(*button)) {
        r->setScale({kArrowScale, kArrowScale, 1});
        r->setAnchoredPosition(*at);
      }
    }
    place(vibrateToggle, *band->toggle);
    place(StartBtn, *band->start);
    if (eng::RectTransform* f = rect(FrameImg)) f->setSize(*band->frame);
    if (band->compact) {
      place(notifMenuAmmo, kCompactAmmo);
      place(notifMenuDistance, kCompactDistance);
      place(notifmenuReqScore, kCompactReqScore);
      place(notifMenuTime, kCompactTime);
      for (auto& card : weapons)
        if (eng::RectTransform* r = rect(card)) r->setScale({1, 1, 1});
    }
  }
  // The two lists are paired by index. A back button keeps its own height and its leaderboard
  // button mirrors it: an xPos of 230 puts them at 230 and -230. A missing back button leaves its
  // partner unmoved too.
  for (size_t i = 0; i < backButtons.size(); ++i) {
    eng::RectTransform* back = rect(backButtons[i]);
    if (!back) continue;
    back->setAnchoredPosition({xPos, back->anchoredPosition().y});
    if (i < leaderboardButtons.size()) place(leaderboardButtons[i], {-xPos, back->anchoredPosition().y});
  }
}

// Browsing only sets the remembered card; the save is made here, or earlier by the vibration
// switch.
void UIScript::OnApplicationQuit() { eng::Prefs().save(); }

eng::OpTable UIScript::MakeOps() {
  return {{"PreviousWeapon", &UIScript::PreviousWeapon},
          {"NextWeapon", &UIScript::NextWeapon},
          {"PlayAudio", &UIScript::PlayAudio},
          {"MoreGames", &UIScript::MoreGames},
          {"Rate", &UIScript::Rate},
          {"VibrationOnOff", &UIScript::VibrationOnOff}};
}
