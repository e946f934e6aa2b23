// The download prompt: a panel that tells the kind of connection, says what
// a download needs, warns once before a download over mobile data and, on
// consent, loads the loading scene a second later. Its two operations are
// the panel's buttons; "Not Now" and "Ok" are the scene's.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui_graphics.h"

class NetworkConnectionScript : public eng::Component {
  ENG_COMPONENT(NetworkConnectionScript)
 public:
  // ---- scene values ----
  eng::Ref<eng::Text> connectionTypeText, statusText;
  // Each button's label is the text of its first child.
  eng::Ref<eng::Object> okButton, downloadButton, dontDownloadButton;
  std::string downloadRequired =
      "Internet connection is required in order to download assets! We recommend using Wi-Fi! Total file "
      "size is around 15 MB.";
  std::string downloadStartingOverWifi = "Your download will begin shortly.";
  std::string downloadOverCarrier = "This may cause charge fees depending on your mobile carrier.";
  std::string errorWhileDownloading =
      "Error occurred during download, re downloading assets will fix this problem, no progress will be "
      "lost.";

  int control = 0;  // download presses over mobile data since the panel was shown

  static constexpr int kLoadingScene = 0;

  void NotifiedAboutDownload();
  void StartDownloading();

  void OnEnable() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine LoadAfterASecond();
  void choices(bool ok);  // the "Ok" button alone, or the other two
};
