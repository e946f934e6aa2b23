// The range's guns, one per weapon card, seen from behind as the player
// holds them up: a grip or stock below, the slide, receiver or barrel above
// and the front sight at the top, where the shot goes. Each row is one card.
#include <vector>

#include "content/range/range_parts.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/rigidbody2d.h"
#include "range/gun_script.h"
#include "range/precision_level.h"

namespace content::range_scene {

namespace {

// The gun's look: the lower part (grip or stock), the upper part (slide,
// receiver or barrel) above it, in world units; the front sight sits on top.
struct Look {
  // Width, then height. The two heights add up to the gun's full height, from which `buildGun`
  // places the sight, the barrel point and the flash.
  glm::vec2 lower, upper;
  // `metal` colours the upper part and the front sight, `grip` the lower part.
  eng::Color metal, grip;
};

// The rows use designated initialisers, so they must name fields in the order declared here, and a
// field left out keeps its default. Moving a field means reordering the rows that set it.
struct GunRow {
  const char* name;
  int levelClass;
  // Handed on to the card unchanged. It is not the row's position in `kGuns`: the first row has 4.
  int catalogueRow;
  const char* tag;
  int clipSize;
  const char* shot;
  std::vector<const char*> reloadSounds;  // in order; none: the single reload sound
  // Looked up for each gun even when the row lists its own reload sounds; no row replaces this
  // default.
  const char* reload = "range_slide";
  float hideSpeed = 2;
  // Separate flags, copied as they are to `GunScript`: the MG8 sets only the second and leaves
  // `rafal` false.
  bool rafal = false, onlyRafal = false;
  float fireRate = 0.15f;
  // Relative to the usual kick, with 1 as the plain pistol's; `buildGun` turns it into a height.
  float recoilMultiplier = 1;
  Look look;
};

const eng::Color kBlued{0.22f, 0.23f, 0.26f, 1}, kSteel{0.55f, 0.57f, 0.6f, 1}, kOlive{0.3f, 0.34f, 0.22f, 1},
    kWood{0.45f, 0.28f, 0.15f, 1}, kPolymer{0.12f, 0.12f, 0.13f, 1}, kTan{0.62f, 0.52f, 0.36f, 1};
// These lists and the looks below are copied into `kGuns` as the program starts. Objects of one
// source file are initialised in the order written, so they must stay above it, or the rows would
// copy them unbuilt.
const std::vector<const char*> kMagazine{"range_magazine_out", "range_magazine_in", "range_slide"};
const std::vector<const char*> kRevolver{"range_cylinder"};
const std::vector<const char*> kBolt{"range_bolt_up", "range_bolt_back"};

// Used by more than one row, as are the two looks below: a change here alters both the Handgun13
// and the TaureanCruser.
const Look kPistol{.lower = {0.2f, 0.42f}, .upper = {0.14f, 0.6f}, .metal = kBlued, .grip = kPolymer};
const Look kRevolverLook{.lower = {0.2f, 0.4f}, .upper = {0.1f, 0.62f}, .metal = kSteel, .grip = kWood};
const Look kRifle{.lower = {0.26f, 0.5f}, .upper = {0.1f, 0.56f}, .metal = kPolymer, .grip = kOlive};

// Cards 0 to 12; a card's name key in the gun view is fixed by the picker.
const std::vector<GunRow> kGuns = {
    {.name = "Handgun13",
     .levelClass = range::kPistol,
     .catalogueRow = 4,
     .tag = "PrecisionGun",
     .clipSize = 9,
     .shot = "range_pistol_shot",
     .reloadSounds = kMagazine,
     .look = kPistol},
    {.name = "SniperRifle5A",
     .levelClass = range::kSniper,
     .catalogueRow = 12,
     .tag = "Sniper",
     .clipSize = 5,
     .shot = "range_sniper_shot",
     .reloadSounds = kBolt,
     .hideSpeed = 1.5f,
     .recoilMultiplier = 0.3f,
     .look = {.lower = {0.3f, 0.5f}, .upper = {0.06f, 0.62f}, .metal = kOlive, .grip = kTan}},
    {.name = "Revolver3",
     .levelClass = range::kPistol,
     .catalogueRow = 2,
     .tag = "PrecisionGun",
     .clipSize = 6,
     .shot = "range_pistol_shot",
     .reloadSounds = kRevolver,
     .hideSpeed = 1.5f,
     .look = kRevolverLook},
    {.name = "AssaultK",
     .levelClass = range::kRifle,
     .catalogueRow = 9,
     .tag = "Rifle",
     .clipSize = 30,
     .shot = "range_rifle_shot",
     .reloadSounds = kMagazine,
     .rafal = true,
     .fireRate = 0.12f,
     .recoilMultiplier = 0.6f,
     .look = {.lower = {0.26f, 0.5f}, .upper = {0.1f, 0.56f}, .metal = kPolymer, .grip = kWood}},
    {.name = "Handgun6",
     .levelClass = range::kPistol,
     .catalogueRow = 0,
     .tag = "PrecisionGun",
     .clipSize = 9,
     .shot = "range_pistol_shot",
     .reloadSounds = kMagazine,
     .look = {.lower = {0.2f, 0.42f}, .upper = {0.15f, 0.6f}, .metal = kSteel, .grip = kPolymer}},
    {.name = "RACB",
     .levelClass = range::kRifle,
     .catalogueRow = 13,
     .tag = "Rifle",
     .clipSize = 30,
     .shot = "range_rifle_shot",
     .reloadSounds = kMagazine,
     .rafal = true,
     .fireRate = 0.1f,
     .recoilMultiplier = 0.5f,
     .look = kRifle},
    {.name = "ColtM1895",
     .levelClass = range::kRifle,
     .catalogueRow = 1,
     .tag = "Rifle",
     .clipSize = 50,
     .shot = "range_rifle_shot",
     .reloadSounds = kMagazine,
     .hideSpeed = 1.2f,
     .rafal = true,
     .fireRate = 0.15f,
     .recoilMultiplier = 0.5f,
     .look = {.lower = {0.34f, 0.45f}, .upper = {0.12f, 0.6f}, .metal = kSteel, .grip = kWood}},
    {.name = "MG8",
     .levelClass = range::kRifle,
     .catalogueRow = 6,
     .tag = "Rifle",
     .clipSize = 50,
     .shot = "range_rifle_shot",
     .reloadSounds = kMagazine,
     .hideSpeed = 1.2f,
     .onlyRafal = true,
     .fireRate = 0.2f,
     .recoilMultiplier = 0.4f,
     .look = {.lower = {0.34f, 0.45f}, .upper = {0.12f, 0.6f}, .metal = kBlued, .grip = kOlive}},
    {.name = "Safe44Witness",
     .levelClass = range::kPistol,
     .catalogueRow = 7,
     .tag = "PrecisionGun",
     .clipSize = 6,
     .shot = "range_pistol_shot",
     .reloadSounds = kRevolver,
     .hideSpeed = 1.5f,
     .recoilMultiplier = 1.2f,
     .look = kRevolverLook},
    {.name = "SG61",
     .levelClass = range::kRifle,
     .catalogueRow = 8,
     .tag = "Rifle",
     .clipSize = 30,
     .shot = "range_rifle_shot",
     .reloadSounds = kMagazine,
     .rafal = true,
     .fireRate = 0.1f,
     .recoilMultiplier = 0.5f,
     .look = kRifle},
    {.name = "GRPx7",
     .levelClass = range::kRifle,
     .catalogueRow = 10,
     .tag = "Rifle",
     .clipSize = 1,
     .shot = "range_rocket_shot",
     .reloadSounds = {"range_rocket_load"},
     .recoilMultiplier = 1.5f,
     .look = {.lower = {0.3f, 0.4f}, .upper = {0.22f, 0.66f}, .metal = kOlive, .grip = kPolymer}},
    {.name = "TaureanCruser",
     .levelClass = range::kPistol,
     .catalogueRow = 15,
     .tag = "PrecisionGun",
     .clipSize = 12,
     .shot = "range_pistol_shot",
     .reloadSounds = kMagazine,
     .look = kPistol},
    {.name = "SingleActionRevolver",
     .levelClass = range::kPistol,
     .catalogueRow = 5,
     .tag = "PrecisionGun",
     .clipSize = 6,
     .shot = "range_pistol_shot",
     .reloadSounds = kRevolver,
     .hideSpeed = 1.5f,
     .recoilMultiplier = 1.3f,
     .look = {.lower = {0.2f, 0.4f}, .upper = {0.1f, 0.64f}, .metal = kSteel, .grip = kTan}},
};

// With the root at this height even the tallest gun, the sniper at 0.5 + 0.62 = 1.12, has its top
// at -1.48, under the view's lower edge at -1. A much taller gun would need a lower value.
constexpr float kYHidePos = -2.6f;
// The rows' recoil is in kicks of this height.
constexpr float kKick = 0.05f;
// The gun's parts take 50 to 54, ejected shells 55 and the burst 49. The arcade's targets, posts
// and ground use 0 to 4, so the gun is drawn over them.
constexpr int kGunOrder = 50;
// Where the front sight starts against the target: the gun's own height is
// taken off its raised place, so that the sight comes up near the target.
constexpr float kSightStart = -0.45f;

// `at` is the middle of the piece, measured from the parent, so a piece standing on a given height
// must be placed half its own height above it.
eng::Object* part(const std::string& name, eng::Object* parent, glm::vec2 at, glm::vec2 size, eng::Color c,
                  eng::PartKind kind, int order = kGunOrder) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setLocalPosition({at.x, at.y, 0});
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(name, size, c));
  r->setKind(kind);
  r->setSortingOrder(order);
  return o;
}

// Runs when the gun's template is made into an object. The root's origin is the foot of the grip,
// heights are measured up from there, and the finished pieces are handed to `GunScript`, which
// works them from then on.
eng::Object* buildGun(const GunRow& row) {
  auto& audio = eng::E().need<eng::AudioModule>();
  const Look& l = row.look;
  // The gun's top edge above the root: 0.42 + 0.6 = 1.02 for the common pistol.
  const float sight = l.lower.y + l.upper.y;
  eng::Object* root = eng::CreateObject(row.name);
  root->setTag(row.tag);
  // Taking the height off puts the barrel point at -0.45 whichever gun it is: the pistol's root
  // goes to -1.47, the sniper's to -1.57.
  root->setPosition({0, kSightStart - sight, 0});
  part("Grip", root, {0, l.lower.y / 2}, l.lower, l.grip, eng::PartKind::Grip);
  // Its middle is half its height above the grip's top, so the two parts meet without a gap; the
  // higher order keeps the body in front if they are made to overlap.
  part("Body", root, {0, l.lower.y + l.upper.y / 2}, l.upper, l.metal, eng::PartKind::Metal, kGunOrder + 1);
  // At 0.05 high and centred 0.02 below the top, it stands out 0.005 over the body.
  part("FrontSight", root, {0, sight - 0.02f}, {0.03f, 0.05f}, l.metal, eng::PartKind::Metal, kGunOrder + 2);
  // The point the shot goes to, marked for the player.
  eng::Object* barrel = part("Barrel", root, {0, sight}, {0.018f, 0.018f}, {1, 0.15f, 0.1f, 1},
                             eng::PartKind::Round, kGunOrder + 3);
  eng::Object* eject = eng::CreateObject("ShellEject", root);
  // Just outside the body's right edge, so shells appear beside the gun. For the pistol that is x
  // 0.07 + 0.02 = 0.09 and y 1.02 - 0.15 = 0.87.
  eject->setLocalPosition({l.upper.x / 2 + 0.02f, sight - 0.15f, 0});
  eng::Object* flash = part("Flash", root, {0, sight + 0.05f}, {0.25f, 0.25f}, {1, 0.85f, 0.3f, 0.9f},
                            eng::PartKind::Flash, kGunOrder + 4);
  // Built hidden, or the gun would appear with its muzzle flash already lit. The script keeps the
  // reference for showing it.
  flash->SetActive(false);
  root->AddComponent<eng::AudioSource>();

  // Added after the audio source and the child pieces, so those exist by the time the script is
  // attached.
  auto* g = root->AddComponent<GunScript>();
  g->clipSize = row.clipSize;
  g->gunBarrel = barrel;
  g->shellEjectPos = eject;
  g->gunFlash = flash;
  // The clip names in a row must match those registered with the range's sounds.
  g->gunShot = audio.clip(row.shot);
  g->gunReload = audio.clip(row.reload);
  g->noAmmo = audio.clip("range_dry_fire");
  // Keeps the row's order, so a magazine gun gets out, in, then slide.
  for (const char* s : row.reloadSounds) g->reloadSounds.push_back(audio.clip(s));
  g->yHidePos = kYHidePos;
  g->hideSpeed = row.hideSpeed;
  g->rafal = row.rafal;
  g->onlyRafal = row.onlyRafal;
  g->fireRate = row.fireRate;
  // Turns the row's kicks into world units: the sniper's 0.3 becomes 0.015, the rocket launcher's
  // 1.5 becomes 0.075.
  g->recoilMultiplier = row.recoilMultiplier * kKick;
  return root;
}

// Made without a parent, so a shell does not move along with the gun once it is out. Its order
// puts it in front of every gun part.
eng::Object* shell(const char* name, glm::vec2 size) {
  eng::Object* o = eng::CreateObject(name);
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(name, size, {0.85f, 0.65f, 0.25f, 1}));
  r->setKind(eng::PartKind::Case);
  r->setSortingOrder(kGunOrder + 5);
  // Heavy enough that the ejection's kick throws it a little way.
  o->AddComponent<eng::Rigidbody2D>()->setMass(20);
  return o;
}

}  // namespace

// The cards come out in the order of `kGuns`, so a row's position is its card's number. Inserting
// or moving a row renumbers the cards after it.
std::vector<Card> registerGuns(eng::Engine& e) {
  std::vector<Card> cards;
  for (const GunRow& row : kGuns) {
    // The row's name makes the path, for instance Range/Guns/Handgun13, so names must differ from
    // each other.
    const std::string path = std::string("Range/Guns/") + row.name;
    // The reference stays good after this function returns because it points into `kGuns`, which
    // lasts as long as the program. A row from a local list would have to be captured by value.
    e.registerTemplate(path, [&row] { return buildGun(row); });
    cards.push_back({.gunTemplate = path, .levelClass = row.levelClass, .catalogueRow = row.catalogueRow});
  }
  return cards;
}

// Each template keeps its own copy of `art` and calls it only when an object is made, so
// registering draws no pictures.
void registerRoundTemplates(eng::Engine& e, const ArtSource& art) {
  e.registerTemplate(kBulletMark, [art] {
    eng::Object* o = eng::CreateObject("BulletMark");
    o->AddComponent<eng::SpriteRenderer>(art().marks.front());
    return o;
  });
  // A destroyed arcade target's burst, with its sound.
  e.registerTemplate(kHitEffect, [art] {
    eng::Object* o = eng::CreateObject("HitEffect");
    // One below the gun, so a burst near the sight does not hide it, yet above the arcade targets.
    o->AddComponent<eng::SpriteRenderer>(art().arcade.burst)->setSortingOrder(kGunOrder - 1);
    auto* sparks = o->AddComponent<eng::ParticleSystem>();
    sparks->setStartSize(0.04f);
    // Sparks and sound both start by themselves as the effect appears; whoever creates it needs no
    // further call.
    sparks->setPlayOnAwake(true);
    auto* sound = o->AddComponent<eng::AudioSource>();
    sound->setClip(eng::E().need<eng::AudioModule>().clip("range_target_burst"));
    sound->setPlayOnAwake(true);
    return o;
  });
  // The two cases differ in length only, 0.05 against 0.08 units; mass, colour and order are
  // shared.
  e.registerTemplate(kPistolShell, [] { return shell("PistolShell", {0.025f, 0.05f}); });
  e.registerTemplate(kRifleShell, [] { return shell("RifleShell", {0.025f, 0.08f}); });
}

}  // namespace content::range_scene
