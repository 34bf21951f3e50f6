/*
 * Writes an object's dynamic type name and its current reference count to a stream.
 */
#include "host/print/iface/BaseObject.h"

#include <typeinfo>

namespace oska::print2 {

std::ostream& BaseObject::dump(std::ostream& out) const
{
    return out << typeid(*this).name() << " (" << references_ << " references)";
}

} // namespace oska::print2
