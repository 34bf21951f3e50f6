// Writes the header that tells the command-line host how deep the plug-in lets this form's
// envelope nest, worked out from the form's metadata as the plug-in works it out.
// usage: oskahost_envelope_depth_gen OUTPUT.h

#include <string>

#include "comp/oskayuq2/gen/GeneratorMain.h"
#include "comp/oskayuq2/payload/NutzdatenTiefe.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"

int main(int argc, char** argv)
{
    return oska::yuq2::gen::generatorMain(argc, argv, "OUTPUT.h", [] {
        const std::size_t depth = oska::yuq2::erlaubteTiefen(*oska_q41_2021::getMetaInstance()).envelope;
        return "#pragma once\n"
               "// Generated at build time from the form's metadata (tools/oskahost/gen/EnvelopeDepthGen.cpp).\n\n"
               "#include <cstddef>\n\n"
               "namespace oska::oskahost {\n\n"
               "// How deep the plug-in lets this form's envelope nest; it refuses a deeper one as the elements open.\n"
               "inline constexpr std::size_t ENVELOPE_MAX_DEPTH = " +
               std::to_string(depth) + ";\n\n} // namespace oska::oskahost\n";
    });
}
