#pragma once

// The namespace declarations in scope at one place of a document, kept once: each element
// that declares any adds a level over the scope it stands in, and everything below it
// shares that level, so holding the scope of a match costs a pointer, however many
// declarations its ancestors made.

#include <map>
#include <memory>
#include <string>

namespace oska::util::xml {

using NamespaceMap = std::map<std::string, std::string>; // prefix -> URI; "" is the default namespace

class XmlNamespaceScope {
public:
    // No declaration in scope.
    XmlNamespaceScope() = default;
    // Inside an element that declares `declared`, standing in `outer`.
    XmlNamespaceScope(std::shared_ptr<const NamespaceMap> declared, const XmlNamespaceScope& outer);

    // The URI of the nearest declaration of the prefix ("" the default namespace), or null.
    const std::string* find(const std::string& prefix) const;
    // Whether a prefix other than the default namespace is bound.
    bool bindsPrefix() const;
    // Every declaration in scope, the nearest of each prefix (built anew on each call).
    NamespaceMap bindings() const;

private:
    struct Level {
        std::shared_ptr<const NamespaceMap> declared;
        std::shared_ptr<const Level> outer;
        bool bindsPrefix;
    };
    std::shared_ptr<const Level> innermost_;
};

// The declarations an open element made (null when none), the scope it stands in and the scope inside it.
struct XmlElementNamespaces {
    std::shared_ptr<const NamespaceMap> declared;
    XmlNamespaceScope inherited;
    XmlNamespaceScope inside;
};

} // namespace oska::util::xml
