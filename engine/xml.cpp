/*
 * Wraps pugixml so that child positions and text searches work on one filtered tree. parse() fills
 * the document, and the queries hand out XmlNode handles into that tree, so a new parse leaves
 * older handles stale. Searches below a node share one iterative walk, nextInOrder.
 */
#include "engine/xml.h"

namespace eng {

namespace {

// Whitespace-only text is dropped by the parser (no parse_ws_pcdata), so
// every child it keeps counts.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

// child() and childCount() must both filter through this, or an index below the count could miss.
bool counts(const pugi::xml_node& n) {
  return n.type() != pugi::node_null && n.type() != pugi::node_declaration;
}

// The node after n in document order below top, without recursion: deep
// documents must not exhaust the stack.
pugi::xml_node nextInOrder(pugi::xml_node n, const pugi::xml_node& top) {
  if (n.first_child()) return n.first_child();
  // Climbs until an ancestor has a next sibling; stopping at top keeps the walk from leaking into
  // top's own siblings.
  while (n && n != top) {
    if (n.next_sibling()) return n.next_sibling();
    n = n.parent();
  }
  return {};
}

}  // namespace

XmlKind XmlNode::kind() const {
  switch (n_.type()) {
    case pugi::node_null:
      return XmlKind::None;
    case pugi::node_element:
      return XmlKind::Element;
    case pugi::node_pcdata:
      return XmlKind::Text;
    case pugi::node_cdata:
      return XmlKind::CData;
    case pugi::node_comment:
      return XmlKind::Comment;
    case pugi::node_pi:
      return XmlKind::ProcessingInstruction;
    default:
      return XmlKind::Other;
  }
}

std::string XmlNode::name() const { return n_.type() == pugi::node_element ? n_.name() : ""; }

size_t XmlNode::childCount() const {
  size_t count = 0;
  for (pugi::xml_node c = n_.first_child(); c; c = c.next_sibling()) count += counts(c);
  return count;
}

XmlNode XmlNode::child(size_t index) const {
  for (pugi::xml_node c = n_.first_child(); c; c = c.next_sibling()) {
    if (!counts(c)) continue;
    // With a comment followed by an element, index 1 passes the comment, drops to 0 and returns
    // the element.
    if (index == 0) return XmlNode(c);
    --index;
  }
  return {};
}

std::string XmlNode::innerText() const {
  if (n_.type() != pugi::node_element && n_.type() != pugi::node_document) return n_.value();
  std::string out;
  for (pugi::xml_node c = nextInOrder(n_, n_); c; c = nextInOrder(c, n_)) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  }
  return out;
}

bool XmlDocument::parse(std::string_view text) {
  pugi::xml_parse_result r = doc_.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  ok_ = static_cast<bool>(r);
  errorOffset_ = ok_ ? 0 : static_cast<size_t>(r.offset);
  error_ = ok_ ? "" : std::string(r.description()) + " at offset " + std::to_string(r.offset);
  // pugixml keeps the part it parsed before the error; clearing it makes later searches find
  // nothing.
  if (!ok_) doc_.reset();
  return ok_;
}

std::vector<XmlNode> XmlDocument::elementsByName(std::string_view name) const {
  std::vector<XmlNode> out;
  for (pugi::xml_node n = nextInOrder(doc_, doc_); n; n = nextInOrder(n, doc_)) {
    if (n.type() == pugi::node_element && name == n.name()) out.emplace_back(n);
  }
  return out;
}

}  // namespace eng
