/*
 * Lends out a component's variable map, created on first request so that later callers share the
 * same one.
 */
#include "host/print/iface/XMLConfigComponent.h"

namespace oska::print2 {

XMLConfigComponent::~XMLConfigComponent()
{
    variables_.reset();
    name_.clear();
}

void XMLConfigComponent::getVariables(BaseIntrusivePtr<SimplyTypedMap>& variables)
{
    if (!variables_)
        variables_ = new SimplyTypedMap();
    variables = variables_;
}

} // namespace oska::print2
