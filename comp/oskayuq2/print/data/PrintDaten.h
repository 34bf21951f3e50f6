/*
 * Keeps one copied block together with borrowed pointers to the validator and the host objects,
 * and answers the print interface from them. The constructor does all the preparation, and the
 * getters only read afterwards. Indices in the identifiers passed in therefore count by the
 * renumbered copy, not by the payload. The one setting that changes later is the suppression of
 * the SbKz queries.
 */
#pragma once
// The print data of one payload block, as the host print engine and the
// plug-in's print classes read them. The block is prepared for print (repetitions
// renumbered, index defaults inserted) on a copy: the payload itself stays as it was read.

#include <cstdint>
#include <memory>
#include <string>

#include "comp/oskayuq2/payload/YUQDaten.h"
#include "host/iface/PrintServices.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"
#include "rules-runtime/core/values/DarstellungsParameter.h"


namespace oska::yuq2 {

// Cannot be copied, since block_ is a unique_ptr. The validator and host pointers are stored as
// given and never deleted here, so they have to outlive this object.
class PrintDaten : public plugin2::iface::IPrintDaten {
public:
    // validator may be null; the block is then copied but not prepared. blockIndex and blockAnzahl
    // are handed back as given.
    PrintDaten(const YUQDaten& block, uint32_t blockIndex, uint32_t blockAnzahl,
               const sorvikrules_52_0::IYUValidator* validator, plugin2::iface::IPrintParameters* hostKontext,
               const std::string& dateiname, plugin2::iface::IHostKonverter* hostKonverter);
    ~PrintDaten() override;

    std::string getWert(const plugin2::iface::IPrintIdentifier* identifier) const override;
    plugin2::iface::IPrintDatenIterator* getIterator() const override;
    std::string getAnzeigetext(const plugin2::iface::IPrintIdentifier* identifier) const override;
    // One half of the SbKz entry; getSbKzEintrag() gives the other. Each call of either runs the
    // whole query again.
    std::string getSbKzText(const plugin2::iface::IPrintIdentifier* identifier) const override;
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier* identifier) const override;
    std::string getSbKzEintrag(const plugin2::iface::IPrintIdentifier* identifier) const override;
    // Takes a field name instead of an identifier and returns wert unchanged when it cannot be
    // converted.
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier* identifier) const override;
    std::string getFormat(const plugin2::iface::IPrintIdentifier* identifier) const override;
    int32_t getNachkommastellen(const plugin2::iface::IPrintIdentifier* identifier) const override;
    // Read from the KUVO data of the copy, which move along with the renumbering, so the same
    // identifier fits the value and its reference.
    std::string getReferenzId(const plugin2::iface::IPrintIdentifier* identifier) const override;
    bool getSchalterA() const override { return false; }
    bool getSchalterB() const override { return false; }
    bool isW58DV() const override;
    bool hasKuvoDaten() const override;
    plugin2::iface::IPrintParameters* getHostKontext() const override { return hostKontext_; }
    plugin2::iface::IHostKonverter* getHostKonverter() const override { return hostKonverter_; }
    // Points to the prepared copy, which this object owns; the pointer is valid only as long as
    // the object.
    const plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return block_.get(); }
    // iterator is left untouched when the result is false.
    bool getFeldIterator(const std::string& feldPfad,
                         std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const override;
    bool hatFeld(const std::string& feldPfad) const override;
    bool getFeldPfadName(const std::string& feldname, std::string& pfad) const override;
    uint32_t getNutzdatenblockIndex() const override { return blockIndex_; }
    uint32_t getAnzahlNutzdatenbloecke() const override { return blockAnzahl_; }
    std::string getDateiname() const override { return dateiname_; }
    // Stays in force until the next call; while set, both SbKz getters return empty texts.
    void setSbKzUnterdrueckt(bool unterdrueckt) override { sbKzUnterdrueckt_ = unterdrueckt; }
    // Throws AbortPrintException when the name does not lead to exactly one path.
    std::string getEindeutigenWert(const std::string& feldname) const override;
    // A null identifier gives the empty name. Metadata lookups by identifier go through this
    // virtual method, so an override changes which field's properties are read, but not which
    // value getWert() returns.
    virtual std::string getFeldname(const plugin2::iface::IPrintIdentifier* identifier) const;

    // The prepared copy of the block that the print reads.
    const YUQDaten& getBlock() const { return *block_; }

private:
    // The field's metadata, or null after the warning of a missing field.
    const sorvikrules_52_0::IMetaFeld* metaFeld(const std::string& name) const;
    const sorvikrules_52_0::IMetaFeld* metaFeldVon(const plugin2::iface::IPrintIdentifier* identifier) const;
    // Empty when the field is unknown as well as when the property is unset or not a text.
    std::string textVon(const plugin2::iface::IPrintIdentifier* identifier, const char* schluessel) const;
    sorvikrules_52_0::SbKzEintrag sbKz(const plugin2::iface::IPrintIdentifier* identifier) const;
    // Shared by hatFeld() and getFeldIterator(), so both look at the same position.
    YUQIdentifier ersteFundstelle(const std::string& feldPfad) const;

    std::unique_ptr<YUQDaten> block_;
    uint32_t blockIndex_;
    uint32_t blockAnzahl_;
    // May be null, so it has to be tested before the metadata are read.
    const sorvikrules_52_0::IYUValidator* validator_;
    plugin2::iface::IPrintParameters* hostKontext_;
    plugin2::iface::IHostKonverter* hostKonverter_;
    std::string dateiname_;
    bool sbKzUnterdrueckt_ = false;
    sorvikrules_52_0::DarstellungsParameter darstellung_;
};

// A copy of the block of the same declaration kind.
std::unique_ptr<YUQDaten> kopiereBlock(const YUQDaten& block);

} // namespace oska::yuq2
