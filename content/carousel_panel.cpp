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
#include "services/native_ad_unit.h"
#include "shell/panel_main_menu2.h"
#include "shell/start_init.h"
#include "shell/weapon_catalogue.h"

namespace content {

namespace {

// The maker's social-network page opened by the "like" offer.
constexpr const char* kLikeUsAddress = "https://www.example.com/armsim";

void buildOffers(eng::Object* panel, Panel_Main_Menu2& carousel) {
  eng::Object* offers = ui::sheet("freeOffers", panel, ui::palette::sheet);
  ui::sheetTitle(offers, "UNLOCK THIS WEAPON");
  ui::closeButton("btn_close", offers)->onClick.bind(offers->AddComponent<PanelSwitch>(offers), "Hide");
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
    ui::keyed(b);
    b->onClick.bind(&carousel, op);
    *fields[i] = b->object();
  }
  auto* coupon = ui::button("btn_coupon", offers, {0, -300}, {500, 70}, ui::palette::toggle, "COUPON");
  ui::keyed(coupon);
  coupon->onClick.bind(&carousel, "UnlockUsingCoupon");
  carousel.NoVideo =
      ui::keyed(ui::label("NoVideo", offers, {0, 170}, {500, 76}, "NO VIDEO RIGHT NOW", 24))->object();
  carousel.NoCoupon =
      ui::keyed(ui::label("NoCoupon", offers, {0, -380}, {600, 50}, "NO COUPON LEFT", 24))->object();
  carousel.NoCoupon->SetActive(false);
  carousel.freeOffers = offers;
  offers->SetActive(false);
}

eng::Object* buildRatingPrompt(eng::Object* ui, Panel_Main_Menu2& carousel) {
  eng::Object* prompt = ui::sheet("rateMenu", ui, ui::palette::sheet);
  ui::keyed(ui::label("Title", prompt, {0, 160}, {1000, 70}, "DO YOU LIKE THE GAME?", 44));
  const std::array<ui::Bound, 3> answers{
      {{.name = "btn_rate_now", .op = "Rate", .caption = "RATE IT"},
       {.name = "btn_rate_later", .op = "RateLater", .caption = "LATER"},
       {.name = "btn_dont_rate", .op = "DontRate", .caption = "NO, THANKS"}}};
  for (size_t i = 0; i < answers.size(); ++i) {
    auto* b = ui::button(answers[i].name, prompt, {-300 + 300 * static_cast<float>(i), -80}, {260, 90},
                         ui::palette::button, answers[i].caption);
    ui::keyed(b);
    b->onClick.bind(&carousel, answers[i].op);
  }
  prompt->SetActive(false);
  return prompt;
}

// A page's picture is its weapon drawn: a copy of the row's template, made
// under a switched-off holder so that none of its parts wakes, drawn into the
// picture once for the whole game, and thrown away.
// The pencil beside a name not yet given: a yellow body slanted to a dark
// point, drawn as shapes. It only marks the field; the field takes the taps.
eng::Object* drawPencil(eng::Object* parent, glm::vec2 at) {
  eng::Object* pencil = ui::panel("EditNamePencil", parent, at, {60, 60}, eng::Color(0, 0, 0, 0));
  pencil->GetComponent<eng::Image>()->raycastTarget = false;
  struct Piece {
    const char* name;
    glm::vec2 at, size;
    eng::Color color;
  };
  const Piece pieces[] = {
      {.name = "Body", .at = {3, 3}, .size = {16, 44}, .color = ui::palette::mark},
      {.name = "Eraser", .at = {16, 16}, .size = {16, 8}, .color = {0.9f, 0.55f, 0.6f, 1}},
      {.name = "Point", .at = {-13, -13}, .size = {11, 11}, .color = ui::palette::darkText},
  };
  for (const Piece& p : pieces) {
    eng::Object* o = ui::panel(p.name, pencil, p.at, p.size, p.color);
    o->GetComponent<eng::Image>()->raycastTarget = false;
    o->setLocalEulerAngles({0, 0, -45});
  }
  return pencil;
}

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
  eng::Object* panel = ui::sheet("PanelMenu2", ui, ui::palette::panel);
  panel->AddComponent<eng::Animator>()->addParameter("isHidden", eng::ParamType::Bool);
  panel->AddComponent<_swipe>();
  auto* carousel = panel->AddComponent<Panel_Main_Menu2>();
  menu.PanelMenu2 = panel;
  carousel->likeUsAddress = kLikeUsAddress;
  for (int row = 0; row < catalogue::kRows; ++row)
    carousel->Menu_Oruzja.push_back(eng::Res().load<eng::Sprite>("scene_menu/Oruzja/" + std::to_string(row)));
  drawWeaponPictures(carousel->Menu_Oruzja);

  menu.txt_description =
      ui::pin(ui::label("txt_description", panel, {}, {1000, 70}, "", 44), ui::edge::top, {0, -190})
          ->object();
  ui::button("btn_Oruzje", panel, {0, 100}, {900, 380}, eng::Color(1, 1, 1, 1))
      ->onClick.bind(carousel, "btn_Oruzje");
  // In front of the weapon: a reward day not yet claimed, a locked weapon's offers.
  eng::Object* lock = ui::panel("rewardlocked", panel, {0, 100}, {900, 380}, {0, 0, 0, 0.7f});
  ui::keyed(ui::label("Text", lock, {0, 0}, {800, 80}, "CLAIM IT IN THE DAILY REWARDS", 32));
  carousel->rewardlocked = lock;
  auto* offers =
      ui::button("freeOffersButton", panel, {0, 100}, {900, 380}, {0.2f, 0.1f, 0.3f, 0.7f}, "UNLOCK");
  ui::keyed(offers);
  offers->onClick.bind(carousel, "ShowOffers");
  offers->onClick.bind(offers->object()->AddComponent<PanelSwitch>(nullptr), "Show");
  carousel->freeOffersButton = offers->object();
  ui::button("btn_next", panel, {580, 100}, {140, 200}, ui::palette::button, ">")
      ->onClick.bind(carousel, "nextWPN");
  ui::button("btn_prev", panel, {-580, 100}, {140, 200}, ui::palette::button, "<")
      ->onClick.bind(carousel, "prevWPN");
  auto* back = ui::pin(ui::button("btn_carousel_back", panel, {}, {200, 90}, ui::palette::close, "BACK"),
                       ui::edge::topLeft, {130, -75});
  ui::keyed(back);
  back->onClick.bind(carousel, "sakri_Menu2");
  back->onClick.bind(carousel, "prikazi_Menu1");

  // Below the weapon its name, then the strips of the carousel; the native
  // card keeps to the bottom-right corner, clear of them at every aspect.
  eng::Object* area = ui::panel("ImeOruzja", panel, {0, -145}, {700, 90}, eng::Color(0, 0, 0, 0));
  area->GetComponent<eng::Image>()->raycastTarget = false;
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
  carousel->EditNamePencil = drawPencil(area, {330, 0});
  // Switched on when stepping back; it holds nothing here, so it draws
  // nothing and takes no taps.
  carousel->Panel =
      ui::pin(ui::panel("Panel", panel, {}, {400, 50}, eng::Color(0, 0, 0, 0)), ui::edge::bottom, {0, 190});
  carousel->Panel->GetComponent<eng::Image>()->raycastTarget = false;
  carousel->banerCanvas =
      ui::pin(ui::panel("banerCanvas", panel, {}, {400, 90}, ui::palette::toggle), ui::edge::bottom, {0, 80});
  carousel->NativeAdObj = ui::pin(ui::panel("NativeAdObj", panel, {}, {480, 340}, ui::palette::toggle),
                                  ui::edge::bottomRight, {-260, 183});
  ui::pin(buildNativeCard("WeaponsMenuAd", panel, {}, NativeCardPlace::WeaponsMenu), ui::edge::bottomRight,
          {-260, 183});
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
