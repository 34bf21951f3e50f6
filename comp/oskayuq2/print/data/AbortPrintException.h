#pragma once
// The exception with which the print data end a print run.

#include "host/print/iface/PrintException.h"

namespace oska::print2 {

class AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
    AbortPrintException(const AbortPrintException&) = default;
    ~AbortPrintException() override = default;
};

} // namespace oska::print2
