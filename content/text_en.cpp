// The English text table "Languages/local_en": keys are the English texts
// the game looks up; the weapon titles are keyed by the catalogue's keys.
#include <string>
#include <utility>
#include <vector>

#include "content/texts.h"

namespace content {

namespace {
// Each pair is a key and the text shown for it. Where code hands a label's own text over as its
// key, as `keyed` in content/ui.cpp does, a caption changed there needs its key changed here too,
// letter for letter, blanks and punctuation included. The long help text is one key: the compiler
// joins the adjacent literals with nothing between them, so the blank after "left:" has to stay
// inside the quotes. A vector does not refuse a key entered twice; both rows would be written out.
// It is filled during static initialization, so another file's static initializer must not rely on
// it.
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
    // The captions of the shell's screens.
    {"WEAPONS", "WEAPONS"},
    {"SHOOTING RANGE", "SHOOTING RANGE"},
    {"MINI GAMES", "MINI GAMES"},
    {"DAILY REWARDS", "DAILY REWARDS"},
    {"HELP", "HELP"},
    {"SETTINGS", "SETTINGS"},
    {"HOW TO PLAY", "HOW TO PLAY"},
    {"MEDIA", "MEDIA"},
    {"MORE GAMES", "MORE GAMES"},
    {"RATE US", "RATE US"},
    {"SHARE", "SHARE"},
    {"PRIVACY", "PRIVACY"},
    {"INTRO FILM", "INTRO FILM"},
    {"FIREARMS HANDLING SIMULATOR", "FIREARMS HANDLING SIMULATOR"},
    {"Pick a weapon in WEAPONS and tap it. Work its parts with your finger or with the buttons at the left: "
     "pull the trigger, rack the slide, change the magazine.",
     "Pick a weapon in WEAPONS and tap it. Work its parts with your finger or with the buttons at the left: "
     "pull the trigger, rack the slide, change the magazine."},
    {"LEAVE THE GAME?", "LEAVE THE GAME?"},
    {"EXIT", "EXIT"},
    {"CLOSE AD", "CLOSE AD"},
    {"MORE FROM US", "MORE FROM US"},
    {"BACK", "BACK"},
    {"UNLOCK", "UNLOCK"},
    {"CLAIM IT IN THE DAILY REWARDS", "CLAIM IT IN THE DAILY REWARDS"},
    {"UNLOCK THIS WEAPON", "UNLOCK THIS WEAPON"},
    {"WATCH A VIDEO", "WATCH A VIDEO"},
    {"LIKE US", "LIKE US"},
    {"USE A COUPON", "USE A COUPON"},
    {"COUPON", "COUPON"},
    {"NO VIDEO RIGHT NOW", "NO VIDEO RIGHT NOW"},
    {"NO COUPON LEFT", "NO COUPON LEFT"},
    {"DO YOU LIKE THE GAME?", "DO YOU LIKE THE GAME?"},
    {"RATE IT", "RATE IT"},
    {"LATER", "LATER"},
    {"NO, THANKS", "NO, THANKS"},
    {"CLAIM", "CLAIM"},
    {"WEAPONS TO UNLOCK", "WEAPONS TO UNLOCK"},
    {"VIBRATION", "VIBRATION"},
    {"SLOW MOTION", "SLOW MOTION"},
    {"MIRRORED VIEW", "MIRRORED VIEW"},
    {"UNLIMITED AMMO", "UNLIMITED AMMO"},
    {"BIRDS", "BIRDS"},
    {"WIND", "WIND"},
    {"RAIN SOUND", "RAIN SOUND"},
    {"CITY SOUND", "CITY SOUND"},
    {"RAIN", "RAIN"},
    {"SMOKE", "SMOKE"},
    {"SPARKS", "SPARKS"},
    {"FOREST VIEW", "FOREST VIEW"},
    {"CITY VIEW", "CITY VIEW"},
    {"MENU MUSIC", "MENU MUSIC"},
    {"NIGHT SOUND", "NIGHT SOUND"},
    {"SPEED", "SPEED"},
    {"CAMERA LIGHT", "CAMERA LIGHT"},
    {"STICK BRIDGE", "STICK BRIDGE"},
    {"BALL SHOOT", "BALL SHOOT"},
    {"BLOCK RUNNER", "BLOCK RUNNER"},
    {"BALL JUMP", "BALL JUMP"},
    {"SNAKE BLOCKS", "SNAKE BLOCKS"},
    {"FOOD SORTING", "FOOD SORTING"},
    {"GAMES", "GAMES"},
    {"ZOOM", "ZOOM"},
    {"SKINS", "SKINS"},
    {"TIPS", "TIPS"},
    {"FRONT CAMERA", "FRONT CAMERA"},
    {"REAR CAMERA", "REAR CAMERA"},
    {"NO CAMERA", "NO CAMERA"},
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

// Writes the rows in the order of the list and builds the whole string anew on each call. With no
// rows the result would be an empty string.
std::string englishTable() {
  std::string text;
  // Key and value go between the quotes as they are, with no escaping, so a row must hold no
  // double quote, backslash or line break. The row {"M16", "SG-61"} gives the line msgid "M16",
  // the line msgstr "SG-61" and an empty line. The quotes also keep outer blanks visible in the
  // table: "LEVEL " keeps its last one. The std::string at the front is needed because two plain C
  // strings cannot be joined with +.
  for (const auto& [key, value] : kEnglish)
    text += std::string("msgid \"") + key + "\"\nmsgstr \"" + value + "\"\n\n";
  // The last row gets its empty line like the others, which is the ending the header promises.
  return text;
}

// The table is built at this call and filed under the path that names the language resource.
void registerTexts(eng::Engine& e) { e.resources().addText("Languages/local_en", englishTable()); }

}  // namespace content
