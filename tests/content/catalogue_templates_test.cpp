// Every weapon template the content registers, shown in the real gun view
// the way the game shows it: each catalogue row at its carousel position,
// and each template registered under a name of its own at position 0 with
// the buttons its parts are bound to. Its tool buttons are bound, it runs,
// each shown button is pressed once, and the log holds no error and no
// warning: a part that misses an object, a clip, a state or an operation of
// its weapon says so in the log.
#include <gtest/gtest.h>

#include <cctype>

#include "content/content.h"
#include "content/weapons/control_sets.h"
#include "content/weapons/weapons.h"
#include "engine/material.h"
#include "engine/model_picture.h"
#include "engine/renderer.h"
#include "engine/testing/driver.h"
#include "shell/tool_buttons.h"
#include "shell/weapon_catalogue.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

std::vector<std::string> weaponTemplates() {
  TestDriver d(content::RegisterAll);
  std::vector<std::string> paths;
  for (const std::string& p : d.engine().templatePaths())
    if (p.rfind("Weapons/", 0) == 0) paths.push_back(p);
  return paths;
}

int catalogueRowOf(const std::string& path) {
  for (int row = 0; row < catalogue::kRows; ++row)
    if (content::weapons::templatePath(row) == path) return row;
  return -1;
}

// What the log holds from entry `from` on that is not an info line, but for
// the missing receivers of the tool buttons the template declares unanswered.
std::string faultsSince(size_t from, const std::vector<std::string>& unanswered) {
  std::string out;
  const std::vector<LogEntry>& log = Log::entries();
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].type != LogType::Log && !kit::unansweredToolLine(log[i].message, unanswered))
      out += std::string(logTypeName(log[i].type)) + ": " + log[i].message + "\n";
  return out;
}

struct EveryTemplate : ::testing::TestWithParam<std::string>, kit::Weapon {
  Object& button(int k) { return *d.require("panel_gun_menu").findChild(kit::Weapon::button(k)); }
  Ref<Object>& boundPart(int k) { return button(k).RequireComponent<_toolScript_ButtonsReflection>().button; }
};

TEST_P(EveryTemplate, ShownBoundAndEveryButtonPressedLogsNoErrorOrWarning) {
  const std::string path = GetParam();
  const int row = catalogueRowOf(path);
  start();
  d.seconds(2.5);  // a moment in the menu: its own delayed steps are done
  const size_t from = Log::entries().size();
  if (row >= 0) {
    showBound(row);
  } else {
    view().oruzja[0] = path;
    showBound(0);
    for (int k = 1; k <= catalogue::kButtons; ++k) button(k).SetActive(static_cast<bool>(boundPart(k)));
  }
  ASSERT_NE(weapon(), nullptr) << path;
  d.seconds(1);
  for (int k = 1; k <= catalogue::kButtons; ++k) {
    if (!button(k).activeSelf()) continue;
    ASSERT_TRUE(boundPart(k)) << "button " << k << " is shown but bound to no part";
    EXPECT_TRUE(boundPart(k)->isChildOf(weapon())) << "button " << k;
    tapButton(k);
    d.seconds(0.5);
  }
  d.seconds(2);
  EXPECT_EQ(faultsSince(from, content::weapons::unansweredToolMessages(path)), "") << path;
}

// The player going from weapon to weapon in one session: each template is
// shown after the one before it is put away, and none of them finds in the
// log what another left.
TEST(EveryTemplateInTurn, ShownOneAfterAnotherLogsNoErrorOrWarning) {
  const std::vector<std::string> paths = weaponTemplates();
  kit::Weapon w;
  w.start();
  w.d.seconds(2.5);
  const size_t from = Log::entries().size();
  std::vector<std::string> unanswered;
  for (const std::string& path : paths) {
    for (const std::string& op : content::weapons::unansweredToolMessages(path)) unanswered.push_back(op);
    const int row = catalogueRowOf(path);
    if (row < 0) w.view().oruzja[0] = path;
    w.showBound(row < 0 ? 0 : row);
    ASSERT_NE(w.weapon(), nullptr) << path;
    w.d.seconds(0.5);
    w.view().btn_menu_back();
    w.d.frame();
  }
  EXPECT_EQ(faultsSince(from, unanswered), "");
}

// Drawn as it is built, every box of the model shows its own colour: its
// material adds nothing to it, so that only a skin's texture tints it.
TEST_P(EveryTemplate, EachBoxShowsItsOwnColour) {
  Object* holder = CreateObject("holder");
  holder->SetActive(false);
  Object* copy = d.engine().instantiateUnder(GetParam(), holder);
  ASSERT_NE(copy, nullptr);
  for (MeshRenderer* mesh : copy->GetComponentsInChildren<MeshRenderer>(true)) {
    const Material* mat = mesh->materialCount() ? mesh->material(0) : nullptr;
    if (!mat || mat->mainTexture) continue;
    EXPECT_EQ(shownColour(*mesh), mesh->placeholderColor()) << mesh->gameObject().name();
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, EveryTemplate, ::testing::ValuesIn(weaponTemplates()), [](const auto& p) {
  std::string name = p.param.substr(std::string("Weapons/").size());
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
