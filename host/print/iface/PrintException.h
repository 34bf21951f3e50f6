#pragma once
// The engine's exceptions: a message and the source position that raised it.

#include <exception>
#include <string>

namespace oska::print2 {

class PrintException : public std::exception {
public:
    PrintException(const std::string& message, const char* sourceFile, int sourceLine);
    PrintException(const PrintException&) = default;
    ~PrintException() override = default;

    const char* what() const noexcept override { return text_.c_str(); }
    virtual const std::string& getMessage() const { return message_; }
    // The message with its source position.
    virtual std::string getExceptionStack() const;

protected:
    virtual void initMessage();

private:
    std::string message_;
    std::string sourceFile_;
    int sourceLine_;
    std::string text_;
};

class IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
};

} // namespace oska::print2
