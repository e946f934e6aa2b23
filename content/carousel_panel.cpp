// The weapon carousel "PanelMenu2": the weapon's picture on "btn_Oruzje"
// with the lock overlay and the offers button in front of it, the title,
// the name field "gun_name_rw", stepping buttons, the offers panel and the
// rating prompt.
#include "content/panel_switch.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "content/weapons/weapons.h"
#include "engine/animator.h"
#include "engine/model_picture.h"
#include "engine/particles.h"
#include "shell/panel_main_menu2.h"
#include "shell/start_init.h"
#include "shell/weapon_catalogue.h"

namespace content {

namespace {

// The maker's social-network page opened by the "like" offer.
constexpr const char* kLikeUsAddress = "https://www.example.com/armsim";

void buildOffers(eng::Object* panel, Panel_Main_Menu2& carousel) {
  eng::Object* offers = ui::panel("freeOffers", panel, {0, 0}, {900, 640}, ui::palette::panel);
  ui::label("Title", offers, {0, 260}, {800, 60}, "UNLOCK THIS WEAPON", 34);
  ui::button("btn_close", offers, {400, 270}, {70, 70}, ui::palette::close, "X")
      ->onClick.bind(offers->AddComponent<PanelSwitch>(offers), "Hide");
  const std::array<std::tuple<const char*, const char*, const char*>, 5> entries{{
      {"offerVideo", "ShowVideoAd", "WATCH A VIDEO"},
      {"offerLike", "LikeUs", "LIKE US"},
      {"offerRate", "Rate", "RATE US"},
      {"offerShare", "share_Adroid", "SHARE"},
      {"offerCouponBuy", "UnlockUsingCoupon", "USE A COUPON"},
  }};
  std::array<eng::Ref<eng::Object>*, 5> fields{&carousel.offerVideo, &carousel.offerLike, &carousel.offerRate,
                                               &carousel.offerShare, &carousel.offerCouponBuy};
  for (size_t i = 0; i < entries.size(); ++i) {
    auto [name, op, caption] = entries[i];
    auto* b = ui::button(name, offers, {0, 170 - 90 * static_cast<float>(i)}, {500, 76}, ui::palette::button,
                         caption);
    b->onClick.bind(&carousel, op);
    *fields[i] = b->object();
  }
  auto* coupon = ui::button("btn_coupon", offers, {0, -290}, {500, 60}, ui::palette::toggle, "COUPON");
  coupon->onClick.bind(&carousel, "UnlockUsingCoupon");
  carousel.NoVideo = ui::label("NoVideo", offers, {0, 170}, {500, 76}, "NO VIDEO RIGHT NOW", 24)->object();
  carousel.NoCoupon = ui::label("NoCoupon", offers, {0, -220}, {600, 50}, "NO COUPON LEFT", 24)->object();
  carousel.NoCoupon->SetActive(false);
  carousel.freeOffers = offers;
  offers->SetActive(false);
}

eng::Object* buildRatingPrompt(eng::Object* ui, Panel_Main_Menu2& carousel) {
  eng::Object* prompt = ui::panel("rateMenu", ui, {0, 0}, {800, 500}, ui::palette::panel);
  ui::label("Title", prompt, {0, 160}, {700, 60}, "DO YOU LIKE THE GAME?", 34);
  const std::array<std::pair<const char*, const char*>, 3> answers{
      {{"btn_rate_now", "Rate"}, {"btn_rate_later", "RateLater"}, {"btn_dont_rate", "DontRate"}}};
  for (size_t i = 0; i < answers.size(); ++i)
    ui::button(answers[i].first, prompt, {-250 + 250 * static_cast<float>(i), -120}, {220, 80},
               ui::palette::button, answers[i].second)
        ->onClick.bind(&carousel, answers[i].second);
  prompt->SetActive(false);
  return prompt;
}

// A page's picture is its weapon drawn: a copy of the row's template, made
// under a switched-off holder so that none of its parts wakes, drawn into the
// picture once for the whole game, and thrown away.
void drawWeaponPictures(const std::vector<std::shared_ptr<eng::Sprite>>& pictures) {
  eng::Object* holder = nullptr;
  for (size_t row = 0; row < pictures.size(); ++row) {
    const auto& sprite = pictures[row];
    if (!sprite || !sprite->texture || sprite->texture->drawing) continue;
    if (!holder) {
      holder = eng::CreateObject("weapon_pictures");
      holder->SetActive(false);
    }
    if (eng::Object* copy = eng::E().instantiateUnder(weapons::templatePath(static_cast<int>(row)), holder))
      eng::drawModel(*copy, *sprite->texture);
  }
  if (holder) eng::Destroy(holder);
}

}  // namespace

void buildCarousel(eng::Object* ui, start_init& menu) {
  eng::Object* panel = ui::panel("PanelMenu2", ui, {0, 0}, {1920, 1080}, ui::palette::panel);
  panel->AddComponent<eng::Animator>()->addParameter("isHidden", eng::ParamType::Bool);
  panel->AddComponent<_swipe>();
  auto* carousel = panel->AddComponent<Panel_Main_Menu2>();
  menu.PanelMenu2 = panel;
  carousel->likeUsAddress = kLikeUsAddress;
  for (int row = 0; row < catalogue::kRows; ++row)
    carousel->Menu_Oruzja.push_back(eng::Res().load<eng::Sprite>("scene_menu/Oruzja/" + std::to_string(row)));
  drawWeaponPictures(carousel->Menu_Oruzja);

  menu.txt_description = ui::label("txt_description", panel, {0, 330}, {1000, 70}, "", 44)->object();
  ui::button("btn_Oruzje", panel, {0, 40}, {900, 420}, eng::Color(1, 1, 1, 1))
      ->onClick.bind(carousel, "btn_Oruzje");
  // In front of the weapon: a reward day not yet claimed, a locked weapon's offers.
  eng::Object* lock = ui::panel("rewardlocked", panel, {0, 40}, {900, 420}, {0, 0, 0, 0.7f});
  ui::label("Text", lock, {0, 0}, {800, 80}, "CLAIM IT IN THE DAILY REWARDS", 32);
  carousel->rewardlocked = lock;
  auto* offers =
      ui::button("freeOffersButton", panel, {0, 40}, {900, 420}, {0.2f, 0.1f, 0.3f, 0.7f}, "UNLOCK");
  offers->onClick.bind(carousel, "ShowOffers");
  offers->onClick.bind(offers->object()->AddComponent<PanelSwitch>(nullptr), "Show");
  carousel->freeOffersButton = offers->object();
  ui::button("btn_next", panel, {580, 40}, {140, 200}, ui::palette::button, ">")
      ->onClick.bind(carousel, "nextWPN");
  ui::button("btn_prev", panel, {-580, 40}, {140, 200}, ui::palette::button, "<")
      ->onClick.bind(carousel, "prevWPN");
  auto* back = ui::button("btn_carousel_back", panel, {-820, 460}, {180, 80}, ui::palette::close, "BACK");
  back->onClick.bind(carousel, "sakri_Menu2");
  back->onClick.bind(carousel, "prikazi_Menu1");

  eng::Object* area = ui::panel("ImeOruzja", panel, {0, -250}, {700, 90}, eng::Color(0, 0, 0, 0));
  eng::Object* names = ui::panel("NaziviOruzja", area, {0, 0}, {600, 80}, ui::palette::toggle);
  eng::Object* field = ui::panel("gun_name_rw", names, {0, 0}, {580, 70}, ui::palette::toggle);
  field->AddComponent<eng::InputField>()->onEndEdit.bind(carousel, "IzmeniImena");
  auto* shown = field->AddComponent<eng::Text>();  // what the field holds, as the player reads it
  shown->raycastTarget = false;
  shown->color = ui::palette::text;
  shown->fontSize = 32;
  shown->alignment = eng::TextAlign::MiddleCenter;
  carousel->NaziviOruzja = names;
  carousel->ImeOruzja = area;
  carousel->EditNamePencil = ui::panel("EditNamePencil", area, {320, 0}, {60, 60}, ui::palette::mark);
  carousel->Panel = ui::panel("Panel", panel, {0, -370}, {900, 60}, eng::Color(0, 0, 0, 0.4f));
  carousel->banerCanvas = ui::panel("banerCanvas", panel, {0, -470}, {900, 100}, ui::palette::toggle);
  carousel->NativeAdObj = ui::panel("NativeAdObj", panel, {700, -300}, {300, 200}, ui::palette::toggle);
  buildNativeCard("WeaponsMenuAd", panel, {650, -250}, NativeCardPlace::WeaponsMenu);
  buildOffers(panel, *carousel);
  offers->object()->GetComponent<PanelSwitch>()->target = carousel->freeOffers;
  menu.freeOffers = carousel->freeOffers;

  carousel->rateMenu = menu.rateMenu = buildRatingPrompt(ui, *carousel);
  carousel->efekti = menu.efekti;
  carousel->efekti2 = menu.efekti2;
  carousel->raysPart = menu.raysPart;
  panel->SetActive(false);
}

}  // namespace content
