// Build step: enciphers the balance table's plain XML source into the text the game ships.
// Usage: vantrel-encipher-table PLAIN.xml CIPHER_SETTING.xml OUT.txt
// The table is checked to be well-formed XML first, so a broken table fails the build.
#include "framework/text/xml_io.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vantrel-encipher-table PLAIN.xml CIPHER_SETTING.xml OUT.txt\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw MyFramework::TableError(std::string("cannot open ") + argv[1]);
        const std::string plain{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        MyFramework::XmlIO::ParseCheck(plain);
        const auto cipher = MyFramework::TableCipher::FromSettingFile(argv[2]);
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out << MyFramework::XmlIO::EncipherTable(plain, cipher);
        if (!out) throw MyFramework::TableError(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "vantrel-encipher-table: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
