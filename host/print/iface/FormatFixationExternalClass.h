#pragma once
// The bases of the classes that a template names for its fixation and for the
// conditions of its conditional layouts.

#include <list>
#include <map>
#include <string>

#include "host/print/iface/DataSetService.h"
#include "host/print/iface/EntryMap.h"
#include "host/print/iface/FormatState.h"

namespace oska::print2 {

using FixationArguments = std::list<std::string>;

class FormatFixationExternalClass : public BaseObject {
public:
    virtual void evaluate(FormatState* state, FixationArguments arguments, SimplyTypedMap* parameters,
                          SimplyTypedMap* exports) = 0;
    virtual void postEvaluate() = 0;
    // Exports the value of a field (prefix + value) under `variable`; false when the field is absent.
    virtual bool exportDataField(FormatState* state, const std::string& feldId, SimplyTypedMap* target,
                                 const std::string& variable, bool optional, const std::string& wertPrefix);

protected:
    bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceOSKaDataImpl>& service) const;
    bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                      BaseIntrusivePtr<FormatStateVariables>& variables) const;
};

namespace formatting::finder {

class FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string>;

    ~FormatConditionalAssignmentPredicate() override { parameters_.clear(); }

    virtual bool evaluate(FormatState* state) = 0;
    virtual bool getParameter(const std::string& name, std::string& value) const;
    virtual void setParameters(const Parameters& parameters) { parameters_ = parameters; }

private:
    Parameters parameters_;
};

} // namespace formatting::finder

// Finds the data-set service among the services of a format state.
bool findDataSetService(const FormatState* state, BaseIntrusivePtr<DataSetServiceOSKaDataImpl>& service);

} // namespace oska::print2
