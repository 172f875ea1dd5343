/*
 * Warms the simple table: the first lookup reads the file and later ones find it in memory, while
 * a TableError ends the loop at once.
 */
#include "framework/text/load_strings_to_text.h"

#include "framework/core/my_debug.h"
#include "framework/text/string_loader.h"
#include "framework/text/xml_io.h"

namespace MyFramework {

void LoadStringsToText::OnStart() {
    try {
        for (const TextSetup& setup : strings) StringLoader::Load(setup.key, StringLoader::simpleFile(), 0);
    } catch (const TableError& error) {
        MyDebug::Log(std::string("The chat's line table is missing: ") + error.what(), MyDebug::LogViewType::Mini);
    }
}

}  // namespace MyFramework
