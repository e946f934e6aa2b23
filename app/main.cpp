// armsim: the game's program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/engine.h"

int main(int argc, char** argv) {
  int frames = 60;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  std::string dir = eng::defaultDataDir();
  eng::Engine engine(std::make_unique<eng::DesktopHost>(), std::make_unique<eng::SqliteStore>(dir + "/settings.db"));
  engine.registerScene(0, "loader", [] { eng::CreateObject("Loader"); });
  engine.loadSceneNow(0);
  for (int i = 0; i < frames; ++i) engine.step(1.0 / 60.0);
  engine.quit();
  for (auto& e : eng::Log::entries()) std::printf("[%s] %s\n", eng::logTypeName(e.type), e.message.c_str());
  return 0;
}
