/*
 * Packs small semicolon-separated tables as resources, loads them through the cache and checks the
 * columns, the error texts for malformed input and the text index lookup.
 */
#include "rules-runtime/core/interfaces/ITableCache.h"

#include "rules-runtime/meta/test/GepackteTabelle.h"

#include "rules-runtime/meta/test/TestHilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace sorvikrules_52_0 {
namespace {

using testformular::fehlerVon;


TEST(TableCache, ReadsColumnsTrimmedAndSkipsEmptyLines) {
    testformular::GepackteTabellen resourcen;
    resourcen.add("T", " A ; B\n1 ; 2 \r\n\n3;4");
    // A second table named T does not replace the first, so column A stays {1, 3}.
    resourcen.add("T", "X\n9\n");
    resourcen.add("Kopf", "A;B\n");
    const ITableCache cache(resourcen.records());
    const Tabelle& t = cache.getTabelle("T");
    EXPECT_EQ(t.at("A"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(t.at("B"), (std::vector<std::string>{"2", "4"}));
    EXPECT_TRUE(cache.getTabelle("Kopf").empty());
    EXPECT_EQ(fehlerVon([&] { cache.getTabelle("Fehlt"); }), "invalid map<K, T> key");
}

TEST(TableCache, RowsOfWrongWidthAndBadResourcesAreRefused) {
    // The trailing semicolon makes the row wider than the two-column header.
    EXPECT_EQ(fehlerVon([] { ITableCache::leseTabelle("T", "A;B\n1;2;\n"); }),
              "Erroneous csv-file T values 1;2; do not correspond to header size 2");
    testformular::GepackteTabellen zuLang;
    // The text has 4 bytes, and the extra 5 makes the record announce 9: unpacking succeeds, the
    // length comparison fails.
    zuLang.add("T", "A\n1\n", 5);
    EXPECT_EQ(fehlerVon([&] { ITableCache c(zuLang.records()); }), "0 != Z_OK || 4 != static_cast<uLongf>(9)");
}

TEST(TableCache, IndexOfText) {
    EXPECT_EQ(indexVonText({}, "a"), -1);
    EXPECT_EQ(indexVonText({"b", "a", "a"}, "a"), 1);
}

} // namespace
} // namespace sorvikrules_52_0
