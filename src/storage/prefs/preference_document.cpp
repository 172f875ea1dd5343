/*
 * Keeps one preference document as an XML tree: the root, groups below it, and elements named by
 * key below those. Set writes to the first group of a name, while Get searches the groups of that
 * name in order, so a text with repeated groups still reads back what Set last wrote. Text and
 * Parse turn the tree into stored text and back.
 */
#include "storage/prefs/preference_document.h"

namespace MyFramework {
namespace {

constexpr std::string_view kRoot = "values";

bool IsNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

platform::XmlNode Root(const platform::XmlDocument& document) { return document.Top().Child(kRoot); }

}  // namespace

PreferenceDocument::PreferenceDocument() {
    document_.EnsureDeclaration();
    document_.Top().AppendElement(kRoot);
}

// Works byte by byte: values from 0x80 up pass, so UTF-8 letters are accepted, while a colon or
// space is refused anywhere and a digit, dot or hyphen in first place.
bool PreferenceDocument::IsValidName(std::string_view name) {
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
    // Setting bit 0x20 folds ASCII capitals, so XmlCount is refused like xmlCount, while xm
    // passes; XML reserves names that begin this way.
    if (name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l') return false;
    for (char c : name) {
        if (!IsNameChar(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::optional<PreferenceDocument> PreferenceDocument::Parse(std::string_view text) {
    auto document = platform::XmlDocument::Parse(text, platform::XmlDeclaration::Keep);
    if (!document || !Root(*document)) return std::nullopt;
    document->EnsureDeclaration();
    PreferenceDocument parsed;
    parsed.document_ = std::move(*document);
    return parsed;
}

std::string PreferenceDocument::Text() const { return document_.CompactText(); }

bool PreferenceDocument::Set(std::string_view group, std::string_view key, std::string_view value) {
    // Both names are checked before anything is appended, so a refused key leaves no empty group
    // behind.
    if (!IsValidName(group) || !IsValidName(key)) return false;
    auto root = Root(document_);
    platform::XmlNode groupNode = root.Child(group);
    if (!groupNode) groupNode = root.AppendElement(group);
    platform::XmlNode element = groupNode.Child(key);
    if (!element) element = groupNode.AppendElement(key);
    element.SetText(value);
    return true;
}

std::optional<std::string> PreferenceDocument::Get(std::string_view group, std::string_view key) const {
    for (auto groupNode : Root(document_).Children()) {
        if (!groupNode.IsElement() || groupNode.Name() != group) continue;
        if (auto element = groupNode.Child(key)) return std::string(element.Text());
    }
    return std::nullopt;
}

bool PreferenceDocument::Has(std::string_view key) const {
    for (auto groupNode : Root(document_).Children()) {
        if (groupNode.Child(key)) return true;
    }
    return false;
}

bool PreferenceDocument::Delete(std::string_view key) {
    for (auto groupNode : Root(document_).Children()) {
        // Returning right after the removal keeps the loop from walking on over children it has
        // just changed.
        if (auto element = groupNode.Child(key)) return groupNode.RemoveChild(element);
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> PreferenceDocument::Elements(std::string_view group) const {
    std::vector<std::pair<std::string, std::string>> elements;
    const auto groupNode = Root(document_).Child(group);
    for (auto node : groupNode.Children()) {
        if (node.IsElement()) elements.emplace_back(node.Name(), node.Text());
    }
    return elements;
}

}  // namespace MyFramework
