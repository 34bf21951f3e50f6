/*
 * Presents several memory buffers to the parser as one continuous input. makeStream opens one
 * stream per buffer in the order of adding, and readBytes moves on to the next when one is used
 * up.
 */
#include "rules-runtime/meta/xml/MemBufSequenceInputSource.h"

#include <algorithm>
#include <cstring>

namespace sorvikrules_52_0 {

namespace xc = xercesc;

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<std::unique_ptr<xc::BinInputStream>> streams,
                                                     XMLFilePos gesamtLaenge)
    : m_streams(std::move(streams)), m_gesamtLaenge(gesamtLaenge) {}

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const ziel, const XMLSize_t maximal) {
    // Capped at what is left, so a call after the last byte returns 0, which Xerces takes as the
    // end of input. With buffers of 5 and 3 bytes, a request for 6 takes 5 and 1, the next one
    // gets 2.
    const XMLSize_t gewuenscht = static_cast<XMLSize_t>(std::min<XMLFilePos>(maximal, m_gesamtLaenge - m_position));
    XMLSize_t kopiert = 0;
    while (kopiert < gewuenscht && m_aktuell < m_streams.size()) {
        const XMLSize_t gelesen = m_streams[m_aktuell]->readBytes(ziel + kopiert, gewuenscht - kopiert);
        if (gelesen == 0) {
            ++m_aktuell;
        }
        kopiert += gelesen;
    }
    m_position += kopiert;
    return kopiert;
}

MemBufSequenceInputSource::MemBufSequenceInputSource(const XMLCh* systemId) : xc::InputSource(systemId) {}

void MemBufSequenceInputSource::addBuffer(const XMLByte* daten, XMLSize_t laenge) {
    // The false leaves ownership of the bytes with the caller.
    auto puffer = std::make_unique<xc::MemBufInputSource>(daten, laenge, getSystemId(), false);
    // Buffers added after setEncoding take the encoding here; earlier ones received it there.
    if (getEncoding() != nullptr) {
        puffer->setEncoding(getEncoding());
    }
    m_puffer.push_back(std::move(puffer));
    m_gesamtLaenge += laenge;
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* encoding) {
    xc::InputSource::setEncoding(encoding);
    for (auto& puffer : m_puffer) {
        puffer->setEncoding(encoding);
    }
}

xc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    std::vector<std::unique_ptr<xc::BinInputStream>> streams;
    for (const auto& puffer : m_puffer) {
        streams.emplace_back(puffer->makeStream());
    }
    return new BinMemSequenceInputStream(std::move(streams), m_gesamtLaenge);
}

} // namespace sorvikrules_52_0
