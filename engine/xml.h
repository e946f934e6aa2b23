// A thin reader over pugixml with the queries the game's level file needs.
//
// Child nodes are counted the way the level file is laid out: comments,
// text, CDATA and processing instructions are children; text that is only
// white space is not.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace eng {

enum class XmlKind { None, Element, Text, CData, Comment, ProcessingInstruction, Other };

// A node of a parsed document; valid while its document lives. A node past
// the end (a child index out of range) is empty: invalid, no name, no text.
class XmlNode {
 public:
  XmlNode() = default;
  explicit XmlNode(pugi::xml_node n) : n_(n) {}

  bool valid() const { return static_cast<bool>(n_); }
  explicit operator bool() const { return valid(); }
  XmlKind kind() const;
  std::string name() const;  // the element's name; empty for other nodes
  size_t childCount() const;
  XmlNode child(size_t index) const;
  // An element: all text and CDATA below it, in document order. Any other
  // node: its own content (a comment's text, for instance).
  std::string innerText() const;

 private:
  pugi::xml_node n_;
};

class XmlDocument {
 public:
  // Parses a whole document; false for a malformed one, with error() set
  // to the parser's description and the byte offset where it stopped.
  bool parse(std::string_view text);
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  size_t errorOffset() const { return errorOffset_; }

  // Every element of that name anywhere in the document, in document order.
  std::vector<XmlNode> elementsByName(std::string_view name) const;

 private:
  pugi::xml_document doc_;
  bool ok_ = false;
  std::string error_;
  size_t errorOffset_ = 0;
};

}  // namespace eng
