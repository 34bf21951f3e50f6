#pragma once
// The print variables that do not depend on the form (signature, test markers, version
// line, file name, ...), one export operation per group; ErklVorbereitung calls them.
// They are virtual so that a form could replace one; this form takes them as they are.

#include <string>

#include "host/iface/PrintServices.h"
#include "host/print/iface/FormatFixationExternalClass.h"

namespace oska::print2::businesslogic {

class BaseFixation2 : public FormatFixationExternalClass {
public:
    // The declared export names of the template come as the arguments; debug
    // variables are written only under those names.
    void evaluate(FormatState* state, FixationArguments arguments, SimplyTypedMap* parameters,
                  SimplyTypedMap* exports) override;
    void postEvaluate() override {}

    virtual bool getVersandart(const plugin2::iface::IPrintDaten* daten);
    virtual void exportDokumentTyp(bool signiert, bool langform, const std::string& key1031Lang,
                                   const std::string& key1031Kurz, const std::string& key1030Lang,
                                   const std::string& key1030Kurz, const std::string& key1030Unterschriftlinie,
                                   SimplyTypedMap* parameters, SimplyTypedMap* exports);
    virtual void exportSteuernamen(BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service, SimplyTypedMap* parameters,
                                   SimplyTypedMap* exports);
    virtual void exportOperatingMode(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& globals);
    virtual void exportDruckVersion(const plugin2::iface::IPrintDaten* daten,
                                    BaseIntrusivePtr<FormatStateVariables>& globals, SimplyTypedMap* parameters,
                                    SimplyTypedMap* exports);
    virtual void exportErweiterung1(BaseIntrusivePtr<FormatStateVariables>&) {}
    virtual void exportErweiterung2(BaseIntrusivePtr<FormatStateVariables>&) {}
    virtual std::string transformFeldId(const std::string& text) const;
    virtual std::string stripCheckPrefix(const std::string& text) const;
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
    virtual void exportUebermittlungszeitpunkt(const plugin2::iface::IPrintDaten* daten, SimplyTypedMap* exports);
    virtual void exportDebugVariablen(FormatState* state, SimplyTypedMap* exports, const std::string& prefix,
                                      const FixationArguments& exportNamen);
    virtual void exportSignatur(BaseIntrusivePtr<FormatStateVariables>& globals,
                                const plugin2::iface::IPrintDaten* daten);
    virtual void exportTestmerker(BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service, SimplyTypedMap* exports);
    virtual void exportDruckmodus(int32_t druckmodus, SimplyTypedMap* exports);
    virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                     const std::string& listenVariable, bool optional);

    void buildOutputFileName(const plugin2::iface::IPrintParameters* parameter, const std::string& prefix,
                             const std::string& suffix, SimplyTypedMap* exports);
    void exportFinanzamtname(const plugin2::iface::IPrintDaten* daten, SimplyTypedMap* exports);
    void setUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports);
};

// The request's case of the print data, or null.
const plugin2::iface::ISteuerfall* steuerfallVon(const plugin2::iface::IPrintDaten* daten);
// A parameter or export that the map does not hold reads as the empty text.
std::string textAus(const SimplyTypedMap* map, const std::string& name);
// The print mode of the globals; 0 when it is not set.
int32_t druckmodusAus(const FormatStateVariables& globals);

} // namespace oska::print2::businesslogic
