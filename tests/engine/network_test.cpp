/*
 * Checks the desktop side of opening addresses, from deciding what a browser may be given, through
 * the argument list handed to xdg-open, to the start of a real process, and then the swap of the
 * host for a recording fake. The store page is static state that outlives a test, so each test
 * whose result depends on it sets it first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/network.h"
#include "engine/testing/driver.h"

using namespace eng;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

TEST(Network, TheDesktopOpensOnlyWebAndStoreAddressesAndStorePagesOnTheWeb) {
  struct Case {
    std::string url;
    std::optional<std::string> opens;
  };
  const std::string store = "https://store.example/details?id=";
  DesktopNetwork::setStoreDetailsPage(store);
  for (const Case& c :
       std::vector<Case>{{"https://example.com/privacy?x=1&y=2", "https://example.com/privacy?x=1&y=2"},
                         {"http://example.com", "http://example.com"},
                         {"HTTPS://example.com/", "HTTPS://example.com/"},
                         {"market://details?id=com.example.armsim", store + "com.example.armsim"},
                         {"market://details?id=com.example_2.game3", store + "com.example_2.game3"},
                         {"market://details?id=com.example.game&referrer=x", std::nullopt},
                         {"market://details?id=com.example.game\n", std::nullopt},
                         {"market://details?id=single", std::nullopt},
                         {"market://details?id=com..game", std::nullopt},
                         {"market://details?id=", std::nullopt},
                         {"market://search?q=guns", std::nullopt},
                         {"https://", std::nullopt},
                         {"https:///etc/passwd", std::nullopt},
                         {"https://example.com/a b", std::nullopt},
                         {"https://example.com/\r\nx", std::nullopt},
                         {"file:///etc/passwd", std::nullopt},
                         {"javascript:alert(1)", std::nullopt},
                         {"intent://scan/#Intent;scheme=zxing;end", std::nullopt},
                         {"--help", std::nullopt},
                         {"", std::nullopt}}) {
    EXPECT_EQ(DesktopNetwork::browserAddress(c.url), c.opens) << c.url;
  }
}

TEST(Network, TheDesktopHandsTheAddressToXdgOpenAsOneArgumentAndLogsARefusal) {
  TestDriver d;
  DesktopNetwork::setStoreDetailsPage("https://store.example/details?id=");
  std::vector<std::vector<std::string>> started;
  // The function passed in takes the place of starting a process: it keeps each argument list and
  // reports success, so no browser opens during the test. The list it captures by reference is
  // declared before net and so outlives it.
  DesktopNetwork net([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  EXPECT_EQ(net.reachability(), Reachability::LocalNetwork);
  net.setReachability(Reachability::None);
  EXPECT_EQ(net.reachability(), Reachability::None);

  EXPECT_TRUE(net.openUrl("https://example.com/a;b$(x)"));
  EXPECT_TRUE(net.openUrl("market://details?id=com.example.armsim"));
  EXPECT_FALSE(net.openUrl("file:///etc/passwd"));
  // Three calls leave two entries, since the refused address never gets as far as the starter. The
  // characters ; $ ( ) arrive unaltered inside the single address argument.
  EXPECT_EQ(started, (std::vector<std::vector<std::string>>{
                         {"xdg-open", "https://example.com/a;b$(x)"},
                         {"xdg-open", "https://store.example/details?id=com.example.armsim"}}));
  EXPECT_EQ(d.errors(), 1u);
  EXPECT_TRUE(d.logged("Not opening 'file:///etc/passwd'"));
}

TEST(Network, WithoutAStorePageSetStoreAddressesAreNotOpened) {
  TestDriver d;
  DesktopNetwork::setStoreDetailsPage("");
  EXPECT_EQ(DesktopNetwork::browserAddress("market://details?id=com.example.armsim"), std::nullopt);
  // A page that is not itself a web address counts the same as no page, so an id is never appended
  // to it.
  DesktopNetwork::setStoreDetailsPage("javascript:x");
  EXPECT_EQ(DesktopNetwork::browserAddress("market://details?id=com.example.armsim"), std::nullopt);
}

TEST(Network, ProgramsStartWithoutAShellAndAMissingOneIsReported) {
  TestDriver d;
  // Through a shell this would make the folders "a" and "b"; without one it
  // makes a single folder path with the whole text in it.
  fs::path dir = d.engine().dataDir();
  ASSERT_TRUE(spawnDetached({"mkdir", "-p", (dir / "a;mkdir b").string()}));
  // A true result means only that the program was started, not that it has finished, so the folder
  // is awaited in up to 2000 naps of at least 1 ms, two seconds or more in all. The check that "a"
  // is absent comes after this wait; made earlier, it could pass before mkdir had run.
  for (int i = 0; i < 2000 && !fs::exists(dir / "a;mkdir b"); ++i) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(fs::is_directory(dir / "a;mkdir b"));
  EXPECT_FALSE(fs::exists(dir / "a"));
  EXPECT_EQ(d.errors(), 0u);
  EXPECT_FALSE(spawnDetached({"armsim-no-such-program", "https://example.com/"}));
  EXPECT_TRUE(d.logged("Cannot start armsim-no-such-program"));
  // An empty list names no program to start, and is answered with false.
  EXPECT_FALSE(spawnDetached({}));
}

TEST(Network, TheGameAsksTheModuleAndATestInstallsAFake) {
  TestDriver d;
  Network& net = d.engine().need<Network>();
  EXPECT_NE(dynamic_cast<DesktopNetwork*>(&net.host()), nullptr);
  // Replaces the desktop host inside the module; callers that fetch the module from the engine
  // afterwards get the fake's answers through the same calls. The reference kept here is how the
  // test sets the answers and reads the record.
  auto& fake = net.use<FakeNetwork>();
  fake.setReachability(Reachability::MobileData);
  EXPECT_EQ(d.engine().need<Network>().reachability(), Reachability::MobileData);
  EXPECT_TRUE(d.engine().need<Network>().openUrl("market://details?id=com.example.armsim"));
  EXPECT_TRUE(d.engine().need<Network>().openUrl("https://example.com/"));
  // The fake records addresses as they were asked for, in order, so the store address appears in
  // its market form and not as a web page.
  EXPECT_EQ(fake.opened(),
            (std::vector<std::string>{"market://details?id=com.example.armsim", "https://example.com/"}));
}

}  // namespace
