// The English text table "Languages/local_en": keys are the English texts
// the game looks up; the weapon titles are keyed by the catalogue's keys.
#include <string>
#include <utility>
#include <vector>

#include "content/texts.h"

namespace content {

namespace {
const std::vector<std::pair<const char*, const char*>> kEnglish = {
    // Weapon titles of the carousel, by catalogue key.
    {"Handgun6", "HANDGUN 6"},
    {"ColtM1895", "COLT M1895"},
    {"Revolver3", "REVOLVER 3"},
    {"Type99", "TYPE 99"},
    {"Handgun13", "HANDGUN 13"},
    {"SARevolver", "SINGLE ACTION REVOLVER"},
    {"MG8", "MG 8"},
    {"S&W629", "SAFE .44 WITNESS"},
    {"M16", "SG-61"},
    {"AK7", "ASSAULT K"},
    {"RPG", "GRP-X7"},
    {"DesertEagle", "MAGNUS 9"},
    {"AWP", "SNIPER RIFLE 5A"},
    {"AssaultRifle", "RAC-B"},
    {"Beretta", "JAGETTA 29SF"},
    {"TaureanCruser", "TAUREAN CRUSER LLL"},
    {"Pistol", "NIGHTFALL SHADOW"},
    {"Hekler", "EKLER & HOOCK"},
    {"MP7", "3PM-7"},
    {"Spas12", "12 PASS"},
    {"Tar21", "21 ARTI"},
    {"Uzi", "EZZI9"},
    {"Winchester", "THE WINNER 5 SHOOTS"},
    {"PistolEZ9", "PISTOL EZ9"},
    {"M05N1", "ASSAULT RIFLE M05 N1"},
    {"SniperM07", "SNIPER RIFLE M07"},
    {"MachineGunM84", "MACHINE GUN M84"},
    {"PAPPS", "SPORTING RIFLE PAP"},
    // The menus.
    {"SIGN IN", "SIGN IN"},
    {"Use", "Use"},
    {"ADD GUN NAME", "ADD GUN NAME"},
    // The shooting range. Its code writes a level's number right after
    // "LEVEL" and the word right after a distance or a score, so the
    // English words carry their own blank.
    {"LEVEL", "LEVEL "},
    {"METERS", " METERS"},
    {"REQUIRED", "REQUIRED"},
    {"HIT", "HIT"},
    {"MISS", "MISS"},
    {"LEVEL COMPLETED", "LEVEL COMPLETED"},
    {"LEVEL FAILED", "LEVEL FAILED"},
    {"POINTS", " POINTS"},
};
}  // namespace

std::string englishTable() {
  std::string text;
  for (const auto& [key, value] : kEnglish)
    text += std::string("msgid \"") + key + "\"\nmsgstr \"" + value + "\"\n\n";
  return text;
}

void registerTexts(eng::Engine& e) { e.resources().addText("Languages/local_en", englishTable()); }

}  // namespace content
