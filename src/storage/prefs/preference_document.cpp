#include "storage/prefs/preference_document.h"

#include <pugixml.hpp>

#include <sstream>

namespace MyFramework {
namespace {

constexpr const char* kRoot = "values";

bool IsNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

bool NameIs(const pugi::xml_node& node, std::string_view name) { return std::string_view(node.name()) == name; }

pugi::xml_node Root(pugi::xml_document& document) { return document.child(kRoot); }

void BuildEmpty(pugi::xml_document& document) {
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    document.append_child(kRoot);
}

}  // namespace

PreferenceDocument::PreferenceDocument() : document_(std::make_unique<pugi::xml_document>()) { BuildEmpty(*document_); }
PreferenceDocument::~PreferenceDocument() = default;
PreferenceDocument::PreferenceDocument(PreferenceDocument&&) noexcept = default;
PreferenceDocument& PreferenceDocument::operator=(PreferenceDocument&&) noexcept = default;

bool PreferenceDocument::IsValidName(std::string_view name) {
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
    if (name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l') return false;
    for (char c : name) {
        if (!IsNameChar(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::optional<PreferenceDocument> PreferenceDocument::Parse(std::string_view text) {
    PreferenceDocument parsed;
    parsed.document_->reset();
    const auto result = parsed.document_->load_buffer(text.data(), text.size(),
                                                      pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result || !Root(*parsed.document_)) return std::nullopt;
    if (!parsed.document_->first_child() || parsed.document_->first_child().type() != pugi::node_declaration) {
        auto declaration = parsed.document_->prepend_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "utf-8";
    }
    return parsed;
}

std::string PreferenceDocument::Text() const {
    std::ostringstream out;
    document_->save(out, "", pugi::format_raw | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
    return out.str();
}

bool PreferenceDocument::Set(std::string_view group, std::string_view key, std::string_view value) {
    if (!IsValidName(group) || !IsValidName(key)) return false;
    auto root = Root(*document_);
    pugi::xml_node groupNode;
    for (auto node : root.children()) {
        if (node.type() == pugi::node_element && NameIs(node, group)) {
            groupNode = node;
            break;
        }
    }
    if (!groupNode) groupNode = root.append_child(std::string(group).c_str());
    pugi::xml_node element;
    for (auto node : groupNode.children()) {
        if (node.type() == pugi::node_element && NameIs(node, key)) {
            element = node;
            break;
        }
    }
    if (!element) element = groupNode.append_child(std::string(key).c_str());
    element.text().set(std::string(value).c_str());
    return true;
}

std::optional<std::string> PreferenceDocument::Get(std::string_view group, std::string_view key) const {
    for (auto groupNode : Root(*document_).children()) {
        if (groupNode.type() != pugi::node_element || !NameIs(groupNode, group)) continue;
        for (auto node : groupNode.children()) {
            if (node.type() == pugi::node_element && NameIs(node, key)) return std::string(node.text().get());
        }
    }
    return std::nullopt;
}

bool PreferenceDocument::Has(std::string_view key) const {
    for (auto groupNode : Root(*document_).children()) {
        for (auto node : groupNode.children()) {
            if (node.type() == pugi::node_element && NameIs(node, key)) return true;
        }
    }
    return false;
}

bool PreferenceDocument::Delete(std::string_view key) {
    for (auto groupNode : Root(*document_).children()) {
        for (auto node : groupNode.children()) {
            if (node.type() == pugi::node_element && NameIs(node, key)) return groupNode.remove_child(node);
        }
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> PreferenceDocument::Elements(std::string_view group) const {
    std::vector<std::pair<std::string, std::string>> elements;
    for (auto groupNode : Root(*document_).children()) {
        if (groupNode.type() != pugi::node_element || !NameIs(groupNode, group)) continue;
        for (auto node : groupNode.children()) {
            if (node.type() == pugi::node_element) elements.emplace_back(node.name(), node.text().get());
        }
        break;
    }
    return elements;
}

}  // namespace MyFramework
