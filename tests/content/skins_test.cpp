/*
 * Checks how a weapon's skins are chosen, shown and kept. Meshes tagged ChangePartTag1 to
 * ChangePartTag3 form three groups, and each group has one choice from 0 (plain) to 3, stored per
 * row as text such as "0*2*0". Showing a weapon applies the stored text after a short delay, a
 * press on a group's button steps its choice and stores it, and leaving the view reports the
 * combination to the host. Tests therefore wait some time after showing a weapon before they look
 * at skins or buttons.
 */
#include <gtest/gtest.h>

#include "engine/material.h"
#include "engine/renderer.h"
#include "gun_view_kit.h"
#include "services/host_names.h"

using namespace eng;

namespace {

struct Skins : kit::GunView {
  // A weapon of skin meshes: tags of groups 1, 2 and 3 as asked.
  void useSkinnedWeapon(int row, int group1, int group2, int group3) {
    const std::string path = "Weapons/Skinned" + std::to_string(row);
    // The counts are captured by value because the builder runs when the weapon is made, after
    // this function has returned.
    d.engine().registerTemplate(path, [group1, group2, group3] {
      Object* r = CreateObject("Skinned");
      r->AddComponent<_toolScript>();
      auto mesh = [&](const char* tag, int count) {
        for (int i = 0; i < count; ++i) {
          Object* m = CreateObject(std::string(tag) + "_" + std::to_string(i), r);
          m->setTag(tag);
          m->AddComponent<MeshRenderer>()->setMaterial(Material("metal", Color(0.5f, 0.5f, 0.5f, 1)));
        }
      };
      mesh("ChangePartTag1", group1);
      mesh("ChangePartTag2", group2);
      mesh("ChangePartTag3", group3);
      return r;
    });
    // Has to be set before the row is shown, since the view takes the weapon's path from here.
    view().oruzja[static_cast<size_t>(row)] = path;
  }
  MeshRenderer& mesh(const std::string& name) {
    return weapon()->findChild(name)->RequireComponent<MeshRenderer>();
  }
  // An empty result means that the material has no texture at all, which differs from
  // "skin_plain".
  std::string texture(const std::string& name) {
    auto& t = mesh(name).material()->mainTexture;
    return t ? t->name : "";
  }
  // Button numbers start at 1 as in "btn_skin_1", the array at 0.
  bool shown(int skinButton) {
    return view().SwapMatButtons[static_cast<size_t>(skinButton - 1)]->activeInHierarchy();
  }
  // Looks in the persisted values, so a choice counts as stored once it is there; a missing key
  // gives an empty string.
  std::string stored(int row) {
    auto it = d.store().persisted().find("skin" + std::to_string(row));
    return it == d.store().persisted().end() ? "" : std::get<std::string>(it->second);
  }
  void leave() {
    view().btn_menu_back();
    d.frame();
  }
};

TEST_F(Skins, TheFirstGroupsButtonStepsThroughTheTexturesAndStoresEachChoice) {
  showBound(0);
  d.seconds(0.5);
  ASSERT_TRUE(shown(1));
  EXPECT_FALSE(mesh("BodySkin").enabled());  // the plain look
  struct Step {
    bool visible;
    const char* texture;
    const char* stored;
  };
  // Four presses go 1, 2, 3 and back to 0. The last one hides the mesh again, though its material
  // still gets the "skin_plain" texture.
  for (const Step& s : {Step{true, "skin_woodland", "1*0*0"}, Step{true, "skin_desert", "2*0*0"},
                        Step{true, "skin_gold", "3*0*0"}, Step{false, "skin_plain", "0*0*0"}}) {
    d.clickUI("btn_skin_1");
    EXPECT_EQ(mesh("BodySkin").enabled(), s.visible) << s.stored;
    EXPECT_EQ(texture("BodySkin"), s.texture) << s.stored;
    EXPECT_EQ(stored(0), s.stored);
  }
  Object* fresh = Instantiate("Weapons/Handgun6");  // the template's own material is untouched
  EXPECT_EQ(fresh->findChild("BodySkin")->RequireComponent<MeshRenderer>().material()->mainTexture, nullptr);
}

TEST_F(Skins, AGroupOfSeveralMeshesIsSkinnedTogetherFromItsStoredChoice) {
  useSkinnedWeapon(5, 0, 2, 0);
  d.store().setString("skin5", "0*2*0");
  show(5);
  // Right after the weapon appears the skin is not on yet; it comes within the next 0.02 s.
  EXPECT_EQ(texture("ChangePartTag2_0"), "");
  d.seconds(0.02);
  EXPECT_EQ(texture("ChangePartTag2_0"), "skin_desert");
  EXPECT_EQ(texture("ChangePartTag2_1"), "skin_desert");
  EXPECT_TRUE(mesh("ChangePartTag2_1").enabled());
  EXPECT_EQ(view().mrgo2, 2);
  d.seconds(0.7);
  // The button is still hidden after about 0.72 s and shown by 0.87 s. Groups 1 and 3 have no
  // meshes, so theirs stay hidden.
  EXPECT_FALSE(shown(2));
  d.seconds(0.15);
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(1));
  EXPECT_FALSE(shown(3));
  d.clickUI("btn_skin_2");
  EXPECT_EQ(texture("ChangePartTag2_1"), "skin_gold");
  // The template's material is grey; the skin sets it to white so that the texture is not
  // darkened.
  EXPECT_EQ(mesh("ChangePartTag2_0").material()->color, Color(1, 1, 1, 1));
  EXPECT_EQ(stored(5), "0*3*0");
}

TEST_F(Skins, EachRowKeepsItsOwnSkin) {
  showBound(0);
  d.seconds(0.5);
  d.clickUI("btn_skin_1");
  d.clickUI("btn_skin_1");
  leave();
  showBound(1);
  EXPECT_EQ(view().m, 0);
  EXPECT_FALSE(mesh("BodySkin").enabled());
  leave();
  showBound(0);
  EXPECT_EQ(view().m, 2);
  EXPECT_TRUE(mesh("BodySkin").enabled());
  EXPECT_EQ(texture("BodySkin"), "skin_desert");
  // Drops the reports of the earlier visits, so that just the one sent by the next leave() is
  // compared.
  d.host().clear();
  leave();
  EXPECT_EQ(d.host().callsOf(host_method::FlurryCall2),
            (std::vector<RecordingHost::Call>{{host_method::FlurryCall2, "skinComb : ***2_0_0"}}));
}

TEST_F(Skins, AWeaponWithoutSkinsShowsNoSkinControls) {
  useSkinnedWeapon(7, 0, 0, 0);
  showBound(7);
  d.seconds(1.2);
  EXPECT_EQ(d.find("SkinBar"), nullptr);
  EXPECT_EQ(d.find("btn_skins"), nullptr);
  d.host().clear();
  leave();
  EXPECT_EQ(d.host().callsOf(host_method::FlurryCall2),
            (std::vector<RecordingHost::Call>{{host_method::FlurryCall2, "skinComb : ***0_0_0"}}));
}

TEST_F(Skins, AnUnreadableOrOutOfRangeStoredSkinGivesThatGroupThePlainLook) {
  struct Case {
    const char* stored;
    int m, p, c;
  };
  useSkinnedWeapon(9, 1, 1, 1);
  // Each field is judged by itself: in "2*x*1" the unreadable middle gives 0 and the 1 still
  // reaches the third group. Missing fields count as 0, as do 9 and -1, which lie outside 0 to 3,
  // and a fourth field is ignored.
  for (const Case& c :
       {Case{"9*x", 0, 0, 0}, Case{"2*x*1", 2, 0, 1}, Case{"x", 0, 0, 0}, Case{"1*2", 1, 2, 0},
        Case{"-1*1*1", 0, 1, 1}, Case{"1*2*3*4", 1, 2, 3}, Case{"", 0, 0, 0}, Case{"3*4*0", 3, 0, 0}}) {
    Log::clear();
    d.store().setString("skin9", c.stored);
    show(9);
    d.seconds(1.2);
    EXPECT_EQ(view().m, c.m) << c.stored;
    EXPECT_EQ(view().p, c.p) << c.stored;
    EXPECT_EQ(view().c, c.c) << c.stored;
    EXPECT_EQ(mesh("ChangePartTag3_0").enabled(), c.c > 0) << c.stored;
    EXPECT_TRUE(shown(3)) << c.stored << ": the show step went on";
    EXPECT_EQ(d.errors(), 0u) << c.stored;
    // Leaving lets the next case show the same row afresh and read its new stored text.
    leave();
  }
}

}  // namespace
