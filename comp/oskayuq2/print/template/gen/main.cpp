// Writes the form's print template from the form's metadata records.
// usage: oska_q41_template_gen OUTPUT.xml

#include "comp/oskayuq2/gen/GeneratorMain.h"
#include "comp/oskayuq2/print/template/gen/TemplateDocument.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"

int main(int argc, char** argv)
{
    return oska::yuq2::gen::generatorMain(argc, argv, "OUTPUT.xml", [] {
        return oska::yuq2::templategen::generatePrintTemplate(
            {oska_q41_2021::kContainerRecords, oska_q41_2021::kFeldRecordTable});
    });
}
