/*
 * Loads the part catalogue from table files and checks it, first from the shipped tables against
 * the built-in templates, then from a small enciphered table written for the purpose. The tables
 * directory and the language source of XmlIO are shared state, so they are set before FromTables()
 * runs and put back at the end of the test that changed them for itself.
 */
#include "creature/model/part_catalogue.h"

#include "creature/model/achievements.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vantrel {
namespace {

using MyFramework::XmlIO;

TEST(CatalogueTables, TheShippedTablesGiveEveryPartItsValuesAndTexts) {
    XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    XmlIO::SetLanguageSource([] { return std::string("de"); });
    const ChastiTela catalogue = ChastiTela::FromTables();
    const ChastiTela templates = ChastiTela::FromTemplates();
    ASSERT_EQ(catalogue.Size(), templates.Size());
    for (std::size_t i = 0; i < catalogue.Size(); ++i) {
        const Cube& cube = catalogue.objCube[i];
        EXPECT_EQ(cube.dnk, templates.objCube[i].dnk) << cube.nameChast;  // the table and the templates agree
        EXPECT_EQ(cube.MonstrLevel, templates.objCube[i].MonstrLevel) << cube.nameChast;
        EXPECT_GT(cube.velichina0, 0) << cube.nameChast;
        EXPECT_FALSE(cube.sposob.empty()) << cube.nameChast;
        // NotFound() is the text given for a missing name, so equality would mean that the
        // language table lacks this part.
        EXPECT_NE(cube.name0, XmlIO::NotFound(cube.nameChast));
        EXPECT_FALSE(cube.razm.empty()) << cube.nameChast;
        // objDatas runs parallel to objCube, entry for entry.
        EXPECT_EQ(catalogue.objDatas[i].velichina0, cube.velichina0);
    }
    EXPECT_EQ(catalogue.objCube[8].name0, "Kiefer");
    EXPECT_EQ(catalogue.exp0, 15);
    // Without this, later tests would go on asking for German texts.
    XmlIO::SetLanguageSource(nullptr);
}

TEST(CatalogueTables, PoisonValuesAreScaledAndRoundedHalfToEven) {
    const auto directory = std::filesystem::temp_directory_path() / ("catalogue-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::filesystem::copy_file(ShippedTablesDirectory() / "table_cipher.xml", directory / "table_cipher.xml");
    std::filesystem::copy_file(ShippedTablesDirectory() / "en.xml", directory / "en.xml");
    const auto cipher = MyFramework::TableCipher::FromSettingFile(directory / "table_cipher.xml");
    struct Case {
        const char* value;
        float expected;
    };
    // The factor is 0.6: 7.5 gives 4.5 and goes down to 4, 12.5 gives 7.5 and goes up to 8, 2.5
    // gives 1.5 and goes up to 2.
    for (const Case c : {Case{"7.5", 4}, {"12.5", 8}, {"2.5", 2}}) {
        const std::string plain = std::string("<t><part name=\"Яд\"><value>") + c.value + "</value><increaseInValue>" + c.value +
                                  "</increaseInValue></part><part name=\"Шип\"><value>" + c.value + "</value></part></t>";
        // The temporary stream closes at the end of this statement, so the whole table is written
        // before FromTables() reads it.
        std::ofstream(directory / "characteristics.txt") << XmlIO::EncipherTable(plain, cipher);
        XmlIO::SetTablesDirectory(directory);
        const ChastiTela catalogue = ChastiTela::FromTables();
        const Cube& poison = catalogue.objCube[27];
        ASSERT_EQ(poison.nameChast, "Яд");
        EXPECT_EQ(poison.velichina0, c.expected) << c.value;
        EXPECT_EQ(poison.deltaVelichina, c.expected) << c.value;
        EXPECT_EQ(catalogue.objCube[30].velichina0, std::stof(c.value));  // other kinds are not scaled
        // A part without a node keeps its template's price and gets the default growth.
        EXPECT_EQ(catalogue.objCube[0].dnk, 4);
        EXPECT_EQ(catalogue.objCube[0].SpeedDeltaVelichina, 10);
    }
    XmlIO::SetTablesDirectory({});
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace vantrel
