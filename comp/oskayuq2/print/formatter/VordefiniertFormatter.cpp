/*
 * Prints fields of predefined types such as tax numbers, file references and e-mail addresses. The
 * field's type picks the treatment: conversion by the host, decoding, or the value unchanged.
 * Whenever a conversion or decoding fails, the raw value is printed instead, so a problem here
 * costs formatting but not content.
 */
#include "comp/oskayuq2/print/formatter/Formatter.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "util/EmailDomain.h"
#include "util/utf8str/PermittedChars.h"

namespace oska::print2::businesslogic::formatter {

using yuq2::logText;

namespace {

using Umwandlung = int32_t (plugin2::iface::IHostKonverter::*)(const std::string&, std::string&) const;

// The host converter's form of the value; nothing when there is no converter or it fails.
bool wandleUm(const FieldContext& context, Umwandlung umwandlung, const std::string& wert, std::string& ergebnis)
{
    // The converter is optional at two levels: there may be no print data, or print data without a
    // converter.
    plugin2::iface::IHostKonverter* konverter =
        context.printDaten ? context.printDaten->getHostKonverter() : nullptr;
    // The converter writes to a local string, so on failure the caller's text, preset with the raw
    // value, stays untouched even if something was written before the error.
    std::string text;
    if (!konverter || (konverter->*umwandlung)(wert, text) != 0)
        return false;
    ergebnis = text;
    return true;
}

// The decoded address is printed only if decoding succeeds and the result holds nothing but
// permitted characters. Otherwise the encoded form is printed, with a log line naming the field.
std::string druckeEmail(const FieldContext& context, const std::string& wert)
{
    std::string dekodiert;
    if (!oska::util::utf8str::decodeEmailAddress(wert, dekodiert)) {
        logText(4, "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", wert, "\" in Feld ",
                context.feld->getId(), " fehlgeschlagen.");
        return wert;
    }
    if (!oska::util::utf8str::containsOnlyPermittedChars(dekodiert, true)) {
        logText(3, "VordefiniertFormatter: Die E-Mail-Addresse \"", wert, "\" in Feld ", context.feld->getId(),
                " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                "VDM-ZulZeich beinhaltet.");
        return wert;
    }
    return dekodiert;
}

} // namespace

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kennzahlWert) const
{
    const std::string w = context.feld->getWert();
    const std::string typ = context.feld->getVordefinierterTyp();
    std::string kennzahl;
    std::string gedruckt = w;
    // Without a type the raw value is still printed, but the Kennzahl text stays empty.
    if (typ.empty()) {
        logText(4, "Illegales Feldformat für VordefiniertFormatter: ", context.feld->getId());
    } else if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
        kennzahl = digitsOnly(w);
    } else if (typ == "Steuernummer") {
        kennzahl = w;
        // The result may be ignored because gedruckt already holds the raw value; unlike the
        // branch below, a failure is not logged here.
        wandleUm(context, &plugin2::iface::IHostKonverter::convertSteuernummer, w, gedruckt);
    } else if (typ == "EinheitswertAktenzeichen") {
        kennzahl = w;
        if (!wandleUm(context, &plugin2::iface::IHostKonverter::convertToBescheidEWAz, w, gedruckt))
            logText(4, "VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ", context.feld->getId());
    } else if (typ == "EMail") {
        kennzahl = w;
        gedruckt = druckeEmail(context, w);
    } else {
        // Other types, IBAN for instance, are shown unchanged in both places.
        kennzahl = w;
    }
    if (kennzahlWert)
        *kennzahlWert = kennzahl;
    return gedruckt;
}

} // namespace oska::print2::businesslogic::formatter
