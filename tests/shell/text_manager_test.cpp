/*
 * Checks how language tables are parsed, chosen and shown on labels. parseTextTable turns msgid
 * and msgstr lines into a table, LoadLanguage puts the table of a named resource in the static
 * TextManager::textTable, and GetText looks keys up there. Labels carry a tx_LOC with their key
 * and are rewritten when a table loads. The host sends its language name to the `_LNG` object,
 * which therefore has to exist first.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "engine/ui_graphics.h"
#include "shell/text_manager.h"

using namespace eng;

namespace {

TEST(TextTable, ParsesEntriesThatEndWithASeparatorLine) {
  struct Case {
    const char* what;
    std::string text;
    TextTable table;
  };
  // A pair is stored when a line that is neither msgid nor msgstr follows it: a blank one or, as
  // in the last case, `foo`. Until then key and value wait, and a second msgid or msgstr replaces
  // the waiting one, which is how A is lost to B.
  for (const Case& c : {
           Case{"a final empty line keeps the last entry", "msgid \"A\"\nmsgstr \"a\"\n\n", {{"A", "a"}}},
           Case{"a last value line loses it", "msgid \"A\"\nmsgstr \"a\"", {}},
           Case{"so does a last line end", "msgid \"A\"\nmsgstr \"a\"\n", {}},
           Case{"two entries without a blank lose the first",
                "msgid \"A\"\nmsgstr \"a\"\nmsgid \"B\"\nmsgstr \"b\"\n\n",
                {{"B", "b"}}},
           Case{"CR, LF and CRLF end lines",
                "msgid \"A\"\rmsgstr \"a\"\r\rmsgid \"B\"\r\nmsgstr \"b\"\r\n\r\nmsgid \"C\"\nmsgstr "
                "\"c\"\n\n",
                {{"A", "a"}, {"B", "b"}, {"C", "c"}}},
           Case{"an empty value is kept", "msgid \"A\"\nmsgstr \"\"\n\n", {{"A", ""}}},
           Case{"stray separators are passed over",
                "\n\nmsgid \"A\"\nmsgstr \"a\"\n\n\n\nmsgid \"B\"\nmsgstr \"b\"\n\n",
                {{"A", "a"}, {"B", "b"}}},
           Case{"a separator before the value waits for it", "msgid \"A\"\n\nmsgstr \"a\"\n\n", {{"A", "a"}}},
           Case{"a value without a key ends at its separator",
                "msgstr \"stray\"\n\n\nmsgid \"A\"\n\nmsgid \"B\"\nmsgstr \"b\"\n\n",
                {{"B", "b"}}},
           Case{"a key given twice keeps the later value",
                "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"A\"\nmsgstr \"b\"\n\n",
                {{"A", "b"}}},
           Case{"nothing inside the quotes is interpreted",
                "msgid \"say \"hi\"\\n\"\nmsgstr \"x\\\"\"\n\n",
                {{"say \"hi\"\\n", "x\\\""}}},
           Case{"a bare prefix gives an empty key", "msgid \"\nmsgstr \"\nfoo\n", {{"", ""}}},
       }) {
    // The stray value has to be dropped at its separator: if it were kept, the blank line after
    // msgid "A" would complete a pair and store A as `stray`.
    EXPECT_EQ(parseTextTable(c.text), c.table) << c.what;
  }
}

TEST(TextTable, TableNamesAreLettersDigitsUnderscoreAndHyphenUpTo32) {
  // The last name is 26 letters and 6 digits, exactly 32; the list below has it again with one
  // digit more.
  for (const char* good : {"local_en", "local-fr", "ZH2", "abcdefghijklmnopqrstuvwxyz012345"})
    EXPECT_TRUE(isTableName(good)) << good;
  for (const char* bad :
       {"", "../x", "a/b", "a b", "local_en.txt", "abcdefghijklmnopqrstuvwxyz0123456", "\xc3\xa9"})
    EXPECT_FALSE(isTableName(bad)) << bad;
}

// Both tables hold SIGN IN, so a label shows which one is in use; local_de has no resource and
// stands for a table that cannot be found.
struct Texts : ::testing::Test {
  TestDriver d{[](Engine& e) {
    e.resources().addText("Languages/local_en",
                          "msgid \"SIGN IN\"\nmsgstr \"Sign in\"\n\nmsgid \"Use\"\nmsgstr \"\"\n\n");
    e.resources().addText("Languages/local_fr", "msgid \"SIGN IN\"\nmsgstr \"Connexion\"\n\n");
    e.registerScene(0, "menu", [] {
      Object* holder = CreateObject("holder");
      Object* label = CreateObject("label", holder);
      label->AddComponent<Text>();
      label->AddComponent<tx_LOC>("SIGN IN");
      Object* alone = CreateObject("alone");
      alone->AddComponent<Text>();
      alone->AddComponent<tx_LOC>("SIGN IN");
    });
  }};
  std::string shown(const char* name) { return d.require(name).RequireComponent<Text>().text; }
};

TEST_F(Texts, ALookupFallsBackToTheKey) {
  EXPECT_EQ(TextManager::GetText("SIGN IN"), "SIGN IN");  // no table yet
  ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
  EXPECT_EQ(TextManager::GetText("SIGN IN"), "Sign in");
  EXPECT_EQ(TextManager::GetText("Use"), "Use");  // empty value
  EXPECT_EQ(TextManager::GetText("LEVEL"), "LEVEL");
}

TEST_F(Texts, LoadingATableRefreshesEveryActiveLabelAtOnce) {
  d.load(0);
  EXPECT_EQ(shown("label"), "SIGN IN");
  ASSERT_TRUE(TextManager::LoadLanguage("local_fr"));
  // No frame runs between the load and this check, so LoadLanguage itself has to rewrite the
  // labels.
  EXPECT_EQ(shown("label"), "Connexion");
  EXPECT_EQ(shown("alone"), "Connexion");  // a label without a parent is switched itself
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Texts, ARefusedOrMissingTableKeepsTheOneInUseAndNoNameDropsIt) {
  d.load(0);
  ASSERT_TRUE(TextManager::LoadLanguage("local_fr"));
  EXPECT_FALSE(TextManager::LoadLanguage("local_de"));
  EXPECT_EQ(TextManager::GetText("SIGN IN"), "Connexion");
  // False does not mean here that the old table stayed: passing no name clears it, while a name
  // without a resource leaves it in place.
  EXPECT_FALSE(TextManager::LoadLanguage(std::nullopt));
  EXPECT_FALSE(TextManager::textTable.has_value());
  EXPECT_EQ(TextManager::GetText("SIGN IN"), "SIGN IN");
}

TEST_F(Texts, TheHostsLanguageNameIsCheckedAndFallsBackToEnglish) {
  d.load(0);
  TextManager::Instance();
  struct Case {
    const char* name;
    const char* signIn;
    bool refused;
  };
  // French comes first, so the refused name after it has to change the label back to English.
  // local_de passes the name check and falls back for want of a table, so no refusal is logged.
  for (const Case& c : {Case{"local_fr", "Connexion", false}, Case{"../../etc/passwd", "Sign in", true},
                        Case{"local_de", "Sign in", false}, Case{"local_fr/../local_fr", "Sign in", true}}) {
    // Without this a refusal logged by one case would still be found in the next.
    Log::clear();
    d.answer("_LNG", "SetLanguage", c.name);
    d.frame();
    EXPECT_EQ(shown("label"), c.signIn) << c.name;
    EXPECT_EQ(d.logged("Refused the language table name"), c.refused) << c.name;
  }
  EXPECT_EQ(FindObjectsOfType<TextManager>().size(), 1u);
}

TEST_F(Texts, TheTableHolderIsMadeOnceAndSurvivesSceneLoads) {
  d.load(0);
  TextManager* made = &TextManager::Instance();
  EXPECT_EQ(made->gameObject().name(), "_LNG");
  d.load(0);
  EXPECT_EQ(&TextManager::GetInstance(), made);
  EXPECT_NE(d.find("_LNG"), nullptr);
}

}  // namespace
