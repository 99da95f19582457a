// The registrar: every catalogued name registered before any gauge binds, one stable cell each.
#include <gtest/gtest.h>

#include <set>

#include "catalogue.h"
#include "host.h"

namespace {

TEST(Registrar, RegistersEveryCataloguedNameOnceWithItsOwnCell) {
    host::Host h;
    EXPECT_EQ(host::CATALOGUE_SIZE, 178);
    std::set<std::string> names;
    std::set<int32_t*> cells;
    for (int i = 0; i < host::CATALOGUE_SIZE; ++i) {
        const host::CatalogueEntry& entry = host::CATALOGUE[i];
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
        cells.insert(&h.cell(entry.name));
        EXPECT_EQ(h.cell(entry.name), 0);
        EXPECT_STRNE(entry.meaning, "");
        EXPECT_STRNE(entry.written_by, "");
        EXPECT_STRNE(entry.read_by, "");
    }
    EXPECT_EQ(cells.size(), 178u);
    EXPECT_EQ(h.registered_names().size(), 178u);
}

TEST(Registrar, PresetCellsKeepTheirPlaceAndValue) {
    host::Host h;
    int32_t* where = &h.cell("tcpepr");
    h.preset("tcpepr", INT32_MIN);
    h.run_frames(5);
    EXPECT_EQ(&h.cell("tcpepr"), where);
    EXPECT_EQ(*where, INT32_MIN);
}

TEST(Registrar, NamesOutsideTheCatalogueAreRefused) {
    host::Host h;
    EXPECT_THROW(h.cell("tcpeprr"), std::invalid_argument);
    EXPECT_THROW(h.unregister("nosuchname"), std::invalid_argument);
    h.unregister("wpt");
    EXPECT_FALSE(h.is_registered("wpt"));
    EXPECT_THROW(h.cell("wpt"), std::invalid_argument);
}

// A loaded gauge may have bound the cell: freeing it then would leave the gauge copying through
// freed memory.
TEST(Registrar, UnregisterAfterALoadIsRefusedAndTheCellKept) {
    host::Host h;
    h.unregister("wpt");
    h.load(std::string(FIXTURE_DIR) + "/ryxfixture.gau");
    int32_t* counter = &h.cell("tcpepr");
    try {
        h.unregister("tcpepr");
        ADD_FAILURE() << "unregister after load was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unregister tcpepr after a gauge loaded: unregister comes before load");
    }
    EXPECT_EQ(&h.cell("tcpepr"), counter);
    h.run_frames(3);
    EXPECT_EQ(*counter, 2);
}

TEST(Registrar, OutsideWrittenNamesAreMarkedSo) {
    int outside = 0, unread = 0;
    for (int i = 0; i < host::CATALOGUE_SIZE; ++i) {
        outside += std::string(host::CATALOGUE[i].written_by) == "outside";
        unread += std::string(host::CATALOGUE[i].read_by) == "none";
    }
    EXPECT_EQ(outside, 92);  // 88 set for the gauges and four that are only bound
    EXPECT_EQ(unread, 21);  // 17 for the registrar's side and the four only bound
}

}  // namespace
