// The download prompt inside the menu's media panel: the kind of
// connection, what a download needs, and its buttons. "Not Now" and "Ok"
// close the panel; "Download" asks the prompt.
#include "content/panel_switch.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "services/network_connection_script.h"

namespace content {

namespace {
constexpr glm::vec2 kButton{300, 90};
constexpr float kButtonsY = -180;
}  // namespace

void buildDownloadPrompt(eng::Object* panel) {
  eng::Object* prompt = ui::panel("DownloadPrompt", panel, {0, -30}, {1000, 600}, eng::Color(0, 0, 0, 0));
  prompt->GetComponent<eng::Image>()->raycastTarget = false;
  auto* script = prompt->AddComponent<NetworkConnectionScript>();
  script->connectionTypeText = ui::label("ConnectionType", prompt, {0, 150}, {800, 50}, "", 34);
  script->statusText = ui::label("Status", prompt, {0, 30}, {860, 150}, "", 28);

  auto* close = prompt->AddComponent<PanelSwitch>(panel);
  auto* notNow = ui::button("btn_not_now", prompt, {-200, kButtonsY}, kButton, ui::palette::close, "Not Now");
  notNow->onClick.bind(close, "Hide");
  auto* download =
      ui::button("btn_download", prompt, {200, kButtonsY}, kButton, ui::palette::bar, "Download");
  download->onClick.bind(script, "NotifiedAboutDownload");
  auto* ok = ui::button("btn_ok", prompt, {0, kButtonsY}, kButton, ui::palette::button, "Ok");
  ok->onClick.bind(close, "Hide");
  script->okButton = ok->object();
  script->downloadButton = download->object();
  script->dontDownloadButton = notNow->object();
}

}  // namespace content
