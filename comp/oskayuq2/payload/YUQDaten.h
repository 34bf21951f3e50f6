#pragma once
// One payload block in memory: the header texts, the reader's control
// information, the KUVO data and the field values keyed by YUQIdentifier.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "comp/oskayuq2/payload/YUQIdentifier.h"
#include "comp/oskayuq2/payload/YUQKuvoDaten.h"
#include "comp/oskayuq2/payload/YUQSchluesselVorrat.h"
#include "host/iface/PluginServices.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "util/xml/XmlVersion.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"

namespace oska::yuq2 {

class YUQDaten : public sorvikrules_52_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    explicit YUQDaten(std::string prefix = {}) : prefix_(std::move(prefix)) {}
    YUQDaten(const YUQDaten&) = default;
    YUQDaten& operator=(const YUQDaten&) = default;
    ~YUQDaten() override = default;

    std::string getWert(const sorvikrules_52_0::IIdentifier* identifier) const override;
    std::string getAnzeigetext(const sorvikrules_52_0::IIdentifier* identifier) const override;
    sorvikrules_52_0::IDatenIterator* createIterator() const override;
    void addWert(const sorvikrules_52_0::IIdentifier& identifier, const std::string& wert) override;
    virtual plugin2::iface::IPrintDatenIterator* getPrintIterator() const;
    virtual void logInhalt() const;
    virtual const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
    virtual void addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

    std::string getNutzdatenTicket() const override { return nutzdatenTicket_; }
    void setNutzdatenTicket(const std::string& v) { nutzdatenTicket_ = v; }
    const std::string& getVersion() const { return version_; }
    void setVersion(const std::string& v) { version_ = v; }
    const std::string& getSteuerungText1() const { return steuerungText1_; }
    void setSteuerungText1(const std::string& v) { steuerungText1_ = v; }
    const std::string& getSteuerungText2() const { return steuerungText2_; }
    void setSteuerungText2(const std::string& v) { steuerungText2_ = v; }
    const std::string& getSteuerungWert3() const { return steuerungWert3_; }
    void setSteuerungWert3(const std::string& v) { steuerungWert3_ = v; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(const std::string& v) { empfaengerId_ = v; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(const std::string& v) { empfaenger_ = v; }
    const std::string& getProduktName() const { return produktName_; }
    void setProduktName(const std::string& v) { produktName_ = v; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    void setProduktVersion(const std::string& v) { produktVersion_ = v; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    void setDatenLieferant(const std::string& v) { datenLieferant_ = v; }

    YUQKuvoDaten& getKuvoDaten() { return kuvoDaten_; }
    const YUQKuvoDaten& getKuvoDaten() const { return kuvoDaten_; }
    void setKuvoDaten(const YUQKuvoDaten& kuvo) { kuvoDaten_ = kuvo; }

    // Stores only when the key is absent; answers whether it stored.
    bool insertWert(const sorvikrules_52_0::IIdentifier& identifier, const std::string& wert);
    bool hatWert(const sorvikrules_52_0::IIdentifier& identifier) const;
    // Whether any value's first path element is `kontext`.
    bool hatKontext(const std::string& kontext) const;
    std::size_t getAnzahlWerte() const { return werte_.size(); }
    // The whole value map, and its replacement (print preparation renumbers a copy).
    const YUQWertMap& getWerte() const { return werte_; }
    void setWerte(YUQWertMap werte)
    {
        werte_ = std::move(werte);
        letzteFundstelle_ = {};
    }

    bool operator==(const YUQDaten& other) const;

protected:
    const std::string& getPrefix() const { return prefix_; }
    // The block dump without a heading line.
    void logWerte() const;

private:
    std::string prefix_;
    std::string nutzdatenTicket_;
    std::string version_;
    std::string steuerungText2_;
    std::string steuerungText1_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;
    std::string steuerungWert3_;
    YUQWertMap werte_;
    YUQKuvoDaten kuvoDaten_;
    // The parts that the keys of werte_ share.
    YUQSchluesselVorrat schluesselVorrat_;

    // Where getWert found its previous key. A walk over the values asks for the key it
    // stands on, the one after the previous: those are answered without a search. A
    // copy does not take it over (it would point into the other map).
    struct Fundstelle {
        YUQWertMap::const_iterator pos{};
        bool gesetzt = false;
        Fundstelle() = default;
        Fundstelle(const Fundstelle&) {}
        Fundstelle& operator=(const Fundstelle&)
        {
            gesetzt = false;
            return *this;
        }
    };
    // The entry of `identifier` when it is one of this block's own keys at the
    // remembered place or after it; the end otherwise.
    YUQWertMap::const_iterator eigenerSchluessel(const sorvikrules_52_0::IIdentifier* identifier) const;
    mutable Fundstelle letzteFundstelle_;
};

class YUQDatenIterator : public sorvikrules_52_0::IDatenIterator, public plugin2::iface::IPrintDatenIterator {
public:
    YUQDatenIterator(YUQWertMap::const_iterator pos, YUQWertMap::const_iterator end) : pos_(pos), end_(end) {}
    bool hasNext() const override { return pos_ != end_; }
    void next() override { ++pos_; }
    const sorvikrules_52_0::IIdentifier* getIdentifier() const override { return &pos_->first; }
    const plugin2::iface::IPrintIdentifier* getPrintIdentifier() const override { return &pos_->first; }
    std::string getWert() const override { return pos_->second; }

private:
    YUQWertMap::const_iterator pos_;
    YUQWertMap::const_iterator end_;
};

// All payload blocks of one request, in envelope order; owns the blocks.
class YUQNutzdatenListe : public plugin2::iface::INutzdaten {
public:
    static std::unique_ptr<YUQNutzdatenListe> create() { return std::make_unique<YUQNutzdatenListe>(); }

    void add(YUQDaten* block) { bloecke_.emplace_back(block); }
    void add(std::unique_ptr<YUQDaten> block) { bloecke_.push_back(std::move(block)); }
    std::size_t size() const { return bloecke_.size(); }
    // Throws std::out_of_range "invalid vector subscript" past the end.
    YUQDaten& at(std::size_t i) const;
    void logInhalt() const override;
    // The XML version of the envelope read, which the blocks are written back into.
    util::xml::XmlVersion getXmlVersion() const { return xmlVersion_; }
    void setXmlVersion(util::xml::XmlVersion version) { xmlVersion_ = version; }

private:
    std::vector<std::unique_ptr<YUQDaten>> bloecke_;
    util::xml::XmlVersion xmlVersion_ = util::xml::XmlVersion::V1_0;
};

// The namespace of the payload header elements.
const std::string& nutzdatenHeaderNamespace();

} // namespace oska::yuq2
