#pragma once

// Running sums, minima and maxima. Each combiner also remembers whether it may have
// missed values, and says so in the result's flags, so that a comparison on the result
// can tell a sure answer from one that rests on missing data.

#include "rules-runtime/core/values/YUQDate.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"
#include "rules-runtime/core/values/YUQString.h"
#include "rules-runtime/core/values/ZahlFormat.h"
#include "rules-runtime/core/values/ZahlenMenge.h"

#include <functional>
#include <set>

namespace sorvikrules_52_0 {

class IFormatDefinition;

template <typename T, typename U>
class Combiner {
public:
    virtual ~Combiner() = default;
    // The result of an aggregation that met a field that is not available.
    virtual U getNichtVerfuegbar() const { return U::NICHT_VERFUEGBAR; }
    // gefiltert: an operand with a filter took part.
    virtual U getErgebnis(bool gefiltert) const = 0;
    // format: that of the operand's field, possibly null.
    virtual void add(const T& wert, const IFormatDefinition* format, bool leereUeberspringen) = 0;
    // Called when the walk may have missed values (its range was cut to the data, or
    // fewer values came back than combinations), so the result stops claiming to be exact.
    virtual void markiereUnvollstaendig(const IFormatDefinition* format) = 0;
};

namespace NumberCombiner {

class NumberCombiner : public Combiner<YUQRationalNumber, YUQRationalNumber> {
public:
    YUQRationalNumber getErgebnis(bool gefiltert) const override;
    // An empty field counted as 0 is skipped when asked to; it leaves a gap.
    void add(const YUQRationalNumber& wert, const IFormatDefinition* format, bool leereUeberspringen) override;
    void markiereUnvollstaendig(const IFormatDefinition* format) override;

protected:
    virtual YUQRationalNumber kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const = 0;
    // Whether a gap allows the true result to be larger / smaller.
    virtual bool groesserBeiLuecke() const = 0;
    virtual bool kleinerBeiLuecke(const IFormatDefinition* format) const = 0;

    bool luecke = false;
    bool kleinerMoeglich = false;
    bool erster = true;
    YUQRationalNumber aktuell{0, false, false, false, false};
};

class SummeCombiner : public NumberCombiner {
protected:
    YUQRationalNumber kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const override;
    bool groesserBeiLuecke() const override { return true; }
    bool kleinerBeiLuecke(const IFormatDefinition* format) const override { return erlaubtNegativeWerte(format); }
};

class MaxWertCombiner : public NumberCombiner {
protected:
    YUQRationalNumber kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const override;
    bool groesserBeiLuecke() const override { return true; }
    bool kleinerBeiLuecke(const IFormatDefinition*) const override { return false; }
};

class MinWertCombiner : public NumberCombiner {
protected:
    YUQRationalNumber kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const override;
    bool groesserBeiLuecke() const override { return false; }
    bool kleinerBeiLuecke(const IFormatDefinition*) const override { return true; }
};

class FirstValueCombinerNumber : public NumberCombiner {
protected:
    YUQRationalNumber kombiniere(const YUQRationalNumber& bisher, const YUQRationalNumber& wert) const override;
    bool groesserBeiLuecke() const override { return erster && luecke; }
    bool kleinerBeiLuecke(const IFormatDefinition*) const override { return erster && luecke; }
};

} // namespace NumberCombiner

namespace DateCombiner {

class DateCombiner : public Combiner<YUQDate, YUQDate> {
public:
    YUQDate getErgebnis(bool gefiltert) const override;
    void add(const YUQDate& wert, const IFormatDefinition* format, bool leereUeberspringen) override;
    void markiereUnvollstaendig(const IFormatDefinition* format) override;

protected:
    virtual YUQDate kombiniere(const YUQDate& bisher, const YUQDate& wert) const = 0;

    YUQDate aktuell = YUQDate::KEIN_DATUM;
    bool unvollstaendig = false;
};

class MaxValueCombiner : public DateCombiner {
protected:
    YUQDate kombiniere(const YUQDate& bisher, const YUQDate& wert) const override { return bisher.max(wert); }
};

class MinValueCombiner : public DateCombiner {
protected:
    YUQDate kombiniere(const YUQDate& bisher, const YUQDate& wert) const override { return bisher.min(wert); }
};

} // namespace DateCombiner

class FirstValueCombinerDate : public Combiner<YUQDate, YUQDate> {
public:
    YUQDate getErgebnis(bool gefiltert) const override;
    void add(const YUQDate& wert, const IFormatDefinition* format, bool leereUeberspringen) override;
    void markiereUnvollstaendig(const IFormatDefinition*) override { unvollstaendig = true; }

private:
    boost::posix_time::ptime zeitpunkt;  // no date until the first dated value
    bool leer = false;
    bool nichtVerfuegbar = false;
    bool unvollstaendig = false;
};

class FirstValueCombinerString : public Combiner<YUQString, YUQString> {
public:
    YUQString getErgebnis(bool) const override { return wert; }
    void add(const YUQString& neuerWert, const IFormatDefinition* format, bool leereUeberspringen) override;
    void markiereUnvollstaendig(const IFormatDefinition*) override {}

private:
    YUQString wert = YUQString::LEER;
    bool erster = true;
};

// The order in which distinct values are told apart: that of the value type, with the
// numbers' order made strict (see ZahlOrdnung).
template <typename T>
struct WerteOrdnung : std::less<T> {};
template <>
struct WerteOrdnung<YUQRationalNumber> : ZahlOrdnung {};

template <typename T>
class NumberOfDifferentValuesCombiner : public Combiner<T, YUQRationalNumber> {
public:
    YUQRationalNumber getNichtVerfuegbar() const override { return YUQRationalNumber::NICHT_VERFUEGBAR; }

    YUQRationalNumber getErgebnis(bool gefiltert) const override
    {
        bool nichtVerfuegbar = false;
        bool einLeerer = false;
        for (const T& w : werte) {
            nichtVerfuegbar = nichtVerfuegbar || w.istNichtVerfuegbar();
            einLeerer = einLeerer || w.istLeer();
        }
        const auto anzahl = static_cast<int>(werte.size());
        if (gefiltert) {
            return YUQRationalNumber(anzahl, nichtVerfuegbar, true, true, false);
        }
        if (!unvollstaendig && !einLeerer) {
            return YUQRationalNumber(anzahl, nichtVerfuegbar, false, false, false);
        }
        return YUQRationalNumber(anzahl, nichtVerfuegbar, true, einLeerer, false);
    }

    void add(const T& wert, const IFormatDefinition*, bool) override
    {
        if (wert.hatWert()) {
            werte.insert(wert);
        } else {
            unvollstaendig = true;
        }
    }

    void markiereUnvollstaendig(const IFormatDefinition*) override { unvollstaendig = true; }

private:
    std::set<T, WerteOrdnung<T>> werte;
    bool unvollstaendig = false;
};

} // namespace sorvikrules_52_0
