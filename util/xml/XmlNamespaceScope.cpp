/*
 * Represents the namespaces in scope as a chain of immutable levels, each pointing to the one
 * outside it. Constructing a scope adds a level only if the element declares something; lookups
 * walk from the innermost level outward.
 */
#include "util/xml/XmlNamespaceScope.h"

namespace oska::util::xml {

namespace {

bool bindsPrefix(const NamespaceMap& declared)
{
    // Keys are unique, so of two or more at least one is not the empty default.
    return !declared.empty() && (declared.size() > 1 || !declared.begin()->first.empty());
}

} // namespace

XmlNamespaceScope::XmlNamespaceScope(std::shared_ptr<const NamespaceMap> declared, const XmlNamespaceScope& outer)
{
    if (!declared || declared->empty()) {
        innermost_ = outer.innermost_;
        return;
    }
    // Worked out before the next line moves declared away, and stored so that bindsPrefix needs no
    // walk.
    const bool binds = outer.bindsPrefix() || xml::bindsPrefix(*declared);
    innermost_ = std::make_shared<const Level>(Level{std::move(declared), outer.innermost_, binds});
}

const std::string* XmlNamespaceScope::find(const std::string& prefix) const
{
    for (const Level* level = innermost_.get(); level != nullptr; level = level->outer.get()) {
        const auto found = level->declared->find(prefix);
        if (found != level->declared->end())
            return &found->second;
    }
    return nullptr;
}

bool XmlNamespaceScope::bindsPrefix() const { return innermost_ && innermost_->bindsPrefix; }

NamespaceMap XmlNamespaceScope::bindings() const
{
    NamespaceMap all;
    // Going outward matters: insert leaves existing keys alone, so the nearest declaration of a
    // prefix wins.
    for (const Level* level = innermost_.get(); level != nullptr; level = level->outer.get())
        all.insert(level->declared->begin(), level->declared->end());
    return all;
}

} // namespace oska::util::xml
