// oskahost selectlist FIELD: the select list of an open enumeration field.

#include <iostream>
#include <memory>

#include "host/iface/PluginServices.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/StatusCodes.h"

namespace oska::oskahost {
namespace {

int runSelectList(CommandContext& c)
{
    // No argument at all is accepted too; the service then gets the empty text as its field.
    if (c.args.size() > 1)
        throw UsageError("selectlist takes one field");
    std::unique_ptr<plugin2::iface::ISelectListService> service(
        c.plugin.get<oska_get_selectlistservice_fn>("oska_plugin_get_selectlistservice_zaru")(
            new host::StandInHostContext));
    std::string out;
    const int32_t status = service->getSelectList(c.args.empty() ? "" : c.args[0], &out);
    // An empty list leaves no blank line, and the status line is printed in either case.
    std::cout << out << (out.empty() ? "" : "\n") << statusLine(status) << "\n";
    // The exit status follows the code, not the text: AUSWAHLLISTE_LEER, for one, gives
    // EXIT_SERVICE_FAILED.
    return exitStatusOf(status);
}

// The call runs while the program's static objects are initialised, before main parses anything.
const bool registered = registerCommand(
    {"selectlist", "selectlist FIELD",
     "Prints the select list of the field (an open enumeration) and the service's status code;\n"
     "without FIELD, the lists of all fields.\n",
     &runSelectList, {}});

} // namespace
} // namespace oska::oskahost
