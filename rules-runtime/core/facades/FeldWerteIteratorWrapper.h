#pragma once

namespace sorvikrules_52_0 {

class IDatenIterator;
class IIdentifier;
class ILogger;

// Owns a payload iterator for the formal check and traces its use. The logger
// may be null; then nothing is written.
class FeldWerteIteratorWrapper {
public:
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;
    virtual ~FeldWerteIteratorWrapper();

    bool hatNaechstes() const;
    // Owned by the iterator; std::runtime_error when the iterator has no element.
    const IIdentifier* aktuellesElement() const;
    void weiter();

private:
    bool traceAn() const;

    ILogger* logger;
    IDatenIterator* iterator;
};

} // namespace sorvikrules_52_0
