#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/testing/driver.h"

using namespace eng;

namespace {

// The lines the build-time checks of operation names write.
bool namesAMissingOperation(const LogEntry& e) {
  return e.type == LogType::Error &&
         (e.message.find("names no operation of") != std::string::npos ||
          e.message.find("which has no such operation") != std::string::npos ||
          e.message.find("which is not one of its operations") != std::string::npos);
}

// Every scene of the game, built on its own as the game loads it, and once
// more after the loader, as the player reaches it: each binding, declared
// message and delayed call names an operation its receiver has.
TEST(Content, EveryScenesBuildNamesOnlyOperationsThatExist) {
  int built = 0;
  for (int index = 0; index < 32; ++index) {
    for (bool afterLoader : {false, true}) {
      TestDriver d(content::RegisterAll);
      if (!d.engine().hasScene(index)) break;
      if (afterLoader) d.load(content::kLoaderScene);
      d.load(index);
      d.frames(2);
      for (const LogEntry& e : Log::entries())
        EXPECT_FALSE(namesAMissingOperation(e)) << "scene " << index << ": " << e.message;
      ++built;
    }
  }
  EXPECT_GE(built, 2 * 9) << "the loader, main, the range and the six mini-games";
}

}  // namespace
