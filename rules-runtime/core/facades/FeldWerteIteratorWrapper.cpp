/*
 * Wraps a payload iterator, adding trace output and a checked access to the current element. The
 * wrapper takes over the iterator and deletes it in its destructor. The logger is not owned and
 * may be null, but the iterator is used without a null test.
 */
#include "rules-runtime/core/facades/FeldWerteIteratorWrapper.h"

#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/ILogger.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

std::string adresse(const void* zeiger)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << zeiger;
    return out.str();
}

} // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* l, IDatenIterator* it) : logger(l), iterator(it)
{
    if (traceAn()) {
        logger->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator));
    }
}

FeldWerteIteratorWrapper::~FeldWerteIteratorWrapper() { delete iterator; }

// Asked before a trace text is built, which saves the formatting when tracing is off and covers a
// null logger.
bool FeldWerteIteratorWrapper::traceAn() const { return logger != nullptr && logger->isTraceEnabled(); }

bool FeldWerteIteratorWrapper::hatNaechstes() const { return iterator->hasNext(); }

// Throws at the end of the data even if no logger takes the message.
const IIdentifier* FeldWerteIteratorWrapper::aktuellesElement() const
{
    if (!iterator->hasNext()) {
        const std::string meldung = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                    adresse(iterator) + " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error(meldung);
        }
        throw std::runtime_error(meldung);
    }
    const IIdentifier* element = iterator->getIdentifier();
    if (traceAn()) {
        logger->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator) + " liefert <" +
                      adresse(element) + ">.");
    }
    return element;
}

// Does not test for the end, so callers check hatNaechstes() first.
void FeldWerteIteratorWrapper::weiter()
{
    if (traceAn()) {
        logger->trace("FeldWerteIterator @" + adresse(iterator) + " wird weitergeschaltet.");
    }
    iterator->next();
}

} // namespace sorvikrules_52_0
