/*
 * Fills the level's notice from the current level each time it is enabled, and leaves the texts
 * alone when there is no level.
 */
#include "range/notification_menu_script.h"

#include "engine/colors.h"
#include "range/level_manager_script.h"
#include "range/score_text.h"
#include "range/ui_script.h"
#include "shell/text_manager.h"

void NotificationMenuScript::OnEnable() {
  LevelManagerScript* r = LevelManagerScript::Instance.get();
  const PrecisionLevel* l = r ? r->level() : nullptr;
  if (!l) return;
  if (levelID) levelID->text = TextManager::GetText("LEVEL") + std::to_string(r->precisionLevelID + 1);
  if (weaponName) {
    const UIScript* picker =
        gameObject().parent() ? gameObject().parent()->GetComponent<UIScript>() : nullptr;
    // A negative card turns into a huge index here, fails the size test below and gives an empty
    // name.
    const auto card = static_cast<size_t>(r->selectedWeapon);
    weaponName->text = picker && card < picker->tmpName.size() ? picker->tmpName[card] : "";
  }
  if (ammoDisplay) ammoDisplay->text = std::to_string(l->numberOfAmmo);
  if (distanceDisplay)
    distanceDisplay->text = std::to_string(l->targetDistance) + TextManager::GetText("METERS");
  if (reqScoreDisplay) reqScoreDisplay->text = range::shortest(l->reqScore) + TextManager::GetText("POINTS");
  if (!timeDisplay) return;
  if (l->time != 0) {
    // Undoes the quarter turn that an untimed level may have left on this text.
    timeDisplay->gameObject().setLocalEulerAngles({0, 0, 0});
    timeDisplay->text =
        std::to_string(l->time + LevelManagerScript::countdownBonus(r->selectedWeapon, l->numberOfAmmo)) +
        " S";
    timeDisplay->color = eng::colors::red;
  } else {
    timeDisplay->gameObject().setLocalEulerAngles({0, 0, 90});
    // Lying on its side after the 90 degree turn, the 8 reads as an infinity sign: no time limit.
    timeDisplay->text = "8";
    timeDisplay->color = defaultColor;
  }
}
