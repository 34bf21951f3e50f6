// Every rule body of the rule set: one line each, running the description of its name in its
// group's table (RuleBodyCatalogue.def says which).
#include "rules-q41-2021/engine/TableRuleBody.h"
#include "rules-q41-2021/frame/lists/RuleGroupTables.h"

namespace oska_q41_2021 {

#define OSKA_RULE_BODY(name, group, table) OSKA_TABLE_RULE_BODY(table, name)
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.def"
#undef OSKA_RULE_BODY

}  // namespace oska_q41_2021
