/*
 * Keeps one block's reference ids in an ordered map next to two ids for the block, and holds three
 * plain control texts in a separate class. Values go in by identifier and come out singly or
 * through an iterator that walks the map in key order. That iterator works on the live map and
 * takes no copy, so the data object must outlive it.
 */
#pragma once
// The KUVO data of a payload block and the reader's control information.

#include <map>
#include <string>

#include "comp/oskayuq2/payload/YUQIdentifier.h"
#include "rules-runtime/core/interfaces/IKuvoDaten.h"
#include "rules-runtime/core/interfaces/IKuvoDatenIterator.h"
#include "rules-runtime/core/interfaces/ISteuerungsInformation.h"

namespace oska::yuq2 {

using YUQWertMap = std::map<YUQIdentifier, std::string, YUQIdentifierLess>;

class YUQKuvoDaten : public sorvikrules_52_0::IKuvoDaten {
public:
    std::string getWert(const sorvikrules_52_0::IIdentifier* identifier) const override;
    void setWert(const sorvikrules_52_0::IIdentifier& identifier, const std::string& referenzId) override;
    std::string getKuvoId() const override { return kuvoId_; }
    void setKuvoId(const std::string& id) override { kuvoId_ = id; }
    std::string getVerifikationsId() const override { return verifikationsId_; }
    void setVerifikationsId(const std::string& id) override { verifikationsId_ = id; }
    sorvikrules_52_0::IKuvoDatenIterator* createIterator() const override;

    // Drops the map entries only; kuvoId_ and verifikationsId_ stay, so istLeer() can still be
    // false afterwards.
    void clearWerte() { werte_.clear(); }
    std::size_t getAnzahlWerte() const { return werte_.size(); }
    bool istLeer() const { return werte_.empty() && kuvoId_.empty() && verifikationsId_.empty(); }

private:
    std::string kuvoId_;
    std::string verifikationsId_;
    YUQWertMap werte_;
};

// Starts on the first entry, so hasNext() must be true before next(), getIdentifier() or getWert()
// is called; none of them checks for the end.
class YUQKuvoDatenIterator : public sorvikrules_52_0::IKuvoDatenIterator {
public:
    YUQKuvoDatenIterator(YUQWertMap::const_iterator pos, YUQWertMap::const_iterator end) : pos_(pos), end_(end) {}
    bool hasNext() const override { return pos_ != end_; }
    void next() override { ++pos_; }
    // Points at the key inside the map, so it is valid only while that entry exists.
    const sorvikrules_52_0::IIdentifier* getIdentifier() const override { return &pos_->first; }
    std::string getWert() const override { return pos_->second; }

private:
    YUQWertMap::const_iterator pos_;
    YUQWertMap::const_iterator end_;
};

class YuqSteuerungsInformation : public sorvikrules_52_0::ISteuerungsInformation {
public:
    std::string getText1() const override { return text1_; }
    std::string getText2() const override { return text2_; }
    void setText1(const std::string& t) override { text1_ = t; }
    void setText2(const std::string& t) override { text2_ = t; }
    std::string getDritterWert() const override { return dritterWert_; }
    void setDritterWert(const std::string& w) override { dritterWert_ = w; }

private:
    std::string text1_;
    std::string text2_;
    std::string dritterWert_;
};

} // namespace oska::yuq2
