/*
 * Runs the tax-XML reader on payload elements while the envelope is still being parsed.
 * openSubtree starts a read and files it under the element's start address, one of the close, fail
 * or abandon calls settles it, and nimm hands it out once. Log lines are held back until the block
 * is taken over.
 */
#include "comp/oskayuq2/payload/NutzdatenVorleser.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;

AufgeschobenerLogger::AufgeschobenerLogger(iface::IHostContext* context, bool aufschieben)
    : ziel_(context), aufschieben_(aufschieben)
{
}

void AufgeschobenerLogger::schreibe(Methode methode, const std::string& text)
{
    if (aufschieben_)
        zurueckgehalten_.emplace_back(methode, text);
    else
        (ziel_.*methode)(text);
}

void AufgeschobenerLogger::gibFrei()
{
    aufschieben_ = false;
    for (const auto& [methode, text] : zurueckgehalten_)
        (ziel_.*methode)(text);
    zurueckgehalten_.clear();
}

Lesestand::Lesestand(iface::IHostContext* context, YUQDaten& block, std::size_t maxTiefe, bool aufschieben)
    : logger(context, aufschieben)
{
    // The targets point to members of this same object, so it must stay at its address; that is
    // why it cannot be copied.
    ziele.steuerungsInformation = &steuerung;
    ziele.daten = &block;
    ziele.aliasDaten = &aliase;
    ziele.kuvoDaten = &kuvo;
    ziele.maxTiefe = maxTiefe;
}

NutzdatenVorleser::NutzdatenVorleser(iface::IHostContext* context, const rt::IXMLReader& reader, std::size_t maxTiefe)
    : context_(context), reader_(reader), maxTiefe_(maxTiefe)
{
}

XERCES_CPP_NAMESPACE::ContentHandler* NutzdatenVorleser::openSubtree(const char* elementStart)
{
    // Nothing may leave here into the envelope's parse: a read that cannot start
    // here is left to the block's turn, which reports what goes wrong.
    try {
        auto vorgelesen = std::make_unique<VorgelesenerBlock>();
        vorgelesen->stand = std::make_unique<Lesestand>(context_, *vorgelesen->block, maxTiefe_, true);
        vorgelesen->lesung =
            reader_.beginne(vorgelesen->stand->ziele, vorgelesen->stand->logger, vorgelesen->stand->warnungen);
        if (!vorgelesen->lesung)
            return nullptr;
        // The handler stays valid when the block moves into the map, because only the owning
        // pointer moves, not the object behind it.
        XERCES_CPP_NAMESPACE::ContentHandler& ereignisse = vorgelesen->lesung->ereignisse();
        bloecke_[elementStart] = std::move(vorgelesen);
        // Set last, so after a failed start the settling calls find no entry to change.
        offen_ = elementStart;
        return &ereignisse;
    } catch (...) {
        return nullptr;
    }
}

void NutzdatenVorleser::closeSubtree()
{
    if (auto it = bloecke_.find(offen_); it != bloecke_.end())
        it->second->vollstaendig = true;
    offen_ = nullptr;
}

void NutzdatenVorleser::failSubtree(std::exception_ptr error)
{
    if (auto it = bloecke_.find(offen_); it != bloecke_.end()) {
        it->second->lesung->scheitere(std::move(error));
        // A failed read counts as complete too: nimm hands it out, and the error surfaces at the
        // block's turn.
        it->second->vollstaendig = true;
    }
    offen_ = nullptr;
}

void NutzdatenVorleser::abandonSubtree()
{
    // With the entry gone nimm returns null, and the element's text is parsed afresh.
    bloecke_.erase(offen_);
    offen_ = nullptr;
}

std::unique_ptr<VorgelesenerBlock> NutzdatenVorleser::nimm(const char* elementStart)
{
    auto it = bloecke_.find(elementStart);
    if (it == bloecke_.end() || !it->second->vollstaendig)
        return nullptr;
    std::unique_ptr<VorgelesenerBlock> block = std::move(it->second);
    bloecke_.erase(it);
    return block;
}

} // namespace oska::yuq2
