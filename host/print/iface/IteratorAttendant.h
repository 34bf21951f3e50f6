/*
 * Offers pairs of begin and end calls, plus one call for a format context, which a derived
 * attendant overrides selectively. In the paired calls the format state comes first and is the
 * route to variables and services; the Vordruck calls also pass a template instance, from which
 * the layout name is reached through its template. Name, variables and the integer attribute come
 * from the component base, so one object is both configured and called. The class itself records
 * nothing between events: its only member is a factory for building data fields.
 */
#pragma once
// The base of the attendants that the engine calls while it walks the running
// data of a template. Every event does nothing unless an attendant overrides it.

#include <cstdint>
#include <string>
#include <utility>

#include "host/print/iface/DataField.h"
#include "host/print/iface/FormatState.h"
#include "host/print/iface/XMLConfigComponent.h"

namespace oska::print2 {

namespace formatting::templates::indexed {

class FormatTemplateAbstract {
public:
    explicit FormatTemplateAbstract(std::string definition) : definition_(std::move(definition)) {}
    // The name of the template's layout.
    const std::string& getDefinition() const { return definition_; }

private:
    std::string definition_;
};

class FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstanceAbstract(const FormatTemplateAbstract& vorlage) : vorlage_(vorlage) {}
    const FormatTemplateAbstract& getTemplate() const { return vorlage_; }

private:
    // Held by reference, so the template must outlive the instance; a temporary passed to the
    // constructor would leave it dangling.
    const FormatTemplateAbstract& vorlage_;
};

} // namespace formatting::templates::indexed

// The record of two texts of the hook pair 24/25.
struct HookTexts {
    std::string erster;
    std::string zweiter;
};

class IteratorAttendant : public XMLConfigComponent {
public:
    using FormatTemplateInstance = formatting::templates::indexed::FormatTemplateInstanceAbstract;

    ~IteratorAttendant() override = default;

    virtual void beginDokument(FormatState*) {}
    virtual void endDokument(FormatState*) {}
    virtual void beginBlock(FormatState*) {}
    virtual void endBlock(FormatState*) {}
    virtual void beginDataField(FormatState*, const void*, BaseIntrusivePtr<DataField>) {}
    virtual void endDataField(FormatState*, const void*, BaseIntrusivePtr<DataField>) {}
    virtual void beginHook14(FormatState*, const void*) {}
    virtual void endHook15(FormatState*, const void*) {}
    virtual void beginHook16(FormatState*, const void*) {}
    virtual void endHook17(FormatState*, const void*) {}
    virtual void beginVordruck(FormatState*, const FormatTemplateInstance*, uint32_t) {}
    virtual void endVordruck(FormatState*, const FormatTemplateInstance*, uint32_t) {}
    virtual void beginUntersachbereich(FormatState*, const void*, int32_t) {}
    virtual void endUntersachbereich(FormatState*, const void*, int32_t) {}
    virtual void beginMziBereich(FormatState*, const void*, int32_t) {}
    virtual void endMziBereich(FormatState*, const void*, int32_t) {}
    // The texts arrive by value, so changes that an override makes stay in its own copy.
    virtual void beginHook24(FormatState*, const void*, const void*, HookTexts) {}
    virtual void endHook25(FormatState*, const void*, const void*, HookTexts) {}
    virtual void beginHook26(FormatState*, const void*) {}
    virtual void endHook27(FormatState*, const void*) {}
    virtual void beginHook28(FormatState*, const void*) {}
    virtual void endHook29(FormatState*, const void*) {}
    // The one event without a format state; an override can read the text variables of the context
    // instead.
    virtual void processContext(const void*, BaseIntrusivePtr<FormatContext>) {}

protected:
    const DataItemDataFieldFactory& getDataFieldFactory() const { return dataFieldFactory_; }

private:
    DataItemDataFieldFactory dataFieldFactory_;
};

} // namespace oska::print2
