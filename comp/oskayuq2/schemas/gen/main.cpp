// Writes the XML schema of the form's tax XML (Q41-2021.xsd) from the form's metadata records.
// usage: oska_q41_schema_gen OUTPUT.xsd

#include "comp/oskayuq2/gen/GeneratorMain.h"
#include "comp/oskayuq2/schemas/gen/DataTypeSchema.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

int main(int argc, char** argv)
{
    return oska::yuq2::gen::generatorMain(argc, argv, "OUTPUT.xsd", [] {
        // The permitted characters and the reference year live in the built metadata only.
        const auto& validierung = oska_q41_2021::getMetaInstance()->getMetaDataValidierung();
        const oska::yuq2::schemagen::SchemaSource source{&oska_q41_2021::kDatenartRecord,
                                                         oska_q41_2021::kContainerRecords,
                                                         oska_q41_2021::kFeldRecordTable,
                                                         validierung.getErlaubteZeichenbereiche(),
                                                         validierung.getVZJahr()};
        return oska::yuq2::schemagen::generateDataTypeSchema(source);
    });
}
