/*
 * Holds the variables and the services of a running print. Variables sit in stores: an optional
 * global one and a stack of local ones, where each local store has the global store as its parent.
 * A lookup starts in the store it is asked of and goes on to the parent, so a local value hides a
 * global one of the same name. Scopes must be opened and closed in pairs, since the last one
 * opened is the one handed out as local.
 */
#include "host/print/iface/FormatState.h"

namespace oska::print2 {

namespace {
std::string alsText(const FormatStateVariables::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* i = std::get_if<int32_t>(&value))
        return std::to_string(*i);
    return std::to_string(std::get<uint32_t>(value));
}
} // namespace

const FormatStateVariables::Value* FormatStateVariables::find(const std::string& name) const
{
    const auto it = own_.find(name);
    if (it != own_.end())
        return &it->second;
    return parent_ ? parent_->find(name) : nullptr;
}

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& value) const
{
    const Value* v = find(name);
    if (!v)
        return false;
    value = alsText(*v);
    return true;
}

bool FormatStateVariables::getIntVariable(const std::string& name, int32_t& value) const
{
    const Value* v = find(name);
    if (const auto* i = v ? std::get_if<int32_t>(v) : nullptr) {
        value = *i;
        return true;
    }
    if (const auto* u = v ? std::get_if<uint32_t>(v) : nullptr) {
        // The cast keeps the bits, so 4294967295 is read as -1 here and getUnsignedVariable turns
        // it back into 4294967295.
        value = static_cast<int32_t>(*u);
        return true;
    }
    // Texts are not parsed: a variable stored as the string "5" fails here just as a missing name
    // does.
    return false;
}

bool FormatStateVariables::getUnsignedVariable(const std::string& name, uint32_t& value) const
{
    int32_t i = 0;
    if (!getIntVariable(name, i))
        return false;
    value = static_cast<uint32_t>(i);
    return true;
}

std::map<std::string, std::string> FormatStateVariables::getOwnVariablesAsText() const
{
    std::map<std::string, std::string> result;
    for (const auto& [name, value] : own_)
        result[name] = alsText(value);
    return result;
}

FormatState::FormatState(bool mitGlobalenVariablen)
{
    if (mitGlobalenVariablen)
        globals_ = new FormatStateVariables(nextContextId_++);
}

bool FormatState::getScopeVariables(BaseIntrusivePtr<FormatStateVariables>& variables, variable_scope_t scope) const
{
    if (scope == SCOPE_GLOBAL && globals_) {
        variables = globals_;
        return true;
    }
    if (scope == SCOPE_LOCAL && !locals_.empty()) {
        variables = locals_.back();
        return true;
    }
    return false;
}

bool FormatState::getVariablesOfScope(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& variables) const
{
    return getScopeVariables(variables, scope);
}

bool FormatState::findService(const std::string& name, BaseIntrusivePtr<util::AbstractService>& service) const
{
    const auto it = services_.find(name);
    // A name registered with a null service is answered like an unknown one.
    if (it == services_.end() || !it->second)
        return false;
    service = it->second;
    return true;
}

void FormatState::registerService(const std::string& name, BaseIntrusivePtr<util::AbstractService> service)
{
    services_[name] = std::move(service);
}

// The parent is the global store, not the enclosing local one, so variables of an outer local
// scope are not seen from an inner one.
void FormatState::openLocalScope() { locals_.emplace_back(new FormatStateVariables(nextContextId_++, globals_)); }

void FormatState::closeLocalScope()
{
    if (!locals_.empty())
        locals_.pop_back();
}

bool FormatContext::getStringVariable(const std::string& name, std::string& value) const
{
    const auto it = variables_.find(name);
    if (it == variables_.end())
        return false;
    value = it->second;
    return true;
}

} // namespace oska::print2
