/*
 * Lookups by which a fixation and a condition class reach the state of a print: its data set
 * service, the variables of a scope, the value of a data field and the parameters given to the
 * condition. Success is the bool result, and the output argument is written only then.
 */
#include "host/print/iface/FormatFixationExternalClass.h"

namespace oska::print2 {

bool findDataSetService(const FormatState* state, BaseIntrusivePtr<DataSetServiceOSKaDataImpl>& service)
{
    BaseIntrusivePtr<util::AbstractService> found;
    if (!state || !state->findService(DataSetServiceOSKaDataImpl::getDataSetServiceName(), found))
        return false;
    // The state keeps services by their abstract base, so one of another type under this name
    // counts as not found.
    auto typed = found.dynamicCast<DataSetServiceOSKaDataImpl>();
    if (!typed)
        return false;
    service = typed;
    return true;
}

bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceOSKaDataImpl>& service) const
{
    return findDataSetService(state, service);
}

bool FormatFixationExternalClass::getVariables(FormatState* state, FormatState::variable_scope_t scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) const
{
    return state && state->getScopeVariables(variables, scope);
}

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& feldId,
                                                  SimplyTypedMap* target, const std::string& variable, bool,
                                                  const std::string& wertPrefix)
{
    BaseIntrusivePtr<DataSetServiceOSKaDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    if (!target || !getDataSetService(state, service) || !service->getDataField(feldId, field))
        return false;
    // The value goes out as text behind the prefix: prefix "A-" and value "7" store "A-7" under
    // the variable's name.
    target->setStringVariable(variable, wertPrefix + field->getWert());
    return true;
}

namespace formatting::finder {

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& value) const
{
    const auto it = parameters_.find(name);
    if (it == parameters_.end())
        return false;
    value = it->second;
    return true;
}

} // namespace formatting::finder

} // namespace oska::print2
