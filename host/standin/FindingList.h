#pragma once
// The findings a sink keeps, in little room: every text once in a pool, a finding as the
// positions of its texts. Readers get each finding as a whole value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/iface/HostObjects.h"
#include "host/standin/TextPool.h"

namespace oska::host {

// One finding. Values the plug-in did not set stay empty optionals.
struct Finding {
    enum class Kind : uint8_t { Fehler, Hinweis, Direkt };
    Kind kind = Kind::Fehler;
    std::optional<std::string> nutzdatenTicket, feld, letzterIndex, ersterIndex, vordruckZeilennummer;
    std::optional<plugin2::iface::IndexFieldList> indexFelder;
    std::optional<std::string> usb, privateKennnummer, regelPfad, regelNummer, text;
};

// The ten text values of a finding, in the order of the host's record.
enum class FindingText : uint8_t {
    NutzdatenTicket,
    Feld,
    LetzterIndex,
    ErsterIndex,
    VordruckZeilennummer,
    Usb,
    PrivateKennnummer,
    RegelPfad,
    RegelNummer,
    Text,
};
inline constexpr std::size_t FINDING_TEXTS = 10;

// A finding while it is filled: which values are set, and where their texts lie in the pool.
class CompactFinding {
public:
    void set(FindingText which, TextPool::Id id)
    {
        texts_[static_cast<std::size_t>(which)] = id;
        set_ |= static_cast<uint16_t>(1u << static_cast<unsigned>(which));
    }
    void setIndexFelder(uint32_t first, uint32_t count)
    {
        indexFirst_ = first;
        indexCount_ = count;
        set_ |= INDEX_FELDER;
    }

private:
    friend class FindingList;
    static constexpr uint16_t INDEX_FELDER = 1u << FINDING_TEXTS;

    std::array<TextPool::Id, FINDING_TEXTS> texts_{};
    uint32_t indexFirst_ = 0, indexCount_ = 0;
    uint16_t set_ = 0;
    Finding::Kind kind_ = Finding::Kind::Fehler;  // one byte
};

class FindingList {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Finding;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Finding;

        const_iterator(const FindingList* list, std::size_t at) : list_(list), at_(at) {}
        Finding operator*() const { return (*list_)[at_]; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const FindingList* list_;
        std::size_t at_;
    };

    std::size_t size() const { return findings_.size(); }
    bool empty() const { return findings_.empty(); }
    Finding operator[](std::size_t at) const;
    // One value of a finding without a copy: views into the list, valid while it lives.
    Finding::Kind kind(std::size_t at) const { return findings_.at(at).kind_; }
    std::optional<std::string_view> text(std::size_t at, FindingText which) const;
    std::optional<std::vector<std::pair<std::string_view, std::string_view>>> indexFelder(std::size_t at) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, findings_.size()}; }

    // The texts of findings in filling; intern what repeats from finding to finding.
    TextPool::Id intern(std::string_view text) { return pool_.intern(text); }
    TextPool::Id append(std::string_view text) { return pool_.append(text); }
    // Keeps the index fields and notes them in the finding.
    void setIndexFelder(CompactFinding& finding, const plugin2::iface::IndexFieldList& felder);
    void add(CompactFinding finding, Finding::Kind kind);

private:
    // Deques grow without moving or doubling what they hold.
    TextPool pool_;
    std::deque<CompactFinding> findings_;
    std::deque<std::pair<TextPool::Id, TextPool::Id>> indexFelder_;
};

} // namespace oska::host
