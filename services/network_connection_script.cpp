/*
 * Fills the download prompt each time the panel is enabled and turns its button presses into a
 * delayed scene load. Enabling reads the reachability, picks the text, colour and buttons for it,
 * then lets a stored download error overrule the status and the buttons. A press reads the
 * reachability again, since the connection may have changed while the panel stood open, and either
 * starts the loading routine or only warns.
 */
#include "services/network_connection_script.h"

#include "engine/colors.h"
#include "engine/network.h"
#include "engine/ui_rect.h"
#include "services/game_hooks.h"

namespace {

// Passes over a missing button, child or text component, so a partly wired panel still runs.
void label(const eng::Ref<eng::Object>& button, const std::string& text) {
  eng::Object* b = button.get();
  eng::Object* first = b ? b->child(0) : nullptr;
  if (auto* t = first ? first->GetComponent<eng::Text>() : nullptr) t->text = text;
}

void show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->SetActive(on);
}

void write(const eng::Ref<eng::Text>& t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

void NetworkConnectionScript::choices(bool ok) {
  show(okButton, ok);
  show(downloadButton, !ok);
  show(dontDownloadButton, !ok);
}

void NetworkConnectionScript::OnEnable() {
  // A count of 1 left from an earlier showing would let the first mobile-data press start the
  // download without its warning.
  control = 0;
  switch (eng::E().need<eng::Network>().reachability()) {
    case eng::Reachability::LocalNetwork:
      write(connectionTypeText, "Wi-Fi");
      if (connectionTypeText) connectionTypeText->color = eng::colors::green;
      choices(false);
      label(downloadButton, "Download");
      label(dontDownloadButton, "Not Now");
      break;
    case eng::Reachability::MobileData:
      write(connectionTypeText, "Carrier Data");
      if (connectionTypeText) connectionTypeText->color = eng::colors::red;
      choices(false);
      break;
    case eng::Reachability::None:
      write(connectionTypeText, "Not Connected");
      if (connectionTypeText) connectionTypeText->color = eng::colors::red;
      choices(true);
      if (auto* rt = okButton ? okButton->GetComponent<eng::RectTransform>() : nullptr) {
        rt->setAnchors({0.5f, 0}, {0.5f, 0});
        rt->setAnchoredPosition({0, 120});
      }
      label(okButton, "Ok");
      break;
  }
  write(statusText, downloadRequired);

  auto& prefs = eng::Prefs();
  // Has to follow the switch, whose choices it overrides: the error text replaces
  // downloadRequired, and even without a connection the two download buttons replace "Ok".
  if (prefs.getInt("ErrorOccured") == 1) {
    write(statusText, errorWhileDownloading);
    choices(false);
    label(dontDownloadButton, "Ok");
    label(downloadButton, "Redownload");
    prefs.setInt("ImagesDownloaded", 0);
    services::imagesLoaded = false;
    services::deleteResources = true;
    prefs.save();
  }
}

void NetworkConnectionScript::NotifiedAboutDownload() {
  switch (eng::E().need<eng::Network>().reachability()) {
    case eng::Reachability::LocalNetwork:
      StartDownloading();
      write(statusText, downloadStartingOverWifi);
      show(okButton, false);
      show(downloadButton, false);
      show(dontDownloadButton, false);
      break;
    case eng::Reachability::MobileData:
      // The first press over mobile data only warns; the second starts.
      if (++control == 2) {
        StartDownloading();
        write(statusText, downloadStartingOverWifi);
      } else {
        write(statusText, downloadOverCarrier);
        label(downloadButton, "Download Anyway");
      }
      break;
    // The error case can show the download button while offline; a press then changes nothing.
    case eng::Reachability::None:
      break;
  }
}

void NetworkConnectionScript::StartDownloading() { StartRoutine("LoadAfterASecond", LoadAfterASecond()); }

eng::Routine NetworkConnectionScript::LoadAfterASecond() {
  // Leaves the "will begin shortly" status on screen for a moment before the scene is replaced.
  co_await eng::Seconds(1);
  eng::E().loadScene(kLoadingScene);
}

eng::OpTable NetworkConnectionScript::MakeOps() {
  return {{"NotifiedAboutDownload", &NetworkConnectionScript::NotifiedAboutDownload},
          {"StartDownloading", &NetworkConnectionScript::StartDownloading}};
}
