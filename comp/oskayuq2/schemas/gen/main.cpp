// Writes the XML schema of the form's tax XML (Q41-2021.xsd) from the form's metadata records.
// usage: oska_q41_schema_gen OUTPUT.xsd

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

#include "comp/oskayuq2/schemas/gen/DataTypeSchema.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.xsd\n";
        return 2;
    }
    try {
        // The permitted characters and the reference year live in the built metadata only.
        const auto& validierung = oska_q41_2021::getMetaInstance()->getMetaDataValidierung();
        const oska::yuq2::schemagen::SchemaSource source{&oska_q41_2021::kDatenartRecord,
                                                         oska_q41_2021::kContainerRecords,
                                                         oska_q41_2021::kFeldRecordTable,
                                                         validierung.getErlaubteZeichenbereiche(),
                                                         validierung.getVZJahr()};
        const std::string schema = oska::yuq2::schemagen::generateDataTypeSchema(source);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << schema;
        out.close();
        if (!out) {
            std::cerr << argv[0] << ": cannot write " << argv[1] << "\n";
            std::remove(argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
