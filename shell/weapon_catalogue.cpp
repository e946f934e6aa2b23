/*
 * Holds the weapons' fixed data in two tables joined by position alone: row 2 is "Revolver 3" in
 * the first and "Revolver3" in the second, and nothing compares the names. A row added, moved or
 * removed must therefore change in both, together with kRows. In the first table showsButton tests
 * a cell only against a single blank, so "1", "3" and "R" all show the button; row 2 shows buttons
 * 1, 2, 3, 5 and 6. An empty string is not a blank and would show it as well.
 */
#include "shell/weapon_catalogue.h"

namespace catalogue {

// clang-format off
const std::array<DataRow, kRows> oruzja_podaci{{
    {"Handgun6", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Colt M1895", "P", "3", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Revolver 3", "P", "1", "1", " ", "1", "1", " ", " ", " ", " ", " "},
    {"type 99", "P", "3", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Handgun13", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"SINGLE ACTION Revolver", "P", "1", "1", " ", "1", "1", " ", " ", " ", " ", " "},
    {"MG8", "P", "3", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Safe .44 Witness", "P", "1", "1", " ", "1", "1", " ", " ", " ", " ", " "},
    {"SG-61", "P", "1", "1", "1", "1", "1", "1", " ", " ", " ", " "},
    {"Assault K", "P", "3", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"GRP-x7", "P", " ", " ", " ", "1", " ", " ", " ", " ", " ", " "},
    {"Magnus 9", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Sniper Rifle 5A", "P", "1", " ", "1", " ", " ", " ", " ", " ", " ", " "},
    {"RAC-B", "P", "1", "1", "1", " ", " ", "1", " ", " ", " ", " "},
    {"Jagetta 29SF", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Taurean Cruser LLL", "P", "1", " ", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Nightfall Shadow", "P", "1", "R", "S", " ", " ", " ", " ", " ", " ", " "},
    {"Ekler & Hoock", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"3PM-7", "P", "1", "3", "1", " ", " ", " ", "1", "1", " ", " "},
    {"12 PASS", "P", "1", "1", "1", "1", " ", " ", " ", " ", " ", " "},
    {"21 ARTi", "P", "1", "3", "1", " ", " ", " ", " ", " ", " ", " "},
    {"EZZI9", "P", "1", "2", "1", " ", " ", " ", " ", " ", " ", " "},
    {"The Winner 5 Shoots", "P", "1", " ", " ", "1", " ", " ", " ", " ", " ", " "},
    {"Pistol EZ9", "P", "1", " ", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Assault rifle M05 N1", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Sniper Rifle M07", "P", "1", " ", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Machine Gun M84", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
    {"Sporting Rifle PAP", "P", "1", "1", "1", " ", " ", " ", " ", " ", " ", " "},
}};

// The first cell is a key for the text table, so renaming one also means renaming its msgid in the
// language resources; until then GetText returns the key itself. The second cell is one string
// whose line breaks separate shots, action and caliber. A list shorter than kRows still compiles
// and leaves empty rows at the end, while a longer one does not compile. The cells are views of
// string literals, which live as long as the program. oruzja_opis_chinese is copied from this
// table, so it must stay defined after it, and an edit here reaches it too.
const std::array<TitleRow, kRows> oruzja_opis{{
    {"Handgun6", "Shots: 10 rnds\nAction:Semi-auto blowback\nCaliber: 9 x 19mm"},
    {"ColtM1895", "Shots: 250 rnds belt\nAction:Gas-operated\nCaliber: 7.62 x 54mmR"},
    {"Revolver3", "Shots: 6 rnds\nAction:Double action\nCaliber: .38 Special"},
    {"Type99", "Shots: 30 rnds\nAction:Gas-operated\nCaliber: 7.7 x 58mm"},
    {"Handgun13", "Shots: 13 rnds\nAction:Short recoil\nCaliber: 9 x 19mm"},
    {"SARevolver", "Shots: 6 rnds\nAction:Single action\nCaliber: .45 Colt"},
    {"MG8", "Shots: 100 rnds belt\nAction:Recoil-operated\nCaliber: 7.92 x 57mm"},
    {"S&W629", "Shots: 6 rnds\nAction:Double action\nCaliber: .44 Magnum"},
    {"M16", "Shots: 30 rnds\nAction:Gas-operated\nCaliber: 5.56 x 45mm"},
    {"AK7", "Shots: 30 rnds\nAction:Gas-operated\nCaliber: 7.62 x 39mm"},
    {"RPG", "Shots: 1 rocket\nAction:Single shot\nCaliber: 40mm"},
    {"DesertEagle", "Shots: 7 rnds\nAction:Gas-operated\nCaliber: .50 AE"},
    {"AWP", "Shots: 5 rnds\nAction:Bolt action\nCaliber: .338 Lapua"},
    {"AssaultRifle", "Shots: 30 rnds\nAction:Gas-operated\nCaliber: 5.56 x 45mm"},
    {"Beretta", "Shots: 15 rnds\nAction:Short recoil\nCaliber: 9 x 19mm"},
    {"TaureanCruser", "Shots: 12 rnds\nAction:Short recoil\nCaliber: 9 x 19mm"},
    {"Pistol", "Shots: 17 rnds\nAction:Short recoil\nCaliber: 9 x 19mm"},
    {"Hekler", "Shots: 30 rnds\nAction:Roller-delayed blowback\nCaliber: 9 x 19mm"},
    {"MP7", "Shots: 40 rnds\nAction:Gas-operated\nCaliber: 4.6 x 30mm"},
    {"Spas12", "Shots: 8 shells\nAction:Pump action\nCaliber: 12 gauge"},
    {"Tar21", "Shots: 30 rnds\nAction:Gas-operated\nCaliber: 5.56 x 45mm"},
    {"Uzi", "Shots: 32 rnds\nAction:Open-bolt blowback\nCaliber: 9 x 19mm"},
    {"Winchester", "Shots: 5 rnds\nAction:Lever action\nCaliber: .44-40"},
    {"PistolEZ9", "Shots: 15 rnds\nAction:Short recoil\nCaliber: 9 x 19mm"},
    {"M05N1", "Shots: 30 rnds\nAction:Gas-operated\nCaliber: 7.62 x 39mm"},
    {"SniperM07", "Shots: 5 rnds\nAction:Bolt action\nCaliber: 7.92 x 57mm"},
    {"MachineGunM84", "Shots: 100 rnds belt\nAction:Gas-operated\nCaliber: 7.62 x 54mmR"},
    {"PAPPS", "Shots: 10 rnds\nAction:Gas-operated\nCaliber: 7.62 x 39mm"},
}};
// clang-format on

const std::array<TitleRow, kRows> oruzja_opis_chinese = oruzja_opis;

}  // namespace catalogue
