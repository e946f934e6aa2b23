// The level file and the level tables, and the level list of the chosen card.
#include "engine/web.h"
#include "range/level_file.h"
#include "range/level_manager_script.h"
#include "range/score_text.h"
#include "shell/text_manager.h"

namespace {

// Sizes of the level list's content: five levels a row.
constexpr glm::vec2 kSniperListSize{868, 941};
constexpr glm::vec2 kFullListSize{868, 1565};
constexpr size_t kLockMarkChild = 3;

std::string bestText(float best) { return best == 0 ? "" : range::twoDecimals(best); }

}  // namespace

// The level file, from the level server when one is set, else the built-in
// copy. A download that fails, times out, is too large or is no sound level
// file falls back to the built-in copy.
eng::Routine LevelManagerScript::DownloadXML() {
  std::string fallback = localXml;
  if (!levelServer.empty()) {
    auto& web = eng::E().need<eng::Web>();
    const double timeout = web.timeout();
    const size_t cap = web.maxBytes();
    web.setTimeout(levelFileTimeout);
    web.setMaxBytes(levelFileMaxBytes);
    eng::WebRequestPtr request = web.getText(levelServer + kLevelFilePath);
    web.setTimeout(timeout);
    web.setMaxBytes(cap);
    co_await request;
    if (request->ok()) {
      xmlString = request->text();
      if (ParseXML()) co_return;
      eng::Log::warning("The downloaded level file is not used; the built-in levels are");
    } else {
      eng::Log::warning("The level file could not be downloaded (" + request->error() +
                        "); the built-in levels are used");
    }
  }
  xmlString = fallback;
  ParseXML();
}

bool LevelManagerScript::ParseXML() {
  if (xmlParsed) return true;
  range::LevelFileReading read = range::readLevelFile(xmlString);
  if (!read.tables) {
    eng::Log::warning("Level file rejected: " + read.fault);
    return false;
  }
  pistolLevels = std::move(read.tables->pistol);
  rifleLevels = std::move(read.tables->rifle);
  sniperLevels = std::move(read.tables->sniper);
  xmlParsed = true;
  return true;
}

void LevelManagerScript::GetGunLevelScale(int scale) { levelScale = scale; }

void LevelManagerScript::CheckPrecisionLevelsScore() {
  const int w = selectedWeapon;
  auto& prefs = eng::Prefs();
  auto row = [&](int n) { return distanceDisplays[static_cast<size_t>(n)]->gameObject().parent(); };
  const int rows = static_cast<int>(distanceDisplays.size());
  for (int n = 1; n < rows; ++n) {
    eng::Object* r = row(n);
    r->RequireComponent<eng::Button>().interactable = false;
    if (eng::Object* lock = r->child(kLockMarkChild)) lock->SetActive(true);
  }
  const std::string key = "bestScoreGun" + std::to_string(w) + "level";
  bestScoreDisplay[0]->text = bestText(prefs.getFloat(key + "0"));

  levels = levelScale == range::kSniper  ? &sniperLevels
           : levelScale == range::kRifle ? &rifleLevels
                                         : &pistolLevels;
  const bool sniper = levelScale == range::kSniper;
  if (auto* content = row(0)->parent()->GetComponent<eng::RectTransform>())
    content->setSize(sniper ? kSniperListSize : kFullListSize);
  for (int n = range::kSniperLevels; n < rows; ++n) row(n)->SetActive(!sniper);

  // Without tables (no level file read yet) the list is left as it is.
  if (levels->empty()) return;
  const std::string meters = TextManager::GetText("METERS");
  distanceDisplays[0]->text = std::to_string((*levels)[0].targetDistance) + meters;
  for (int n = 1; n < static_cast<int>(levels->size()) && n < rows; ++n) {
    bestScoreDisplay[static_cast<size_t>(n)]->text = "";
    distanceDisplays[static_cast<size_t>(n)]->text =
        std::to_string((*levels)[static_cast<size_t>(n)].targetDistance) + meters;
    if (prefs.getInt("gun" + std::to_string(w) + "level" + std::to_string(n)) != 1) continue;
    eng::Object* r = row(n);
    r->RequireComponent<eng::Button>().interactable = true;
    if (eng::Object* lock = r->child(kLockMarkChild)) lock->SetActive(false);
    bestScoreDisplay[static_cast<size_t>(n)]->text = bestText(prefs.getFloat(key + std::to_string(n)));
  }
  ReporScoreToPlayServices();
}
