/*
 * Wraps pugixml so that callers see only handles and strings. An XmlDocument owns the parsed tree
 * on the heap, and an XmlNode carries a bare pointer into it, which Node turns back into a pugixml
 * handle for the queries and edits here. Parse builds a tree, edits change it in place and
 * CompactText writes it out. Returned string views point into the tree's storage, so they must not
 * outlive the document or an edit of that text.
 */
#include "platform/xml/xml_document.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace platform {
namespace {

// A null pointer gives pugixml's empty handle, whose queries return empty results; most methods
// below rely on this instead of testing for null.
pugi::xml_node Node(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

bool IsTextType(pugi::xml_node_type type) { return type == pugi::node_pcdata || type == pugi::node_cdata; }

// Goes depth first, so text before, inside and after a nested element is joined in reading order;
// comments add nothing.
void AppendInnerText(const pugi::xml_node& node, std::string& text) {
    if (IsTextType(node.type())) {
        text += node.value();
        return;
    }
    for (const auto& child : node.children()) AppendInnerText(child, text);
}

void PrependDeclaration(pugi::xml_document& document) {
    auto declaration = document.prepend_child(pugi::node_declaration);
    // XML requires the version before the encoding, so the order of these two lines matters.
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
}

}  // namespace

struct XmlDocument::Parsed {
    pugi::xml_document document;
};

bool XmlNode::IsElement() const { return Node(node_).type() == pugi::node_element; }
bool XmlNode::IsText() const { return IsTextType(Node(node_).type()); }
bool XmlNode::IsDeclaration() const { return Node(node_).type() == pugi::node_declaration; }

std::string_view XmlNode::Name() const { return Node(node_).name(); }
std::string_view XmlNode::Value() const { return Node(node_).value(); }

std::optional<std::string_view> XmlNode::Attribute(std::string_view name) const {
    // Compared in place: names from the caller need not end in a zero.
    for (auto attribute = Node(node_).first_attribute(); attribute; attribute = attribute.next_attribute()) {
        // An attribute that is present but empty gives an empty view, distinct from nullopt.
        if (name == attribute.name()) return std::string_view(attribute.value());
    }
    return std::nullopt;
}

std::string_view XmlNode::Text() const { return Node(node_).text().get(); }

std::string XmlNode::InnerText() const {
    std::string text;
    if (node_ != nullptr) AppendInnerText(Node(node_), text);
    return text;
}

XmlNode XmlNode::FirstChild() const { return XmlNode(Node(node_).first_child().internal_object()); }
XmlNode XmlNode::NextSibling() const { return XmlNode(Node(node_).next_sibling().internal_object()); }

XmlNode XmlNode::Child(std::string_view name) const {
    for (XmlNode child : Children()) {
        if (child.IsElement() && child.Name() == name) return child;
    }
    return {};
}

XmlNode XmlNode::AppendElement(std::string_view name) {
    // The temporary string supplies the closing zero that pugixml needs; pugixml keeps its own
    // copy of the name.
    return XmlNode(Node(node_).append_child(std::string(name).c_str()).internal_object());
}

// Sets the first text child, or adds one when there is none.
bool XmlNode::SetText(std::string_view text) { return Node(node_).text().set(std::string(text).c_str()); }

bool XmlNode::RemoveChild(XmlNode child) { return Node(node_).remove_child(Node(child.node_)); }

XmlDocument::XmlDocument() : parsed_(std::make_unique<Parsed>()) {}
XmlDocument::~XmlDocument() = default;
// Moves only the pointer, so nodes keep their addresses and existing handles stay valid; the
// source is left without a tree and must be assigned before it is used again.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, XmlDeclaration declaration, std::string* error) {
    XmlDocument document;
    const unsigned options = pugi::parse_default | (declaration == XmlDeclaration::Keep ? pugi::parse_declaration : 0u);
    // load_buffer copies the text, so the caller's buffer need not outlive this call.
    const auto result = document.parsed_->document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        if (error != nullptr) *error = result.description();
        return std::nullopt;
    }
    return document;
}

XmlNode XmlDocument::Top() const { return XmlNode(parsed_->document.internal_object()); }

XmlNode XmlDocument::Root() const { return XmlNode(parsed_->document.document_element().internal_object()); }

// A tree parsed with Drop has no declaration node even if its text had one, so it gets a new one
// here; a kept declaration stays with its own attributes.
void XmlDocument::EnsureDeclaration() {
    const auto first = parsed_->document.first_child();
    if (!first || first.type() != pugi::node_declaration) PrependDeclaration(parsed_->document);
}

std::string XmlDocument::CompactText() const {
    std::ostringstream out;
    parsed_->document.save(out, "", pugi::format_raw | pugi::format_no_empty_element_tags | pugi::format_no_declaration,
                           pugi::encoding_utf8);
    return out.str();
}

}  // namespace platform
