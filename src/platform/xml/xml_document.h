#pragma once
/// XML documents in memory: parsed from text, read and edited node by node, and written back as
/// text. The game's tables and preference documents are read and written only through here.
///
/// `XmlNode` is a light handle into its document (copy it freely); it stays valid while the
/// document lives and its node is not removed. An empty handle answers every question with
/// nothing (no name, no children, false) and edits through it do nothing. Documents are
/// values to move, not to share: one thread at a time.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class XmlChildren;

class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }
    /// The same node of the same document.
    bool operator==(const XmlNode& other) const { return node_ == other.node_; }
    bool IsElement() const;
    /// Character data, plain or CDATA.
    bool IsText() const;
    bool IsDeclaration() const;

    /// An element's name; empty for text.
    std::string_view Name() const;
    /// The characters of a text node, entities decoded; empty for an element.
    std::string_view Value() const;
    /// The value of the attribute `name`, when the node has one.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    /// The characters of an element's first text child (or of the node itself when it is text).
    std::string_view Text() const;
    /// The characters of the node and of everything inside it, in document order.
    std::string InnerText() const;

    XmlNode FirstChild() const;
    XmlNode NextSibling() const;
    /// The first child element named `name`.
    XmlNode Child(std::string_view name) const;

    /// Adds an element named `name` as the last child; the new element, or empty on failure.
    XmlNode AppendElement(std::string_view name);
    /// Replaces an element's text; false when it cannot hold text.
    bool SetText(std::string_view text);
    /// Removes the child `child` with everything inside it; false when it is not a child of this.
    bool RemoveChild(XmlNode child);

    /// The direct children, for `for (XmlNode child : node.Children())`.
    XmlChildren Children() const;

private:
    friend class XmlDocument;
    explicit XmlNode(void* node) : node_(node) {}

    void* node_ = nullptr;  ///< the parser's node, opaque here
};

/// The children of a node in document order; they may not be removed while it is walked.
class XmlChildren {
public:
    class Iterator {
    public:
        explicit Iterator(XmlNode node) : node_(node) {}
        XmlNode operator*() const { return node_; }
        Iterator& operator++() {
            node_ = node_.NextSibling();
            return *this;
        }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        XmlNode node_;
    };

    explicit XmlChildren(XmlNode first) : first_(first) {}
    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(XmlNode()); }

private:
    XmlNode first_;
};

inline XmlChildren XmlNode::Children() const { return XmlChildren(FirstChild()); }

/// Whether a parse keeps the `<?xml ...?>` declaration as the document's first node.
enum class XmlDeclaration { Drop, Keep };

class XmlDocument {
public:
    /// An empty document: no declaration, no root.
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// The document of UTF-8 `text`, or empty with `error` (when given) saying why it is not
    /// well-formed XML.
    static std::optional<XmlDocument> Parse(std::string_view text, XmlDeclaration declaration = XmlDeclaration::Drop,
                                            std::string* error = nullptr);

    /// The document itself, whose children are the declaration, the root and any comments.
    XmlNode Top() const;
    /// The root element; empty when there is none.
    XmlNode Root() const;

    /// Puts `<?xml version="1.0" encoding="utf-8"?>` first unless a declaration is first already.
    void EnsureDeclaration();

    /// The document as UTF-8 text with nothing between tags, and an empty element written with
    /// its end tag (`<a></a>`). A declaration is written only when the document has one.
    std::string CompactText() const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

}  // namespace platform
