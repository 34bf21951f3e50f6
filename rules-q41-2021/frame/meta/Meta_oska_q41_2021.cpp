/*
 * Assembles the form's metadata object from the constant records and then passes the interface's
 * queries straight on to the embedded runtime object. The constructor does all the work: it builds
 * the data type, attaches writer and reader, and sets the permitted characters. After that, the
 * methods here are plain forwards.
 */
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"

#include <memory>

#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/meta/TrieNode.h"
#include "rules-runtime/meta/xml/QXMLReader.h"
#include "rules-runtime/meta/xml/QXMLWriter.h"

namespace oska_q41_2021 {

using namespace sorvikrules_52_0;

namespace {

// The code points that field values of this form may contain (each range inclusive).
ZeichenBereichMenge erlaubteZeichenbereiche() {
    // Code points outside the ranges are not listed: tab (9) and the no-break space (160) fall
    // into gaps, while "ä" (228) lies in 191 to 255 and the euro sign is the single 8364.
    return {{10, 10},   {13, 13},   {32, 126},  {161, 163}, {165, 165}, {167, 167},
            {170, 172}, {174, 179}, {181, 181}, {185, 187}, {191, 255}, {338, 339},
            {352, 353}, {376, 376}, {381, 382}, {8364, 8364}};
}

}  // namespace

// The data type is built first from the three record tables, because the writer takes a reference
// to it.
Meta_oska_q41_2021::Meta_oska_q41_2021() : datenart(kDatenartRecord, kFeldRecordTable, kContainerRecords, nullptr) {
    // The data type owns the writer and the reader from the moment they are handed over.
    auto writer = std::make_unique<QXMLWriter>(datenart);
    datenart.setXMLWriter(writer.release());
    auto reader = std::make_unique<QXMLReader>("Q41", "", false, "", false, false);
    datenart.setXMLReader(reader.release());

    IMetaDataValidierung& validierung = datenart.getMetaDataValidierung();
    // Set through the reference, so the change lands in the metadata object itself and not in a
    // copy.
    validierung.setErlaubteZeichenbereiche(erlaubteZeichenbereiche());
    // This form defines no permitted multi-character sequences.
    validierung.setErlaubteZeichenfolgen(TrieNode());
}

Meta_oska_q41_2021::~Meta_oska_q41_2021() = default;

const std::set<std::string>& Meta_oska_q41_2021::getSchluessel() const { return datenart.getSchluessel(); }

const std::string& Meta_oska_q41_2021::getName() const { return datenart.getName(); }

const boost::any& Meta_oska_q41_2021::getWert(const std::string& schluessel) const {
    return datenart.getWert(schluessel);
}

boost::any Meta_oska_q41_2021::getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const {
    return datenart.getWertParams(schluessel, parameter);
}

IMetaDataValidierung& Meta_oska_q41_2021::getMetaDataValidierung() { return datenart.getMetaDataValidierung(); }

const IMetaDataValidierung& Meta_oska_q41_2021::getMetaDataValidierung() const {
    return datenart.getMetaDataValidierung();
}

// The object is destroyed with the other statics at program exit, so the pointer must not be used
// after that.
Meta_oska_q41_2021* getMetaInstance() {
    static Meta_oska_q41_2021 instanz;
    return &instanz;
}

}  // namespace oska_q41_2021
