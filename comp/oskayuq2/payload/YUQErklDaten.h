/*
 * Defines the declaration block in its plain and its Q-XML form. The header fields are generated
 * from one macro list and stored in the value map of the base block, while the other declaration
 * texts and the private Kennnummern have members of their own. The accessors are virtual, so code
 * that holds the base type reaches the right paths for either form.
 */
#pragma once
// A payload block that carries a declaration: the submission-header fields as
// typed accessors, the declaration's own texts and the private Kennnummern.

#include <map>
#include <stdexcept>
#include <string>

#include "comp/oskayuq2/payload/YUQDaten.h"

namespace oska::yuq2 {

// The thirteen submission-header fields with typed accessors; StNr reads differently in Q-XML.
#define OSKA_VORSATZ_FELDER_OHNE_STNR(X)                                                                               \
    X(Unterfallart) X(OrdNrArt) X(Vorgang) X(ID) X(IDEhefrau) X(Zeitraum) X(Erstelldatum) X(Erstellzeit) X(AbsName)    \
        X(AbsStr) X(AbsPlz) X(AbsOrt)
// The split lets the base class declare all fields while the Q-XML class writes StNr by hand. A
// new name in the shared list also needs a path line in the .cpp and a pfad member with its
// initialiser in YUQEErklDaten.
#define OSKA_VORSATZ_FELDER(X) OSKA_VORSATZ_FELDER_OHNE_STNR(X) X(StNr)

// Handlers for std::runtime_error catch this too, so a handler for a duplicate Kennnummer must
// come before them.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& text) : std::runtime_error(text) {}
};

class YUQErklDaten : public YUQDaten {
public:
    YUQErklDaten() : YUQDaten(std::string()) {}

    std::string getAnzeigetext(const sorvikrules_52_0::IIdentifier* identifier) const override;
    void logInhalt() const override;

#define OSKA_VORSATZ_FELD(Name)                                                                                        \
    virtual std::string get##Name() const;                                                                             \
    virtual void set##Name(const std::string& wert);
    OSKA_VORSATZ_FELDER(OSKA_VORSATZ_FELD)
#undef OSKA_VORSATZ_FELD

    // The private Kennnummer of a field occurrence, empty when none.
    virtual std::string getFeldZusatzwert(const sorvikrules_52_0::IIdentifier& identifier) const;

    // These texts are plain members, not entries of the value map: they start empty, a setter
    // replaces the old text, and getAnzahlWerte does not count them.
    const std::string& getCopyright() const { return copyright_; }
    void setCopyright(const std::string& v) { copyright_ = v; }
    const std::string& getBescheid() const { return bescheid_; }
    void setBescheid(const std::string& v) { bescheid_ = v; }
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    void setArtRueckuebermittlung(const std::string& v) { artRueckuebermittlung_ = v; }
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    void setSchluesselRueckuebermittlung(const std::string& v) { schluesselRueckuebermittlung_ = v; }
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    void setAdresseRueckuebermittlung(const std::string& v) { adresseRueckuebermittlung_ = v; }
    const std::string& getTeleNummer() const { return teleNummer_; }
    void setTeleNummer(const std::string& v) { teleNummer_ = v; }
    std::string getWeitererText() const { return std::string(); }

    // Throws PrivateKennnummerFehler when the occurrence has one already.
    void addPrivateKennnummer(const sorvikrules_52_0::IIdentifier& identifier, const std::string& text);

    // StNr/1.1, with "@" and the sub-area number when it is set.
    static std::string bildeAnzeigetext(const sorvikrules_52_0::IIdentifier& identifier);

protected:
    // Both helpers go through the virtual getWert and addWert, so a subclass that overrides those
    // changes the header fields as well.
    std::string wertUnter(const YUQIdentifier& id) const { return getWert(&id); }
    void setzeUnter(const YUQIdentifier& id, const std::string& wert) { addWert(id, wert); }
    void logKopf(const char* text) const;

private:
    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    std::string weitererText_;
    // Keyed by path, sub-area number and full index list, so two occurrences of one path can each
    // hold a Kennnummer, even where their display texts are equal.
    std::map<YUQIdentifier, std::string, YUQIdentifierLess> privateKennnummern_;
    std::map<YUQIdentifier, std::string, YUQIdentifierLess> zweiteZuordnung_;
};

// A Q-XML declaration: the header fields lie under /Vorsatz/.
class YUQEErklDaten : public YUQErklDaten {
public:
    YUQEErklDaten();

    // Shows the index path instead of the short form: /Vorsatz/StNr with indices 1, 1 reads
    // /Vorsatz[1]/StNr[1], not StNr/1.1.
    std::string getAnzeigetext(const sorvikrules_52_0::IIdentifier* identifier) const override;
    void logInhalt() const override;

// The member name is pasted together from the field name, so ID uses pfadID_; a listed name
// without such a member does not compile.
#define OSKA_VORSATZ_FELD(Name)                                                                                        \
    std::string get##Name() const override { return wertUnter(pfad##Name##_); }                                        \
    void set##Name(const std::string& wert) override { setzeUnter(pfad##Name##_, wert); }
    OSKA_VORSATZ_FELDER_OHNE_STNR(OSKA_VORSATZ_FELD)
#undef OSKA_VORSATZ_FELD

    // The tax number for OrdNrArt "S", otherwise the Ordnungsbegriff.
    std::string getStNr() const override;
    void setStNr(const std::string& wert) override { setzeUnter(pfadStNr_, wert); }

private:
    // Filled in the constructor and reused by the accessors, which therefore build no key per
    // call.
    YUQIdentifier pfadOrdNrArt_, pfadUnterfallart_, pfadVorgang_, pfadErstelldatum_, pfadErstellzeit_, pfadStNr_,
        pfadOrdnungsbegriff_, pfadID_, pfadIDEhefrau_, pfadZeitraum_, pfadAbsName_, pfadAbsStr_, pfadAbsPlz_,
        pfadAbsOrt_;
};

} // namespace oska::yuq2
