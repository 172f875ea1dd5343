#pragma once
/// The text keys the editor's menus, rings and pickers show, looked up in the language tables
/// (node "texts", element "text") when their widgets are built.

#include <span>
#include <string_view>

namespace vantrel::content::editor {

std::span<const std::string_view> LookTextKeys();

}  // namespace vantrel::content::editor
