/*
 * Checks which texts secureLink takes as a link, and how a package name is turned into a store
 * address or read from a "name=" text.
 */
#include <gtest/gtest.h>

#include "services/promo_links.h"

using namespace services::promo;

TEST(PromoLinks, OnlyAbsoluteSecureAddressesAreLinks) {
  struct Case {
    const char* link;
    const char* taken;  // null: refused
  };
  const Case cases[] = {
      {"https://a.example/page?x=1", "https://a.example/page?x=1"},
      {"  HTTPS://A.example\r\n", "HTTPS://A.example"},
      {"http://a.example", nullptr},
      {"https://", nullptr},
      {"https:///etc/passwd", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"intent://scan#Intent;end", nullptr},
      {"market://details?id=com.example", nullptr},
      {"https://a.example/a b", nullptr},
      {"https://a.example/\x01", nullptr},
      {" ", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    auto got = secureLink(c.link);
    if (c.taken) {
      ASSERT_TRUE(got) << c.link;
      EXPECT_EQ(*got, c.taken);
    } else {
      EXPECT_FALSE(got) << c.link;
    }
  }
}

TEST(PromoLinks, TheStorePageNamesThePackageEncoded) {
  storeSite() = "https://store.example";
  EXPECT_EQ(storePageOf("com.example.game"), "https://store.example/store/apps/details?id=com.example.game");
  // Encoding keeps the name inside the id parameter: "&" becomes %26, a space %20 and "/" %2F.
  EXPECT_EQ(storePageOf("a&b c/d"), "https://store.example/store/apps/details?id=a%26b%20c%2Fd");
  storeSite() = "";
  EXPECT_EQ(storePageOf("com.example.game"), "") << "no store site, no page";
  EXPECT_EQ(promotedPackage(" name = com.example.game \n"), "com.example.game");
  // Two characters over the limit, because ".b" follows a run of the full length.
  EXPECT_FALSE(promotedPackage("name=" + std::string(kMaxPackageLength, 'a') + ".b"));
}
