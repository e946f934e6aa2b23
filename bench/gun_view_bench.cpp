// Speed goal of the gun view (see bench/README.md): showing a weapon of 60
// objects and leaving it again, every frame of it included, with the
// settings store in memory and on disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "content/content.h"
#include "content/weapons/stand_in.h"
#include "engine/collider.h"
#include "engine/renderer.h"
#include "engine/store.h"
#include "shell/main_init.h"
#include "shell/save_load_global_settings.h"
#include "shell/tool_buttons.h"

using namespace eng;

namespace {

Object* rootNamed(Engine& e, const std::string& name) {
  for (Object* o : e.activeScene()->roots())
    if (o->name() == name) return o;
  return nullptr;
}

// A root with _toolScript and 59 parts: meshes, colliders and touch parts.
Object* sixtyObjectWeapon() {
  Object* root = CreateObject("Bench60");
  auto* tools = root->AddComponent<_toolScript>();
  for (int i = 0; i < 59; ++i) {
    Object* part =
        CreateObject("part" + std::to_string(i), i < 20 ? root : root->child(static_cast<size_t>(i % 20)));
    part->setLocalPosition({0.1f * static_cast<float>(i % 10), 0.1f * static_cast<float>(i / 10), 0});
    part->AddComponent<MeshRenderer>(glm::vec3(0.2f));
    if (i % 3 == 0) part->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(0.2f));
    if (i % 6 == 0) part->AddComponent<content::weapons::StandInPart>(i == 0);
  }
  tools->scrFIRE = root->child(0);
  return root;
}

void showAndLeave(benchmark::State& state, std::unique_ptr<KeyValueStore> store) {
  Engine e(std::make_unique<RecordingHost>(), std::move(store));
  content::RegisterAll(e);
  e.registerTemplate("Weapons/Bench60", sixtyObjectWeapon);
  e.store().setString("PrviPut", "no");
  e.store().setInt("br_dostupnih_o", 28);
  e.loadSceneNow(content::kMainScene);
  e.step(1.0 / 60);
  auto* view = rootNamed(e, "InitMain")->findChild("_init")->GetComponent<main_init>();
  view->oruzja[1] = "Weapons/Bench60";
  e.store().setInt("menu_pozicija", 0);
  save_load_GlobalSettings::vr_Oruzja.assign(28, 1);
  for (auto _ : state) {
    rootNamed(e, "InitMenuMain")->SetActive(true);
    rootNamed(e, "InitMain")->SetActive(true);
    rootNamed(e, "_init_menu")->SetActive(false);
    rootNamed(e, "InitMenu")->SetActive(false);
    for (int f = 0; f < 12; ++f) e.step(1.0 / 60);  // shown and its buttons bound
    view->BackKey();
    e.step(1.0 / 60);
  }
}

void BM_ShowAndLeaveAWeaponOf60Objects(benchmark::State& state) {
  showAndLeave(state, std::make_unique<MemoryStore>());
}
BENCHMARK(BM_ShowAndLeaveAWeaponOf60Objects)->Unit(benchmark::kMicrosecond);

// The same with the player's store on disk, which the gun view saves.
void BM_ShowAndLeaveAWeaponOf60ObjectsSavingToDisk(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("armsim-bench-view-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  showAndLeave(state, std::make_unique<SqliteStore>((dir / "settings.db").string()));
  fs::remove_all(dir);
}
BENCHMARK(BM_ShowAndLeaveAWeaponOf60ObjectsSavingToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
