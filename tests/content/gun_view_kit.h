// The gun view of the real "main" scene, shown the way the carousel shows
// it: the gun-view groups on, the menu groups off, the row chosen by the
// stored carousel position with the identity carousel order.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/testing/driver.h"
#include "shell/main_init.h"
#include "shell/save_load_global_settings.h"
#include "shell/stored_arrays.h"
#include "shell/tool_buttons.h"

namespace kit {

inline eng::Object* root(eng::Engine& e, const std::string& name) {
  for (eng::Object* o : e.activeScene()->roots())
    if (o->name() == name) return o;
  throw std::runtime_error("no root object '" + name + "'");
}

class Stage {
 public:
  eng::TestDriver d{content::RegisterAll};

  void start() {
    d.store().setString("PrviPut", "no");
    d.store().setInt("br_dostupnih_o", 28);
    std::vector<int32_t> identity(28);
    for (int p = 0; p < 28; ++p) identity[static_cast<size_t>(p)] = p;
    StoredArrays::writeInts("vr_Oruzja", identity);
    save_load_GlobalSettings::vr_Oruzja = identity;
    d.load(content::kMainScene);
    d.frame();
  }
  eng::Object* root(const std::string& name) { return kit::root(d.engine(), name); }
  main_init& view() { return root("InitMain")->findChild("_init")->RequireComponent<main_init>(); }
  eng::Object& holder() { return *root("InitMain")->findChild("MasterParent"); }
  eng::Object* weapon() { return holder().childCount() ? holder().child(0) : nullptr; }

  // A weapon template of one part of class Part under a root with a
  // _toolScript, shown for catalogue row `row`.
  template <class Part>
  void useProbeWeapon(int row, const std::string& name) {
    d.engine().registerTemplate("Weapons/" + name, [name] {
      eng::Object* r = eng::CreateObject(name);
      r->AddComponent<_toolScript>();
      r->AddComponent<Part>();
      return r;
    });
    view().oruzja[static_cast<size_t>(row)] = "Weapons/" + name;
  }
  // Switches to the gun view for a carousel position; the weapon is made at
  // the end of the frame stepped here.
  void show(int position) {
    d.store().setInt("menu_pozicija", position);
    root("InitMenuMain")->SetActive(true);
    root("InitMain")->SetActive(true);
    root("_init_menu")->SetActive(false);
    root("InitMenu")->SetActive(false);
    d.frame();
  }
  // Shown, its buttons bound and its sounds set to the game's speed.
  void showBound(int position) {
    show(position);
    d.seconds(0.3);
  }
};

// Whether a log line is a missing receiver of one of these tool-button
// messages, which a control set's template declares unanswered.
inline bool unansweredToolLine(const std::string& line, const std::vector<std::string>& ops) {
  for (const std::string& op : ops)
    if (line.find("SendMessage " + op + " has no receiver") == 0 ||
        line.find(" sends " + op + " to '") != std::string::npos)
      return true;
  return false;
}

struct GunView : ::testing::Test, Stage {
  void SetUp() override { start(); }
};

}  // namespace kit
