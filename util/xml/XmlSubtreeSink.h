#pragma once

#include <xercesc/sax2/ContentHandler.hpp>

#include <exception>

namespace oska::util::xml {

// Receives, while the reader passes them, the SAX events of each element that
// matches a path, that element included, as a parse of the element's text alone
// would report them: namespace declarations are not attributes. Only subtrees
// that read alone exactly as they do in place are handed over; of any other
// the sink learns that it is abandoned, and reads its text itself.
class XmlSubtreeSink {
public:
    virtual ~XmlSubtreeSink() = default;
    // A matching element starts at elementStart in the buffer (the start of its
    // element range): the handler for its events, or nullptr to let it pass.
    virtual XERCES_CPP_NAMESPACE::ContentHandler* openSubtree(const char* elementStart) = 0;
    // Every event up to the element's end has been handed over.
    virtual void closeSubtree() = 0;
    // The handler threw; nothing more of this subtree follows.
    virtual void failSubtree(std::exception_ptr error) = 0;
    // The subtree would not read alone as it does here (a prefixed name, whose
    // binding may lie outside it, or a document that is not UTF-8 XML 1.0, or a
    // read that ended inside it): what it was handed is void.
    virtual void abandonSubtree() = 0;
};

} // namespace oska::util::xml
