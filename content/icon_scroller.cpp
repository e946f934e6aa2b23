// The paged icon scroller "Scroll snap" of the house panels: seven pages of
// the maker's games (page 0 repeats page 5, page 6 repeats page 1), a row
// of page icons and previous/next buttons.
#include <array>

#include "content/scenes.h"
#include "content/ui.h"
#include "shell/scroll_snap_rect.h"

namespace content {

void buildIconScroller(eng::Object* panel, glm::vec2 offset) {
  eng::Object* view = ui::panel("Scroll snap", panel, offset, {400, 300}, {0, 0, 0, 0.3f});
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  scroll->vertical = false;
  eng::Object* content = eng::CreateObject("Content", view);
  auto* rect = content->AddComponent<eng::RectTransform>();
  scroll->content = rect;
  // The five real pages' colours; the copies at both ends repeat them.
  const std::array<eng::Color, 5> looks{{{0.8f, 0.3f, 0.3f, 1},
                                         {0.3f, 0.7f, 0.3f, 1},
                                         {0.3f, 0.4f, 0.8f, 1},
                                         {0.8f, 0.7f, 0.2f, 1},
                                         {0.6f, 0.3f, 0.7f, 1}}};
  for (int i = 0; i < 7; ++i) {
    int real = i == 0 ? 5 : i == 6 ? 1 : i;
    auto* page = ui::panel("Page" + std::to_string(i), content, {0, 0}, {380, 280},
                           looks[static_cast<size_t>(real - 1)]);
    ui::label("Title", page, {0, 0}, {360, 60}, "GAME " + std::to_string(real), 30);
  }
  auto* snap = view->AddComponent<ScrollSnapRect>();
  eng::Object* icons =
      ui::panel("PageIcons", panel, offset + glm::vec2(0, -180), {300, 30}, eng::Color(0, 0, 0, 0));
  icons->GetComponent<eng::Image>()->raycastTarget = false;
  for (int i = 0; i < 7; ++i)
    ui::panel("Icon" + std::to_string(i), icons, {-120.f + 40.f * static_cast<float>(i), 0}, {16, 16},
              ui::palette::toggle);
  snap->pageSelectionIcons = icons;
  snap->unselectedPage = eng::makeSolidSprite("page_icon", {0.16f, 0.16f}, {0.5f, 0.5f, 0.5f, 1});
  snap->selectedPage = eng::makeSolidSprite("page_icon_selected", {0.24f, 0.24f}, {1, 1, 1, 1});
  snap->prevButton =
      ui::button("btn_page_prev", panel, offset + glm::vec2(-250, 0), {70, 120}, ui::palette::button, "<");
  snap->nextButton =
      ui::button("btn_page_next", panel, offset + glm::vec2(250, 0), {70, 120}, ui::palette::button, ">");
}

}  // namespace content
