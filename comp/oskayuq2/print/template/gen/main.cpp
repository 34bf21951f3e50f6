// Writes the form's print template from the form's metadata records.
// usage: oska_q41_template_gen OUTPUT.xml

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

#include "comp/oskayuq2/print/template/gen/TemplateDocument.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.xml\n";
        return 2;
    }
    try {
        const std::string vorlage = oska::yuq2::templategen::generatePrintTemplate(
            {oska_q41_2021::kContainerRecords, oska_q41_2021::kFeldRecordTable});
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << vorlage;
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
