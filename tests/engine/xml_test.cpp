/*
 * Checks the XML reader through small in-memory documents: which nodes a parse yields, what a
 * failed parse reports, and that depth does no harm. The tests parse a string into an XmlDocument,
 * collect elements by name, then step down with child() and read each XmlNode's kind, name and
 * text. A node that does not exist is a value that can still be questioned, so lookups need no
 * check between steps.
 */
#include <gtest/gtest.h>

#include "engine/xml.h"

using namespace eng;

namespace {

// One pistolLevel sits directly under the root and another inside a group, so a search that looked
// only at the root's children would find one instead of two.
constexpr const char* kLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<levels>
  <pistolLevel>
    <!-- level 1 -->
    <distance>10</distance>
    <shots> 5 </shots>
    <![CDATA[<raw>]]>
    after &amp; text
    <?note kept?>
  </pistolLevel>
  <rifleLevel/>
  <group><pistolLevel><distance>25</distance><timer>True</timer></pistolLevel></group>
</levels>
)";

TEST(Xml, ElementsByNameAreInDocumentOrderAndChildrenCountCommentsButNotWhiteSpace) {
  XmlDocument doc;
  ASSERT_TRUE(doc.parse(kLevels)) << doc.error();
  auto pistol = doc.elementsByName("pistolLevel");
  ASSERT_EQ(pistol.size(), 2u);
  EXPECT_EQ(doc.elementsByName("rifleLevel").size(), 1u);
  EXPECT_TRUE(doc.elementsByName("sniperLevel").empty());

  struct Case {
    size_t level, child;
    XmlKind kind;
    const char* name;
    const char* text;
  };
  // The blank runs between tags take no index, but text with a visible character keeps the line
  // breaks and spaces around it, as index 4 shows. Index 6 is one past the end and gives a None
  // node.
  for (const Case& c :
       {Case{0, 0, XmlKind::Comment, "", " level 1 "}, Case{0, 1, XmlKind::Element, "distance", "10"},
        Case{0, 2, XmlKind::Element, "shots", " 5 "}, Case{0, 3, XmlKind::CData, "", "<raw>"},
        Case{0, 4, XmlKind::Text, "", "\n    after & text\n    "},
        Case{0, 5, XmlKind::ProcessingInstruction, "", "kept"}, Case{0, 6, XmlKind::None, "", ""},
        Case{1, 0, XmlKind::Element, "distance", "25"}, Case{1, 1, XmlKind::Element, "timer", "True"},
        Case{1, 2, XmlKind::None, "", ""}}) {
    XmlNode n = pistol[c.level].child(c.child);
    EXPECT_EQ(n.kind(), c.kind) << c.level << "/" << c.child;
    EXPECT_EQ(n.valid(), c.kind != XmlKind::None) << c.level << "/" << c.child;
    EXPECT_EQ(n.name(), c.name) << c.level << "/" << c.child;
    EXPECT_EQ(n.innerText(), c.text) << c.level << "/" << c.child;
  }
  EXPECT_EQ(pistol[0].childCount(), 6u);
  EXPECT_EQ(pistol[1].childCount(), 2u);
  EXPECT_EQ(doc.elementsByName("rifleLevel")[0].childCount(), 0u);
  EXPECT_EQ(pistol[1].innerText(), "25True");  // all text below an element, comments left out
  // Index 7 is far past the two children, so child(0) and innerText() are both asked of a node
  // that does not exist.
  EXPECT_EQ(pistol[1].child(7).child(0).innerText(), "");
}

TEST(Xml, AMalformedDocumentIsReportedWithTheParsersDescriptionAndOffset) {
  struct Case {
    const char* text;
    const char* says;
    size_t offset;
  };
  // Offsets count characters from 0. In the first case the closing tag starts at 21 and the error
  // points at its name, at 23. In the attribute case 5 is the unquoted 1.
  for (const Case& c :
       {Case{"<levels><pistolLevel></levels>", "Start-end tags mismatch", 23},
        Case{"<levels>", "Start-end tags mismatch", 7}, Case{"", "No document element found", 0},
        Case{"<!-- only a comment -->", "No document element found", 23}, Case{"<a>&bogus;</a>", "", 0},
        Case{"<a b=1/>", "Error parsing element attribute", 5}, Case{"<a></a><b/>", "", 0},
        Case{"text", "No document element found", 4}}) {
    XmlDocument doc;
    bool ok = doc.parse(c.text);
    if (std::string(c.says)
            .empty()) {  // lenient cases: unknown entities stay as written, several roots are kept
      EXPECT_TRUE(ok) << c.text << ": " << doc.error();
      continue;
    }
    EXPECT_FALSE(ok) << c.text;
    EXPECT_FALSE(doc.ok());
    EXPECT_EQ(doc.error(), std::string(c.says) + " at offset " + std::to_string(c.offset)) << c.text;
    EXPECT_EQ(doc.errorOffset(), c.offset) << c.text;
    EXPECT_TRUE(doc.elementsByName("levels").empty()) << c.text;
  }
}

// Both the search and the text gathering must go down 200000 levels, which would take as many
// nested calls if done by recursion.
TEST(Xml, ADeeplyNestedDocumentIsWalkedWithoutExhaustingTheStack) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  deep += "x";
  for (int i = 0; i < 200000; ++i) deep += "</a>";
  XmlDocument doc;
  ASSERT_TRUE(doc.parse(deep)) << doc.error();
  auto all = doc.elementsByName("a");
  ASSERT_EQ(all.size(), 200000u);
  // Document order puts the outermost element first, so its text has to come up from the very
  // bottom.
  EXPECT_EQ(all.front().innerText(), "x");
}

}  // namespace
