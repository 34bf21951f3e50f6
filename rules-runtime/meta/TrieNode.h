#pragma once

// Prefix tree over code points holding the permitted multi-character sequences
// of a data type. The root stands for the empty prefix.

#include <cstdint>
#include <map>

namespace sorvikrules_52_0 {

class TrieNode {
public:
    using Kinder = std::map<uint32_t, TrieNode>;

    TrieNode() = default;
    TrieNode(const TrieNode&) = default;
    TrieNode(TrieNode&&) = default;
    TrieNode& operator=(const TrieNode&) = default;
    TrieNode& operator=(TrieNode&&) = default;
    TrieNode(Kinder kinder, bool ende) : m_kinder(std::move(kinder)), m_ende(ende) {}
    virtual ~TrieNode() = default;

    // The child for a code point, or null.
    const TrieNode* getKind(uint32_t codepoint) const {
        auto it = m_kinder.find(codepoint);
        return it == m_kinder.end() ? nullptr : &it->second;
    }
    bool hatKinder() const { return !m_kinder.empty(); }
    // True when a permitted sequence ends at this node.
    bool istEnde() const { return m_ende; }
    const Kinder& getKinder() const { return m_kinder; }

private:
    Kinder m_kinder;
    bool m_ende = false;
};

} // namespace sorvikrules_52_0
