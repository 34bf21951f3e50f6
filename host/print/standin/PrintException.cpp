/*
 * Carries a message with the source position it was raised at; a null file name becomes empty, as
 * a std::string cannot be built from null.
 */
#include "host/print/iface/PrintException.h"

namespace oska::print2 {

PrintException::PrintException(const std::string& message, const char* sourceFile, int sourceLine)
    : message_(message), sourceFile_(sourceFile ? sourceFile : ""), sourceLine_(sourceLine)
{
    initMessage();
}

void PrintException::initMessage() { text_ = message_; }

std::string PrintException::getExceptionStack() const
{
    return message_ + " (" + sourceFile_ + ":" + std::to_string(sourceLine_) + ")";
}

} // namespace oska::print2
