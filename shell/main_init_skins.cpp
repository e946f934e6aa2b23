// The weapon's skins: up to three groups of meshes tagged "ChangePartTag1"
// (one mesh), "ChangePartTag2" and "ChangePartTag3" (any number), each
// stepped through the shared textures by its skin button; texture 0 hides
// the group. The choice of each catalogue row is stored as "skin" + row =
// "m*p*c".
#include <charconv>

#include "shell/main_init.h"
#include "shell/object_switch.h"

namespace {

constexpr const char* kTag1 = "ChangePartTag1";
constexpr const char* kTag2 = "ChangePartTag2";
constexpr const char* kTag3 = "ChangePartTag3";

// Objects marked for destruction can still be found by tag, so they are dropped here; otherwise a
// group would collect meshes that are about to vanish.
std::vector<eng::Object*> liveAllWithTag(std::string_view tag) {
  std::vector<eng::Object*> out;
  for (eng::Object* o : eng::FindAllWithTag(tag))
    if (!o->destroyMarked()) out.push_back(o);
  return out;
}
bool tagged(std::string_view tag) { return !liveAllWithTag(tag).empty(); }

// The pieces of "m*p*c"; a piece that is not a whole number reads as nothing.
std::vector<std::optional<int>> skinPieces(const std::string& text) {
  // Splits at each '*', so "2*0*5" gives 2, 0, 5 and "3**x" gives 3 followed by two pieces without
  // a value.
  std::vector<std::optional<int>> out;
  size_t start = 0;
  while (true) {
    size_t end = text.find('*', start);
    std::string_view piece(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
    int v = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // from_chars stops at the first character it can't use, so the end pointer must reach the end
    // of the piece: "2a" reads as 2 but is refused. A number too large for int fails through ec.
    // "-1" passes here and is caught by the range check in ChangeSkinAtStart.
    out.push_back(ec == std::errc() && ptr == piece.data() + piece.size() && !piece.empty()
                      ? std::optional<int>(v)
                      : std::nullopt);
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

}  // namespace

// An index outside the list gives a null texture instead of an out-of-bounds read, so an empty
// list is allowed too.
std::shared_ptr<eng::Texture> main_init::textureAt(int index) const {
  return index >= 0 && static_cast<size_t>(index) < textures.size() ? textures[static_cast<size_t>(index)]
                                                                    : nullptr;
}

void main_init::ChangeSkinAtStart() {
  // Reset before the key is looked up, so a row with nothing stored gets the plain look and not
  // the indexes of the row shown before it.
  m = p = c = 0;
  const std::string key = "skin" + std::to_string(izabrano_oruzje);
  if (!eng::Prefs().hasKey(key)) return;
  auto pieces = skinPieces(eng::Prefs().getString(key));
  // An unreadable or out-of-range piece gives that group the plain look.
  int last = static_cast<int>(textures.size()) - 1;
  // The order must match the order in which storeSkin writes. With four textures, last is 3 and
  // "5*2" leaves m at 0 with a warning, sets p to 2, and leaves c at 0 with a warning because its
  // piece is absent.
  int* groups[3] = {&m, &p, &c};
  for (size_t g = 0; g < 3; ++g) {
    std::optional<int> v = g < pieces.size() ? pieces[g] : std::nullopt;
    if (v && *v >= 0 && *v <= last)
      *groups[g] = *v;
    else
      eng::Log::warning("Stored skin " + key + " has no texture for group " + std::to_string(g + 1));
  }
}

void main_init::LoadDefMaterials() {
  // Must come first: the indexes it restores decide below whether the meshes are shown and with
  // which texture.
  ChangeSkinAtStart();
  // The old handles are dropped because a group that the present weapon lacks is skipped below and
  // would otherwise keep its earlier meshes.
  MeshGO1 = nullptr;
  ChangePart2GO.clear();
  ChangePart3GO.clear();
  MeshGO2.clear();
  MeshGO3.clear();
  eng::Object& buttons = MatButtonsHolder.require("MatButtonsHolder");
  buttons.SetActive(true);
  // The toggle and the bar stay hidden unless at least one tagged group is found and sets this
  // flag.
  hasMaterialSwap = false;
  eng::Object* bar = buttons.parent();
  eng::Object* toggle = MaterialButtonsAnimator ? &MaterialButtonsAnimator->gameObject() : nullptr;
  if (toggle) toggle->SetActive(false);
  if (bar) bar->SetActive(false);
  for (auto& b : SwapMatButtons) setActive(b, false);
  StartRoutine("SkinButtonsIn", SkinButtonsIn());

  if (auto ones = liveAllWithTag(kTag1); !ones.empty()) {
    auto& mesh = ones.front()->RequireComponent<eng::MeshRenderer>();
    MeshGO1 = &mesh;
    mesh.setEnabled(m > 0);
    if (eng::Material* mat = mesh.material()) mat->mainTexture = textureAt(m);
    hasMaterialSwap = true;
  }
  auto group = [&](const char* tag, std::vector<eng::Ref<eng::Object>>& objects,
                   std::vector<eng::Ref<eng::MeshRenderer>>& meshes, int& size, std::string_view collect) {
    auto found = liveAllWithTag(tag);
    if (found.empty()) return;
    objects.assign(found.begin(), found.end());
    // Empty handles hold the places until the delayed collectGroup call fills them; stepGroup
    // passes over them if a button is pressed earlier.
    meshes.assign(found.size(), nullptr);
    size = static_cast<int>(found.size());
    Invoke(collect, 0.015);
    hasMaterialSwap = true;
  };
  // Group 2 goes with mr2, mrgo2 and index p, group 3 with the unnumbered mr, mrgo and index c;
  // keep the pairs together when changing either.
  group(kTag2, ChangePart2GO, MeshGO2, mr2, kLoadSkins2);
  group(kTag3, ChangePart3GO, MeshGO3, mr, kLoadSkins3);

  if (hasMaterialSwap) {
    if (toggle) toggle->SetActive(true);
    if (bar) bar->SetActive(true);
    if (eng::Animator* anim = MaterialButtonsAnimator.get()) anim->play("SkinBtnAnim");
  }
}

// Rebuilds the mesh list from the objects, replacing the placeholders. Textures are set in the
// first pass and visibility in the second, so a mesh is switched on only after its texture is in
// place.
void main_init::collectGroup(const std::vector<eng::Ref<eng::Object>>& objects,
                             std::vector<eng::Ref<eng::MeshRenderer>>& meshes, int& collected, int index) {
  collected = 0;
  meshes.clear();
  for (const auto& o : objects) {
    auto& mesh = o.require("a skin mesh").RequireComponent<eng::MeshRenderer>();
    if (eng::Material* mat = mesh.material()) mat->mainTexture = textureAt(index);
    meshes.emplace_back(&mesh);
    ++collected;
  }
  for (auto& mesh : meshes)
    if (eng::MeshRenderer* r = mesh.get()) r->setEnabled(index > 0);
}

void main_init::LoadMaterials2() { collectGroup(ChangePart2GO, MeshGO2, mrgo2, p); }
void main_init::LoadMaterials3() { collectGroup(ChangePart3GO, MeshGO3, mrgo, c); }

// Writes all three indexes whichever group changed, under the key that ChangeSkinAtStart reads:
// row 4 with 2, 0 and 1 becomes "skin4" = "2*0*1".
void main_init::storeSkin() {
  eng::Prefs().setString("skin" + std::to_string(izabrano_oruzje),
                         std::to_string(m) + "*" + std::to_string(p) + "*" + std::to_string(c));
  eng::Prefs().save();
}

void main_init::SwitchChangePart1Mat() {
  eng::MeshRenderer& mesh = MeshGO1.require("the skin mesh of group 1");
  ++m;
  mesh.setEnabled(true);
  // Past the last texture the mesh is hidden and the index returns to 0. With four textures the
  // presses go 1, 2, 3, 0.
  if (m > static_cast<int>(textures.size()) - 1) {
    mesh.setEnabled(false);
    m = 0;
  }
  if (eng::Material* mat = mesh.material()) mat->mainTexture = textureAt(m);
  storeSkin();
}

// The index is a reference to p or c, so it must have its final value before storeSkin runs at the
// end. The meshes are switched on first, since the step may start from the hidden state 0.
void main_init::stepGroup(int& index, const std::vector<eng::Ref<eng::MeshRenderer>>& group) {
  ++index;
  for (auto& r : group)
    if (r) r->setEnabled(true);
  if (index > static_cast<int>(textures.size()) - 1) {
    for (auto& r : group)
      if (r) r->setEnabled(false);
    index = 0;
  }
  for (auto& r : group) {
    if (!r) continue;
    if (eng::Material* mat = r->material()) {
      mat->mainTexture = textureAt(index);
      // White leaves the texture's own colours untinted.
      mat->color = eng::Color(1, 1, 1, 1);
    }
  }
  storeSkin();
}

void main_init::SwitchChangePart2Mat() { stepGroup(p, MeshGO2); }
void main_init::SwitchChangePart3Mat() { stepGroup(c, MeshGO3); }

// The buttons appear 0.5, 0.8 and 1.1 s after the start. Each tag is looked up when its turn
// comes, not at the start.
eng::Routine main_init::SkinButtonsIn() {
  co_await eng::Seconds(0.5);
  if (tagged(kTag1)) setActive(SwapMatButtons[0], true);
  co_await eng::Seconds(0.3);
  if (tagged(kTag2)) setActive(SwapMatButtons[1], true);
  co_await eng::Seconds(0.3);
  if (tagged(kTag3)) setActive(SwapMatButtons[2], true);
}

eng::Routine main_init::SkinButtonsOut() {
  if (tagged(kTag3)) setActive(SwapMatButtons[2], false);
  co_await eng::Seconds(0.4);
  if (tagged(kTag2)) setActive(SwapMatButtons[1], false);
  co_await eng::Seconds(0.3);
  if (tagged(kTag1)) setActive(SwapMatButtons[0], false);
  co_await eng::Seconds(0.3);
  // Last, because switching the holder off earlier would hide the buttons still waiting their
  // turn. TurnMatButtonsOnOff also reads the holder's state to choose its direction.
  setActive(MatButtonsHolder, false);
}

void main_init::TurnMatButtonsOnOff() {
  eng::Object& buttons = MatButtonsHolder.require("MatButtonsHolder");
  eng::Animator* anim = MaterialButtonsAnimator.get();
  if (buttons.activeSelf()) {
    if (anim) anim->play("SkinBtnAnimREV");
    StartRoutine("SkinButtonsOut", SkinButtonsOut());
  } else {
    buttons.SetActive(true);
    if (anim) anim->play("SkinBtnAnim");
    StartRoutine("SkinButtonsIn", SkinButtonsIn());
  }
}

void main_init::TurnOffSkinBtns() {
  // Only the single buttons go off; the holder keeps its state.
  for (auto& b : SwapMatButtons) setActive(b, false);
}
