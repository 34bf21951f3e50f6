#pragma once

// Parser input over several memory buffers read one after the other, without
// copying them (the caller's payload and the optional wrapper texts).

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include <memory>
#include <vector>

namespace sorvikrules_52_0 {

class BinMemSequenceInputStream : public xercesc::BinInputStream {
public:
    explicit BinMemSequenceInputStream(std::vector<std::unique_ptr<xercesc::BinInputStream>> streams,
                                       XMLFilePos gesamtLaenge);
    XMLFilePos curPos() const override { return m_position; }
    XMLSize_t readBytes(XMLByte* const ziel, const XMLSize_t maximal) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::vector<std::unique_ptr<xercesc::BinInputStream>> m_streams;
    XMLFilePos m_gesamtLaenge;
    XMLFilePos m_position = 0;
    std::size_t m_aktuell = 0;
};

class MemBufSequenceInputSource : public xercesc::InputSource {
public:
    explicit MemBufSequenceInputSource(const XMLCh* systemId);

    // Appends a buffer; the bytes are not copied and must outlive the parse.
    void addBuffer(const XMLByte* daten, XMLSize_t laenge);
    // Sets the encoding of the sequence and of every buffer.
    void setEncoding(const XMLCh* encoding) override;
    xercesc::BinInputStream* makeStream() const override;

private:
    std::vector<std::unique_ptr<xercesc::MemBufInputSource>> m_puffer;
    XMLFilePos m_gesamtLaenge = 0;
};

} // namespace sorvikrules_52_0
