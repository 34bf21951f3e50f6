// The row search reads a group's sources as the compiler reads them: a number or name counts only in
// the rule's own row of code that is compiled.
#include <gtest/gtest.h>

#include <string>

#include "rules-q41-2021/frame/test/RuleRowSearch.h"

namespace oska_q41_2021 {
namespace {

// Feeds small source texts through codeOf() and TableCode and checks what standsInItsRow() answers
// for a made-up rule. Each case pairs a source text with the expected answer, and one loop per
// test runs its table. rule() supplies what the search compares against: the name comes from the
// test, while field and message stay fixed, so the literals in the sources have to match them.
engine::RegelBeschreibung rule(const std::string& name) {
    engine::RegelBeschreibung r;
    r.name = name;
    r.feld = "E6000801";
    r.meldung = "Die Summe stimmt nicht mit dem erklärten Gesamtbetrag überein.";
    return r;
}

// One source text and the answer expected for it; `what` only labels a failing case.
struct Case {
    const char* what;
    const char* source;
    bool found;
};

// The token 600323 differs from the rule's name, so both the name literal and the bare number are
// searched for. In the first case the list {600321, 600323} names no field, so the search moves
// out to the row around it, which holds E6000801. A message text counts from 12 bytes on.
TEST(RuleRowSearch, CountsOnlyTheRuleOwnRowOfCompiledCode) {
    const Case cases[] = {
        {"a row naming the field", "const Zeile k[] = {\n    {\"E6000801\", {600321, 600323}},\n};\n", true},
        {"a row naming a text of the message", "const Zeile k[] = {{600323, \"mit dem erklärten Gesamtbetrag\"}};\n",
         true},
        {"the name literal in the row", "const Zeile k[] = {{\"Zaru_600323\", \"E6000801\"}};\n", true},
        {"the name literal in a table element", "const Abschnitt k[] = {{\"AVSE\", {\"Zaru_600323\", \"x\"}}};\n",
         true},
        {"the name a built row opens with",
         "void f() { regeln.push_back(regel(\"Zaru_600323\", pfad).meldung(\"E6000801\", text)); }\n", true},
        {"the name looked up in a table", "void f() { auto& r = t.regel(\"Zaru_600323\"); }\n", false},
        {"the name in a call that names nothing else of the rule",
         "void f() { auto r = einzelregel(\"Zaru_600323\"); }\n", false},
        {"a row whose message holds a ';'",
         "const Zeile k[] = {{600323, \"E6000801\", \"Summe \\\"a\\\"; Gesamtbetrag\"}};\n", true},
        {"a row of another field", "const Zeile k[] = {{\"E6000901\", 600323}};\n", false},
        {"only in a comment", "// 600323\nconst Zeile k[] = {{\"E6000801\", 600322}};\n", false},
        {"the name literal outside any row", "void f() { melde(\"Zaru_600323\"); }\n", false},
        {"the name in a raw string", "const char* k = R\"x(\"Zaru_600323\" {\"E6000801\", 600323})x\";\n", false},
        {"a copy of the row under #if 0", "#if 0\nconst Zeile k[] = {{\"E6000801\", 600323}};\n#endif\n", false},
        {"under '# if 0' with a nested condition",
         "#  if 0\n#ifdef X\n#endif\nconst Zeile k[] = {{\"E6000801\", 600323}};\n#endif\n", false},
        {"the #else of an #if 0", "#if 0\n#else\nconst Zeile k[] = {{\"E6000801\", 600323}};\n#endif\n", true},
        {"the line after a line comment ending in a backslash",
         "// see below \\\nconst Zeile k[] = {{\"E6000801\", 600323}};\n", false},
        {"a backslash and blanks end the comment's line",
         "// see below \\  \nconst Zeile k[] = {{\"E6000801\", 600323}};\n", false},
        {"the line after a comment that ends in no backslash",
         "// see below\nconst Zeile k[] = {{\"E6000801\", 600323}};\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // codeOf() has to run before TableCode, which pairs the braces outside literals and would
        // otherwise also pair those in comments and `#if 0` blocks.
        EXPECT_EQ(standsInItsRow(TableCode(codeOf(c.source)), "600323", rule("Zaru_600323")), c.found);
    }
}

// Token and name are equal here, so the search ends after the name literal and looks for no
// number. In the second case the row with E6000801 does not help, because the name stands in a
// different statement.
TEST(RuleRowSearch, NameWithoutNumberCountsOnlyInItsRow) {
    const Case cases[] = {
        {"in its row", "const Zeile k[] = {{\"vk_Beteiligter_0\", \"E6000801\"}};\n", true},
        {"outside any row", "void f() { pruefe(\"vk_Beteiligter_0\"); }\nconst Zeile k[] = {{\"E6000801\"}};\n", false},
        {"under #if 0", "#if 0\nconst Zeile k[] = {{\"vk_Beteiligter_0\", \"E6000801\"}};\n#endif\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(standsInItsRow(TableCode(codeOf(c.source)), "vk_Beteiligter_0", rule("vk_Beteiligter_0")), c.found);
    }
}

}  // namespace
}  // namespace oska_q41_2021
