// The game's sound clips by name and length, and the sound each one makes.
//
// A clip registered anywhere in the game (here, or by a weapon's builder)
// needs a row in kClipSounds, naming one of the kinds below; a test walks
// every registered clip. A new kind of sound is a new row in kKinds.
#include "content/sounds.h"

#include <map>
#include <string>

#include "content/scenes.h"
#include "engine/audio.h"

namespace content {

namespace {

using eng::Wave;

// clang-format off
constexpr SoundKind kKinds[] = {
    // Shots by weapon class: a crack of noise over a falling thump.
    {.name = "pistol shot", .recipe = {
        .hit = {.toneLevel = 0.7f, .toneHz = 150, .toneEndHz = 55, .noiseLevel = 1, .noiseLowHz = 120,
                .noiseHighHz = 9000, .attack = 0.0005f, .decay = 0.22f},
        .peak = 0.9f}},
    {.name = "rifle shot", .recipe = {
        .hit = {.toneLevel = 0.8f, .toneHz = 120, .toneEndHz = 45, .noiseLevel = 1, .noiseLowHz = 80,
                .noiseHighHz = 10000, .attack = 0.0005f, .decay = 0.3f},
        .pattern = {.count = 2, .every = 0.11f, .fade = 0.25f},  // an echo
        .peak = 0.95f}},
    {.name = "shotgun shot", .recipe = {
        .hit = {.toneLevel = 0.9f, .toneHz = 90, .toneEndHz = 38, .noiseLevel = 1, .noiseLowHz = 60,
                .noiseHighHz = 6500, .attack = 0.0005f, .decay = 0.42f},
        .peak = 0.95f}},
    {.name = "sniper shot", .recipe = {
        .hit = {.toneLevel = 0.8f, .toneHz = 100, .toneEndHz = 35, .noiseLevel = 1, .noiseLowHz = 60,
                .noiseHighHz = 11000, .attack = 0.0005f, .decay = 0.5f},
        .pattern = {.count = 3, .every = 0.16f, .fade = 0.3f},
        .peak = 0.95f}},
    {.name = "machine gun shot", .recipe = {
        .hit = {.toneLevel = 0.7f, .toneHz = 140, .toneEndHz = 60, .noiseLevel = 1, .noiseLowHz = 100,
                .noiseHighHz = 9000, .attack = 0.0005f, .decay = 0.16f},
        .peak = 0.9f}},
    {.name = "silenced shot", .recipe = {
        .hit = {.toneLevel = 0.5f, .toneHz = 320, .toneEndHz = 140, .noiseLevel = 0.8f, .noiseLowHz = 400,
                .noiseHighHz = 3500, .attack = 0.001f, .decay = 0.07f},
        .peak = 0.6f}},
    {.name = "rocket", .recipe = {
        .hit = {.toneLevel = 0.3f, .toneHz = 300, .toneEndHz = 80, .noiseLevel = 1, .noiseLowHz = 200,
                .noiseHighHz = 5000, .attack = 0.03f, .decay = 1.4f},
        .peak = 0.9f}},
    {.name = "grenade launch", .recipe = {  // a hollow thump
        .hit = {.toneLevel = 1, .toneHz = 110, .toneEndHz = 60, .noiseLevel = 0.4f, .noiseLowHz = 80,
                .noiseHighHz = 1800, .attack = 0.002f, .decay = 0.18f},
        .peak = 0.85f}},
    {.name = "explosion", .recipe = {
        .hit = {.toneLevel = 0.8f, .toneHz = 70, .toneEndHz = 30, .noiseLevel = 1, .noiseHighHz = 1200,
                .attack = 0.002f, .decay = 1.1f},
        .peak = 0.95f}},

    // Working the weapon.
    {.name = "dry click", .recipe = {
        .hit = {.toneLevel = 0.4f, .toneHz = 3200, .noiseLevel = 1, .noiseLowHz = 2500, .noiseHighHz = 14000,
                .decay = 0.012f},
        .peak = 0.5f}},
    {.name = "hammer", .recipe = {
        .hit = {.toneLevel = 0.5f, .toneHz = 1900, .noiseLevel = 0.8f, .noiseLowHz = 1200, .noiseHighHz = 9000,
                .decay = 0.03f},
        .pattern = {.count = 2, .every = 0.035f, .fade = 0.7f},
        .peak = 0.6f}},
    {.name = "lever", .recipe = {
        .hit = {.toneLevel = 0.5f, .toneHz = 2600, .noiseLevel = 0.6f, .noiseLowHz = 1800, .decay = 0.015f},
        .pattern = {.count = 2, .every = 0.02f, .fade = 0.6f},
        .peak = 0.45f}},
    {.name = "slide back", .recipe = {
        .hit = {.toneLevel = 0.3f, .toneHz = 900, .toneEndHz = 600, .noiseLevel = 1, .noiseLowHz = 700,
                .noiseHighHz = 6000, .attack = 0.01f, .decay = 0.07f},
        .pattern = {.count = 2, .every = 0.09f, .fade = 1.2f},
        .peak = 0.6f}},
    {.name = "slide forward", .recipe = {
        .hit = {.toneLevel = 0.4f, .toneHz = 1400, .toneEndHz = 900, .noiseLevel = 1, .noiseLowHz = 900,
                .noiseHighHz = 8000, .attack = 0.004f, .decay = 0.05f},
        .pattern = {.count = 2, .every = 0.06f, .fade = 1.6f},  // the slam home is the louder
        .peak = 0.7f}},
    {.name = "bolt stroke", .recipe = {
        .hit = {.toneLevel = 0.3f, .toneHz = 700, .toneEndHz = 500, .noiseLevel = 1, .noiseLowHz = 500,
                .noiseHighHz = 5000, .attack = 0.005f, .decay = 0.06f},
        .pattern = {.count = 3, .every = 0.05f, .fade = 0.8f},
        .peak = 0.6f}},
    {.name = "bolt catch", .recipe = {
        .hit = {.toneLevel = 0.6f, .toneHz = 2200, .noiseLevel = 0.8f, .noiseLowHz = 1500, .decay = 0.04f},
        .peak = 0.6f}},
    {.name = "magazine in", .recipe = {
        .hit = {.toneLevel = 0.6f, .toneHz = 420, .toneEndHz = 300, .noiseLevel = 0.7f, .noiseLowHz = 300,
                .noiseHighHz = 5000, .attack = 0.002f, .decay = 0.05f},
        .pattern = {.count = 2, .every = 0.07f, .fade = 1.4f},
        .peak = 0.7f}},
    {.name = "magazine out", .recipe = {
        .hit = {.toneLevel = 0.5f, .toneHz = 600, .toneEndHz = 420, .noiseLevel = 0.6f, .noiseLowHz = 400,
                .noiseHighHz = 6000, .attack = 0.002f, .decay = 0.06f},
        .pattern = {.count = 2, .every = 0.1f, .fade = 0.6f},
        .peak = 0.6f}},
    {.name = "fold", .recipe = {
        .hit = {.toneLevel = 0.4f, .toneHz = 800, .toneEndHz = 650, .noiseLevel = 0.8f, .noiseLowHz = 600,
                .noiseHighHz = 7000, .attack = 0.003f, .decay = 0.05f},
        .pattern = {.count = 2, .every = 0.08f, .fade = 1.3f},
        .peak = 0.6f}},
    {.name = "case drop", .recipe = {
        .hit = {.toneLevel = 0.8f, .toneHz = 3600, .noiseLevel = 0.2f, .noiseLowHz = 3000, .decay = 0.06f},
        .pattern = {.count = 4, .every = 0.08f, .jitter = 0.02f, .fade = 0.55f, .detune = 3},
        .peak = 0.5f}},
    {.name = "round drop", .recipe = {
        .hit = {.toneLevel = 0.8f, .toneHz = 2400, .noiseLevel = 0.3f, .noiseLowHz = 1500, .decay = 0.07f},
        .pattern = {.count = 3, .every = 0.1f, .jitter = 0.02f, .fade = 0.5f, .detune = 2},
        .peak = 0.5f}},
    {.name = "belt", .recipe = {
        .hit = {.toneLevel = 0.4f, .toneHz = 1800, .noiseLevel = 1, .noiseLowHz = 1500, .noiseHighHz = 9000,
                .decay = 0.02f},
        .pattern = {.perSecond = 25, .detune = 3},
        .peak = 0.5f}},
    {.name = "barrel hiss", .recipe = {  // a hot barrel smoking
        .bed = {.noiseLevel = 0.6f, .noiseLowHz = 1200, .noiseHighHz = 8000, .swellHz = 0.6f, .swellDepth = 0.8f},
        .peak = 0.35f}},
    {.name = "cylinder turn", .recipe = {
        .hit = {.toneLevel = 0.4f, .toneHz = 2800, .noiseLevel = 0.8f, .noiseLowHz = 2000, .decay = 0.012f},
        .pattern = {.count = 6, .every = 0.045f, .fade = 0.9f},
        .peak = 0.5f}},
    {.name = "silencer", .recipe = {  // screwed on in steps
        .hit = {.toneLevel = 0.3f, .toneHz = 1500, .noiseLevel = 0.7f, .noiseLowHz = 800, .noiseHighHz = 6000,
                .decay = 0.03f},
        .pattern = {.count = 8, .every = 0.14f, .jitter = 0.01f},
        .bed = {.noiseLevel = 0.1f, .noiseLowHz = 500, .noiseHighHz = 3000},
        .peak = 0.5f}},

    // The menus.
    {.name = "ui click", .recipe = {
        .hit = {.toneLevel = 1, .toneHz = 1200, .noiseLevel = 0.15f, .noiseLowHz = 2000, .decay = 0.03f},
        .peak = 0.5f}},
    {.name = "ui long click", .recipe = {
        .hit = {.toneLevel = 1, .toneHz = 700, .toneEndHz = 1100, .wave = Wave::Triangle, .decay = 0.09f},
        .peak = 0.5f}},
    {.name = "reward chime", .recipe = {
        .hit = {.toneLevel = 1, .toneHz = 880, .wave = Wave::Triangle, .attack = 0.002f, .decay = 0.25f},
        .pattern = {.count = 4, .every = 0.09f, .steps = {0, 4, 7, 12}, .stepCount = 4},
        .peak = 0.55f}},
    {.name = "reward burst", .recipe = {  // a shower of sparkles
        .hit = {.toneLevel = 0.7f, .toneHz = 1760, .noiseLevel = 0.3f, .noiseLowHz = 3000, .decay = 0.12f},
        .pattern = {.perSecond = 24, .detune = 7},
        .peak = 0.6f}},
    {.name = "game over", .recipe = {  // a tune falling away
        .hit = {.toneLevel = 1, .toneHz = 660, .wave = Wave::Triangle, .attack = 0.003f, .decay = 0.35f},
        .pattern = {.count = 4, .every = 0.22f, .fade = 0.85f, .steps = {0, -3, -7, -12}, .stepCount = 4},
        .peak = 0.55f}},
    {.name = "bounce", .recipe = {
        .hit = {.toneLevel = 1, .toneHz = 520, .toneEndHz = 380, .noiseLevel = 0.3f, .noiseLowHz = 800,
                .attack = 0.001f, .decay = 0.06f},
        .peak = 0.5f}},
    {.name = "wrong buzz", .recipe = {
        .hit = {.toneLevel = 1, .toneHz = 150, .toneEndHz = 110, .wave = Wave::Square, .attack = 0.002f,
                .decay = 0.22f},
        .peak = 0.4f}},
    {.name = "jump", .recipe = {
        .hit = {.toneLevel = 1, .toneHz = 320, .toneEndHz = 760, .wave = Wave::Triangle, .attack = 0.002f,
                .decay = 0.14f},
        .peak = 0.45f}},
    {.name = "whoosh", .recipe = {
        .hit = {.toneLevel = 0.4f, .toneHz = 500, .toneEndHz = 1200, .noiseLevel = 1, .noiseLowHz = 400,
                .noiseHighHz = 4000, .attack = 0.08f, .decay = 0.2f},
        .peak = 0.55f}},

    // Loops: the ambience of the gun view and the menu's music.
    {.name = "birds", .recipe = {
        .hit = {.toneLevel = 1, .toneHz = 3800, .toneEndHz = 4600, .attack = 0.005f, .decay = 0.05f},
        .pattern = {.perSecond = 3, .detune = 4},
        .bed = {.noiseLevel = 0.25f, .noiseHighHz = 800, .swellHz = 0.1f, .swellDepth = 0.5f},
        .loopSeconds = 6, .peak = 0.5f}},
    {.name = "wind", .recipe = {
        .bed = {.noiseLevel = 1, .noiseLowHz = 60, .noiseHighHz = 600, .swellHz = 0.125f, .swellDepth = 0.7f},
        .loopSeconds = 8, .peak = 0.5f}},
    {.name = "rain", .recipe = {
        .hit = {.toneLevel = 0.3f, .toneHz = 2500, .noiseLevel = 0.5f, .noiseLowHz = 2000, .decay = 0.01f},
        .pattern = {.perSecond = 30, .detune = 6},
        .bed = {.noiseLevel = 1, .noiseLowHz = 800, .noiseHighHz = 7000},
        .loopSeconds = 4, .peak = 0.5f}},
    {.name = "city", .recipe = {
        .hit = {.toneLevel = 0.4f, .toneHz = 330, .wave = Wave::Triangle, .attack = 0.05f, .decay = 0.4f},
        .pattern = {.perSecond = 0.25f, .detune = 2},  // a horn far off
        .bed = {.noiseLevel = 1, .noiseHighHz = 250, .humLevel = 0.3f, .humHz = 55, .swellHz = 0.125f,
                .swellDepth = 0.3f},
        .loopSeconds = 8, .peak = 0.45f}},
    {.name = "night", .recipe = {  // crickets
        .hit = {.toneLevel = 1, .toneHz = 4700, .decay = 0.02f},
        .pattern = {.perSecond = 10, .detune = 1},
        .bed = {.noiseLevel = 0.15f, .noiseHighHz = 400},
        .loopSeconds = 4, .peak = 0.4f}},
    {.name = "music", .recipe = {  // a quiet arpeggio over a hum
        .hit = {.toneLevel = 1, .toneHz = 220, .wave = Wave::Triangle, .attack = 0.01f, .decay = 0.9f},
        .pattern = {.count = 16, .steps = {0, 7, 12, 7, 3, 10, 15, 10}, .stepCount = 8},
        .bed = {.humLevel = 0.15f, .humHz = 110, .swellHz = 0.125f, .swellDepth = 0.5f},
        .loopSeconds = 8, .peak = 0.3f}},
};
// clang-format on

constexpr ClipSound kClipSounds[] = {
    // The menus.
    {"btn_next_click", "ui click"},
    {"btn_short", "ui click"},
    {"btn_long", "ui long click"},
    {"promo_click_1", "ui click"},
    {"promo_click_2", "ui click"},
    {"daily_explosion", "reward burst"},
    {"reward_emitter", "reward chime"},
    {"circle_burst", "whoosh"},
    {"MenuMusic", "music"},
    {"Ambience_Birds", "birds"},
    {"Ambience_Wind", "wind"},
    {"Ambience_Rain", "rain"},
    {"Ambience_City", "city"},
    {"Ambience_Night", "night"},
    // The mini-games.
    {"mg_click", "ui click"},
    {"mg_menu_in", "whoosh"},
    {"mg_game_over", "game over"},
    {"mg_music", "music"},
    {"bs_shot", "shotgun shot"},
    {"bs_crash", "explosion"},
    {"bs_bullseye", "reward chime"},
    {"bs_reflect", "bounce"},
    {"fs_good_sort", "reward chime"},
    {"fs_bad_sort", "wrong buzz"},
    {"fs_diamond", "reward burst"},
    {"rn_jump", "jump"},
    {"rn_landing", "bounce"},
    {"rn_death", "explosion"},
    {"sb_stick_falling", "whoosh"},
    {"sb_stick_fallen", "case drop"},
    {"sb_bonus", "reward chime"},
    {"sb_game_over", "game over"},
    {"sb_splash", "explosion"},
    {"sb_ressur", "reward burst"},
    {"sb_step", "ui click"},
    {"bj_tap", "ui click"},
    {"bj_wall_hit", "bounce"},
    {"sn_ball", "reward chime"},
    {"sn_hit", "ui click"},
    {"sn_point", "reward burst"},
    // The shooting range.
    {"range_pistol_shot", "pistol shot"},
    {"range_rifle_shot", "rifle shot"},
    {"range_sniper_shot", "sniper shot"},
    {"range_rocket_shot", "rocket"},
    {"range_dry_fire", "dry click"},
    {"range_magazine_out", "magazine out"},
    {"range_magazine_in", "magazine in"},
    {"range_slide", "slide forward"},
    {"range_bolt_up", "bolt stroke"},
    {"range_bolt_back", "bolt stroke"},
    {"range_cylinder", "cylinder turn"},
    {"range_rocket_load", "magazine in"},
    {"range_gun_up", "fold"},
    {"range_rifle_up", "fold"},
    {"range_shell_falling", "case drop"},
    {"range_timer_tick", "ui click"},
    {"range_target_burst", "reward burst"},
    // The weapons' parts.
    {"GunShot", "rifle shot"},
    {"SupressedShot", "silenced shot"},
    {"SniperShot", "sniper shot"},
    {"boltCatch", "bolt catch"},
    {"Shells_falls", "case drop"},
    {"Shell_Fall", "case drop"},
    {"Bull_Fall", "round drop"},
    {"Locked", "dry click"},
    {"LockedReleased", "lever"},
    {"lockedsnd", "dry click"},
    {"on", "lever"},
    {"off", "lever"},
    {"PanelSnd", "lever"},
    {"cock", "hammer"},
    {"Gun_Reload_Back", "slide back"},
    {"Gun_Reload_Fwd", "slide forward"},
    {"slideRelease", "slide forward"},
    {"SniperHandle", "bolt stroke"},
    {"clip_in", "magazine in"},
    {"clip_in_full", "magazine in"},
    {"clip_out", "magazine out"},
    {"Shells_In", "magazine in"},
    {"silencer", "silencer"},
    {"StockSnd", "fold"},
    {"FrontHandleSnd", "fold"},
    // The launchers.
    {"RocketShot", "rocket"},
    {"RocketIn", "magazine in"},
    {"Explosion", "explosion"},
    {"Grenade_In", "magazine in"},
    {"Grenade_Launch", "grenade launch"},
    {"Grenade_Explode", "explosion"},
    {"Grenade_Fall", "case drop"},
    // The machine guns' own.
    {"MgShot", "machine gun shot"},
    {"SmokedBarrel", "barrel hiss"},
    {"on2", "bolt catch"},
    // The revolvers.
    {"RevolverShot", "pistol shot"},
    {"RevolverRoundIn", "lever"},
    {"RevolverHammerOnCase", "dry click"},
    {"RevolverHammerOnEmpty", "dry click"},
    {"RevolverMoonClipIn", "magazine in"},
    {"RevolverRoundFalls", "round drop"},
    {"RevolverCaseFalls", "case drop"},
    {"RevolverCock", "hammer"},
    {"RevolverHammerDown", "hammer"},
    {"RevolverTriggerCock", "hammer"},
    {"RevolverDryShot", "dry click"},
    {"RevolverTriggerBack", "lever"},
    {"RevolverCylinderShut", "lever"},
    {"RevolverSpin", "cylinder turn"},
    {"RevolverClick", "dry click"},
    {"RevolverOff", "dry click"},
    {"RevolverLatchOpen", "magazine out"},
    {"RevolverLatchShut", "lever"},
    {"RevolverEjectorRod", "slide back"},
    {"RevolverCaseDrop", "case drop"},
    {"RevolverRoundDrop", "round drop"},
    {"RevolverRefused", "dry click"},
    {"RevolverPickUp", "lever"},
    {"RevolverSeated", "magazine in"},
    {"RevolverLoadRefused", "dry click"},
    // The shotguns and the simplified pistol.
    {"ShotgunShot", "shotgun shot"},
    {"PistolShot", "pistol shot"},
    {"cant", "dry click"},
    {"grenadeIn", "magazine in"},
    {"PatronOff", "round drop"},
};

}  // namespace

// The span looks straight into the constant table, so it stays valid for the whole run and costs
// no copy. Rows come in table order, which groups them by use (shots, working the weapon, menus,
// loops); the order has no effect on soundRecipe, which finds kinds by name.
std::span<const SoundKind> soundKinds() { return kKinds; }
// These are the rows of the table, not the clips that have been registered: a name can be listed
// here while no builder has added its clip yet. To learn what a row sounds like, pass its clip
// name to soundRecipe, which follows the kind for the caller.
std::span<const ClipSound> clipSounds() { return kClipSounds; }

// Resolves a clip name to its recipe in two steps, clip to kind and kind to recipe.
// "range_gun_up", for example, names the kind "fold", whose recipe is two hits 0.08 apart with the
// second the louder. The pointer leads into the constant table, so the caller never frees it and
// may keep it. Clips of one kind get the very same pointer: "GunShot" and "range_rifle_shot" both
// lead to "rifle shot", so tuning that recipe changes both. The result is null for a name with no
// usable row, and callers have to allow for that.
const eng::SoundRecipe* soundRecipe(std::string_view clip) {
  // The map is built on the first call and kept for the rest of the run; the language guarantees
  // that this happens once even if two threads arrive together. After that it is only read.
  // Building it inside the function also spares it from depending on the order in which other
  // files' globals are set up. The std::less<> comparator lets find take a string_view as it is,
  // without making a temporary string for every lookup.
  static const std::map<std::string, const eng::SoundRecipe*, std::less<>> byClip = [] {
    // Two maps of the same type: "kinds" is scratch, used to join the tables and dropped when the
    // lambda returns, while "out" is the one that is kept. Dropping the first does no harm to the
    // second, because the pointers in both aim at the constant table and not at entries of the
    // scratch map.
    std::map<std::string, const eng::SoundRecipe*, std::less<>> kinds, out;
    // The loop variable has to stay a reference. With a copy, the address taken here would be that
    // of a local that dies at the end of each round, and every pointer in the finished map would
    // dangle. If two kinds shared a name, the later row would replace the earlier one for all
    // clips that use it.
    for (const SoundKind& k : kKinds) kinds[k.name] = &k.recipe;
    // The kinds have to be complete before this pass starts, since each clip is resolved at once
    // and not revisited. A clip listed twice takes the kind of its last row that resolves, without
    // any notice.
    for (const ClipSound& c : kClipSounds) {
      // The match is exact, including case and spaces: "slide back" and "slide forward" are
      // different kinds, and "Slide back" would match neither.
      auto it = kinds.find(c.kind);
      // A row whose kind does not exist is passed over in silence, so a misspelt kind looks to the
      // caller just like a clip with no row at all. When a clip comes back without a recipe, check
      // the spelling of its second column as well as of its first.
      if (it != kinds.end()) out[c.clip] = it->second;
    }
    // Only resolved clips are in the map, so no stored pointer is null.
    return out;
  }();
  // Clip names are matched exactly as well, and some are close to each other: "Shells_falls" and
  // "Shell_Fall" are separate rows, as are "on" and "on2".
  auto it = byClip.find(clip);
  // Since stored pointers are never null, a null result has one meaning: no row gave this name a
  // recipe.
  return it == byClip.end() ? nullptr : it->second;
}

// Adds the clips of the menus and the ambience, the same fourteen names that open kClipSounds
// under "The menus". The clips of the mini-games, the range and the weapons have rows in that
// table but are not added here. Only name and length are given at this point; the sound is tied to
// the clip by name alone, so renaming a clip means changing it here, in the table and wherever a
// scene asks for it.
void registerSounds(eng::Engine& e) {
  // The module is taken from the engine passed in, while scene builders such as buildWorld reach
  // it through eng::E(). The audio module therefore has to be part of the engine before this is
  // called.
  auto& audio = e.need<eng::AudioModule>();
  // The range uses this clip too: its scene builder asks for it by this name and gives it to the
  // controller as the sound of the next button.
  audio.addClip("btn_next_click", 0.2);
  // The length here and the loop of 8 in the "music" recipe are separate figures, and changing one
  // leaves the other as it was. The mini-games' "mg_music" uses the same recipe, so an edit made
  // for the menu is heard there too.
  audio.addClip("MenuMusic", 90);
  // One length serves all four, though they do not sound alike: "btn_long" has a kind of its own,
  // a rising tone with a decay of 0.09, while the other three share "ui click" with 0.03. A click
  // that needs another length has to leave this list.
  for (const char* click : {"btn_short", "btn_long", "promo_click_1", "promo_click_2"})
    audio.addClip(click, 0.2);
  // Despite its name, this clip is mapped to "reward burst", a run of sparkles, and not to
  // "explosion". An edit to the explosion recipe does not reach it.
  audio.addClip("daily_explosion", 1);
  // Its chime is four notes 0.09 apart, so the last one starts 0.27 after the first and has a
  // decay of 0.25. Adding notes or spacing them wider moves that end closer to the length given
  // here.
  audio.addClip("reward_emitter", 1);
  // The kind is "whoosh", which swells for 0.08 and decays over 0.2. The mini-games' "mg_menu_in"
  // and "sb_stick_falling" share it, so a change to the recipe is heard in all three.
  audio.addClip("circle_burst", 0.5);
  // The five share a length but each has its own kind, with loops of 6, 8, 4, 8 and 4 in the order
  // listed. Only the first, the third and the fifth could be judged by their names alone; what
  // ties each to its recipe is its row in kClipSounds, so a sixth ambience needs both a name here
  // and a row there.
  for (const char* loop :
       {"Ambience_Birds", "Ambience_Wind", "Ambience_Rain", "Ambience_City", "Ambience_Night"})
    audio.addClip(loop, 30);
}

}  // namespace content
