#pragma once
// The engine's state while it renders one block: variable stores by scope
// (1 global for the whole print, 2 local for the block or repetition range being
// printed; reads of a local store fall through to the global one) and the
// services registered by name.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "host/print/iface/BaseObject.h"

namespace oska::print2 {

namespace util {
class AbstractService : public BaseObject {};
} // namespace util

class FormatStateVariables : public BaseObject {
public:
    using Value = std::variant<std::string, int32_t, uint32_t>;

    explicit FormatStateVariables(uint32_t contextId, BaseIntrusivePtr<FormatStateVariables> parent = {})
        : contextId_(contextId), parent_(std::move(parent))
    {
    }

    bool hasVariable(const std::string& name) const { return find(name) != nullptr; }
    // Numbers read as their decimal text.
    bool getStringVariable(const std::string& name, std::string& value) const;
    // Texts do not read as numbers.
    bool getIntVariable(const std::string& name, int32_t& value) const;
    bool getUnsignedVariable(const std::string& name, uint32_t& value) const;
    void setStringVariable(const std::string& name, const std::string& value) { own_[name] = value; }
    void setIntVariable(const std::string& name, int32_t value) { own_[name] = value; }
    void setUnsignedVariable(const std::string& name, uint32_t value) { own_[name] = value; }
    void removeVariable(const std::string& name) { own_.erase(name); }
    uint32_t getContextId() const { return contextId_; }

    // This store's own variables, without the fall-through, as texts.
    std::map<std::string, std::string> getOwnVariablesAsText() const;

private:
    const Value* find(const std::string& name) const;

    uint32_t contextId_;
    BaseIntrusivePtr<FormatStateVariables> parent_;
    std::map<std::string, Value> own_;
};

class FormatState : public BaseObject {
public:
    using variable_scope_t = int32_t;
    static constexpr variable_scope_t SCOPE_GLOBAL = 1;
    static constexpr variable_scope_t SCOPE_LOCAL = 2;

    // Without a global store when `mitGlobalenVariablen` is false (tests of missing stores).
    explicit FormatState(bool mitGlobalenVariablen = true);

    bool getScopeVariables(BaseIntrusivePtr<FormatStateVariables>& variables, variable_scope_t scope) const;
    bool getVariablesOfScope(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& variables) const;
    bool findService(const std::string& name, BaseIntrusivePtr<util::AbstractService>& service) const;

    // The engine's own operations.
    void registerService(const std::string& name, BaseIntrusivePtr<util::AbstractService> service);
    // A new local store for a block or repetition range; closing brings back the one before.
    void openLocalScope();
    void closeLocalScope();
    FormatStateVariables* globals() const { return globals_.get(); }

private:
    BaseIntrusivePtr<FormatStateVariables> globals_;
    std::vector<BaseIntrusivePtr<FormatStateVariables>> locals_;
    std::map<std::string, BaseIntrusivePtr<util::AbstractService>> services_;
    uint32_t nextContextId_ = 1;
};

// A format context of the template (a static content): its text variables,
// among them "block.text" and "kontext".
class FormatContext : public BaseObject {
public:
    bool getStringVariable(const std::string& name, std::string& value) const;
    void setStringVariable(const std::string& name, const std::string& value) { variables_[name] = value; }

private:
    std::map<std::string, std::string> variables_;
};

} // namespace oska::print2
