#pragma once
/// One preference document in memory: an XML document whose root `values` holds type groups
/// ("int", "float", "creatures1", ...) whose elements are named by their keys and hold the value
/// text. Groups and elements keep the order of their first store. Not thread-safe: the preference
/// store guards every document with its store lock.

#include "platform/xml/xml_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MyFramework {

class PreferenceDocument {
public:
    /// The text of a new, empty document.
    static constexpr std::string_view kEmptyText = R"(<?xml version="1.0" encoding="utf-8"?><values></values>)";

    PreferenceDocument();

    /// A document from its text; empty when the text is not XML or its root is not `values`.
    static std::optional<PreferenceDocument> Parse(std::string_view text);

    /// The declaration and the root, without whitespace between tags.
    std::string Text() const;

    /// Sets the text of `key` in the first group `group`, making group and element as needed.
    /// False (nothing changed) when `group` or `key` is not a valid element name, since such a
    /// name would make the whole document unreadable on the next start.
    bool Set(std::string_view group, std::string_view key, std::string_view value);
    /// The text of the first element `key` over all groups named `group`, in document order.
    std::optional<std::string> Get(std::string_view group, std::string_view key) const;
    /// Whether any group holds an element `key`.
    bool Has(std::string_view key) const;
    /// Removes the first element `key` in document order; false when there was none.
    bool Delete(std::string_view key);
    /// The (key, text) pairs of the first group named `group`, in document order; empty when absent.
    std::vector<std::pair<std::string, std::string>> Elements(std::string_view group) const;

    static bool IsValidName(std::string_view name);

private:
    platform::XmlDocument document_;
};

}  // namespace MyFramework
